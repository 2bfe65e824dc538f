#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// The measured location of the benchmark games: 40 tags in 5 condition blocks (one of them nested), the
// same bytes in every game, without its marker.
std::string standardFixedLocation();

// What a synthetic game is made of. The size is that of data.qtl; the libraries and constants come on top.
struct SyntheticGameParams {
    std::size_t targetBytes = 1'000'000;
    int locations = 500;
    int constants = 200;
    int libraries = 50;
    int includeLevels = 3; // libraries of one level include some of the next; the last level includes none
    std::string fixedLocation = standardFixedLocation();
    std::uint64_t seed = 1;
};

// The benchmark games: about 2,000 bytes a location, 200 constants, 50 libraries in 3 levels, so that
// only the number of locations grows with the size.
SyntheticGameParams syntheticGameOfSize(std::size_t targetBytes);

// Writes data/data.qtl, data/konstanty.qtl and data/knihovny/*.qtl below `directory`, Windows-1250 with CR
// LF, the same bytes for the same parameters. Returns the number of the fixed location, the second to last.
std::int32_t writeSyntheticGame(const std::filesystem::path& directory, const SyntheticGameParams& params);
