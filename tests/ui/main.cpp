#include "ui/Fonts.h"
#include "ui/TestRegistry.h"

#include <QApplication>
#include <QTest>

// Every test class of the windows runs in one application, as the windows share one in the program.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    registerDesignFonts();
    int failures = 0;
    for (TestFactory make : uiTests()) {
        const std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
