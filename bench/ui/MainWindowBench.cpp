#include "SyntheticGame.h"
#include "TempDirectory.h"

#include "engine/Game.h"
#include "script/Text.h"
#include "ui/ClickLabel.h"
#include "ui/QtFrontend.h"
#include "ui/TForm1.h"
#include "ui/TForm12.h"
#include "ui/TForm13.h"
#include "ui/TForm16.h"
#include "ui/TLELabel.h"
#include "ui/TXLabel.h"
#include "ui/TextColumnView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace {

constexpr int kRepetitions = 5;
constexpr int kTextBlocks = 60;
constexpr int kPictureEvery = 6; // 10 pictures among the 60 blocks
constexpr int kMenuEntries = 20;
constexpr std::int32_t kLocationA = 90'001; // above the location numbers of every synthetic game
constexpr std::int32_t kLocationB = 90'002;
const QRect kArea(0, 0, 1024, 768);

// Appends instead of `"literal" + std::string`, on which GCC 12 gives a false -Wrestrict warning.
template <typename... Parts> void append(std::string& out, const Parts&... parts) {
    (out += ... += parts);
}

// 60 text blocks, 10 in-text pictures and 20 menu entries that all lead to `other`, Windows-1250.
std::string windowLocation(std::string_view name, std::int32_t number, std::int32_t other) {
    std::string text;
    append(text, "<", std::to_string(number), ">\r\n");
    for (int block = 1; block <= kTextBlocks; ++block) {
        const std::string n = std::to_string(block);
        append(
            text, "<TEXT OBSAH=\"Lokace ", name, ", odstavec ", n,
            ". Stín věže padá přes nádvoří, vítr nese vůni deště a poutník pomalu jde dál k mostu.\">\r\n");
        if (block % kPictureEvery == 0)
            append(text, "<OBRAZEKVTEXTU SOUBOR=\"obraz.png\" POPIS=\"Obraz ", n, "\">\r\n");
    }
    for (int entry = 1; entry <= kMenuEntries; ++entry)
        append(text, "<M T=\"Cesta ", name, std::to_string(entry), "\" X=\"", std::to_string(other),
               "\">\r\n");
    return utf8ToCp1250(text);
}

// A synthetic game of `bytes` with the two measured locations appended to its location file. A location
// runs up to the marker of the next number, so B, the last one, runs to the end of the file. The game
// starts at the first marker <1>, so a start location is put before the synthetic one: its condition,
// never met and never closed, passes over the synthetic location 1, whose tags are not meant to be run.
const std::filesystem::path& windowGame(std::int64_t bytes) {
    static TempDirectory root("vorlintal-bench-window");
    static std::map<std::int64_t, std::filesystem::path> games;
    auto [it, added] = games.try_emplace(bytes);
    if (added) {
        it->second = root.path() / std::to_string(bytes);
        writeSyntheticGame(it->second, syntheticGameOfSize(static_cast<std::size_t>(bytes)));
        const std::filesystem::path data = it->second / "data" / "data.qtl";
        std::string text = "<1>\r\n<TEXT OBSAH=\"Start\">\r\n[1 = \"12345\"]\r\n";
        {
            std::ifstream in(data, std::ios::binary);
            text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        append(text, windowLocation("A", kLocationA, kLocationB),
               windowLocation("B", kLocationB, kLocationA));
        std::ofstream(data, std::ios::binary | std::ios::trunc) << text;
        std::filesystem::create_directories(it->second / "obrazky");
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(QColor(30, 110, 60));
        image.save(QString::fromStdString((it->second / "obrazky" / "obraz.png").string()));
    }
    return it->second;
}

// The main window on a game, with the windows its front end opens, as the desktop program has them.
struct MainWindow {
    explicit MainWindow(const std::filesystem::path& directory)
        : frontend(directory), game(std::make_unique<Game>(frontend, directory)),
          window(std::make_unique<TForm1>(*game)),
          death(std::make_unique<TForm12>([this] { requestProgramEnd(*game); }, directory, window.get())),
          picture(std::make_unique<TForm13>(window.get())),
          answer(std::make_unique<TForm16>(directory, window.get())) {
        frontend.attach(*window, *death, *picture, *answer);
    }

    // The dialogs go before the window that is their parent.
    ~MainWindow() {
        answer.reset();
        picture.reset();
        death.reset();
        window.reset();
    }

    // Shows the window, waits for the game to start and goes to location A.
    bool start() {
        window->setGeometry(kArea);
        window->show();
        QElapsedTimer waited;
        waited.start();
        // The timer starts right after the game's first run.
        while (!window->Timer->isActive() && waited.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!window->Timer->isActive()) return false;
        game->state.pendingLocation = kLocationA;
        emit window->ContinueLabel->clicked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return game->state.world.currentLocation == kLocationA;
    }

    QtFrontend frontend;
    std::unique_ptr<Game> game;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<TForm12> death;
    std::unique_ptr<TForm13> picture;
    std::unique_ptr<TForm16> answer;
};

// The mouse enters the entry (it publishes its target), presses and releases the left button on it.
void clickMenuEntry(TLELabel& label) {
    const QPointF centre = QRectF(label.rect()).center();
    const QPointF global = label.mapToGlobal(centre);
    QEnterEvent enter(centre, centre, global);
    QApplication::sendEvent(&label, &enter);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&label, &release);
}

// One iteration: a menu click from A to B or back, the run, the new labels and the old ones deleted.
void windowLocationChange(benchmark::State& state) {
    MainWindow w(windowGame(state.range(0)));
    if (!w.start()) {
        state.SkipWithError("the game did not reach the measured location");
        return;
    }
    std::int32_t next = kLocationB;
    for (auto _ : state) {
        clickMenuEntry(*w.window->menuLabels.front());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (w.game->state.world.currentLocation != next) {
            state.SkipWithError("the click did not change the location");
            break;
        }
        next = next == kLocationA ? kLocationB : kLocationA;
    }
    state.counters["texts"] = static_cast<double>(w.window->Column->labels().size());
    state.counters["pictures"] = static_cast<double>(w.window->Column->pictures().size());
    state.counters["menu"] = static_cast<double>(w.window->menuLabels.size());
    state.counters["widgets"] = static_cast<double>(w.window->children().size());
}

} // namespace

BENCHMARK(windowLocationChange)
    ->Arg(100'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions);

// The window needs a QApplication, on the offscreen platform, before any benchmark runs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
