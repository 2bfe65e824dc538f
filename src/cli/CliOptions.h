#pragma once

#include "engine/Frontend.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What `vorlintal-cli play` was asked to do.
struct CliOptions {
    std::filesystem::path directory = "."; // the game directory
    std::optional<std::string> name;       // UTF-8, answers the name question of the start record
    std::optional<std::uint64_t> seed;     // makes every roll reproducible
    PixelSize screen{1024, 768};           // the screen size the engine sees
    bool json = false;                     // one JSON line per step instead of text
    bool help = false;                     // only print the usage
};

// The options, or (when `options` is empty) the reason the command line is wrong.
struct CliParse {
    std::optional<CliOptions> options;
    std::string error;
};

// `args` are the program's arguments without the program name.
CliParse parseCliOptions(const std::vector<std::string>& args);
std::string cliUsage();
