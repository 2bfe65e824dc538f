/*
 * Wraps a 64-bit Mersenne Twister. It is seeded from the high-resolution clock unless a fixed seed
 * is given, and with a fixed seed reseeding is skipped so every draw repeats.
 */
#include "engine/RandomSource.h"

#include <chrono>

RandomSource::RandomSource(std::optional<std::uint64_t> fixedSeed)
    : m_generator(fixedSeed.value_or(
          static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()))),
      m_fixed(fixedSeed.has_value()) {}

void RandomSource::reseedFromClock() {
    if (m_fixed) return;
    m_generator.seed(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

std::int32_t RandomSource::uniform(std::int32_t low, std::int32_t high) {
    // Checking this first keeps the distribution's range valid: uniform(5, 3) returns 5 without
    // drawing.
    if (high <= low) return low;
    return std::uniform_int_distribution<std::int32_t>(low, high)(m_generator);
}
