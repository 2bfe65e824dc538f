#pragma once

#include <chrono>
#include <functional>

// Wall-clock time for the built-in date and time values; tests put a fixed moment in.
struct Clock {
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
};
