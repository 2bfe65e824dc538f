#pragma once

#include <QObject>

#include <memory>
#include <vector>

// Each test file registers its Qt Test class; main runs them all in one application.
using TestFactory = std::unique_ptr<QObject> (*)();
std::vector<TestFactory>& uiTests();

template <class Test> bool registerUiTest() {
    uiTests().push_back([]() -> std::unique_ptr<QObject> { return std::make_unique<Test>(); });
    return true;
}
