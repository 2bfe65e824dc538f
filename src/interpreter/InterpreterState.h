#pragma once

#include <cstdint>
#include <string>

// What the interpreter keeps between tags and runs.
struct InterpreterState {
    std::int32_t deferredLocation = 0; // a clicked text or picture link, run at the next tick
    bool runActive = false;            // a location run is going on (possibly inside a modal window)
    std::string textBuffer;            // the last text shown by TEXT; TEXT without OBSAH repeats it
    std::string fatalError;            // the message of the fatal script error that ended the program
};
