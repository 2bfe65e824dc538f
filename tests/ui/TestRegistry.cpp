/*
 * A function-local static list is constructed on first use, whichever static registration reaches
 * it first.
 */
#include "ui/TestRegistry.h"

std::vector<TestFactory>& uiTests() {
    static std::vector<TestFactory> tests;
    return tests;
}
