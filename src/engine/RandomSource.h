#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The program's pseudo-random source. A fixed seed makes every draw reproducible: reseeding from the clock
// then does nothing.
class RandomSource {
  public:
    explicit RandomSource(std::optional<std::uint64_t> fixedSeed = std::nullopt);

    void reseedFromClock();
    // A uniformly distributed whole number from `low` to `high`; `low` when the range is empty.
    std::int32_t uniform(std::int32_t low, std::int32_t high);

  private:
    std::mt19937_64 m_generator;
    bool m_fixed;
};
