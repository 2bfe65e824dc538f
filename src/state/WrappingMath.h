#pragma once

#include <cstdint>
#include <limits>

// Script arithmetic is 32-bit and wraps on overflow, never leaving the result to the compiler.
namespace wrapping {

inline std::int32_t fromUnsigned(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}
inline std::int32_t add(std::int32_t a, std::int32_t b) {
    return fromUnsigned(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t sub(std::int32_t a, std::int32_t b) {
    return fromUnsigned(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t mul(std::int32_t a, std::int32_t b) {
    return fromUnsigned(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t neg(std::int32_t a) {
    return fromUnsigned(0u - static_cast<std::uint32_t>(a));
}
// Division and remainder by zero give 0; INT_MIN / -1 wraps to INT_MIN.
inline std::int32_t div(std::int32_t a, std::int32_t b) {
    if (b == 0) return 0;
    if (b == -1) return neg(a);
    return a / b;
}
inline std::int32_t rem(std::int32_t a, std::int32_t b) {
    if (b == 0 || b == -1) return 0;
    return a % b;
}
// The low 32 bits of a wider value.
inline std::int32_t truncate(std::int64_t v) {
    return fromUnsigned(static_cast<std::uint32_t>(v));
}

} // namespace wrapping
