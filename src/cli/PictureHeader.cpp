/*
 * Reads width and height from the first bytes of PNG, GIF or JPEG files without decoding the
 * picture. The format is chosen by its signature. PNG and GIF keep the size at fixed offsets,
 * while JPEG segments are walked marker by marker until a start-of-frame. readPictureSize reads at
 * most kHeaderLimit bytes into the same parser, so a frame header beyond that limit gives no size.
 */
#include "cli/PictureHeader.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace {

// Enough for the headers, and for JPEG markers behind a large embedded thumbnail.
constexpr std::streamsize kHeaderLimit = 1 << 20;

std::uint32_t byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

std::uint32_t bigEndian16(std::string_view b, std::size_t i) {
    return byteAt(b, i) << 8 | byteAt(b, i + 1);
}
std::uint32_t littleEndian16(std::string_view b, std::size_t i) {
    return byteAt(b, i + 1) << 8 | byteAt(b, i);
}
std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
    return bigEndian16(b, i) << 16 | bigEndian16(b, i + 2);
}

std::optional<PixelSize> sized(std::uint32_t width, std::uint32_t height) {
    // A dimension above INT_MAX would not fit PixelSize's int fields, so it is refused along with
    // zero.
    constexpr auto kLimit = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > kLimit || height > kLimit) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> pngSize(std::string_view b) {
    // IHDR follows the 8-byte signature and a 4-byte chunk length. It holds width, then height, as
    // big-endian 32-bit numbers at offsets 16 and 20.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return sized(bigEndian32(b, 16), bigEndian32(b, 20));
}

std::optional<PixelSize> gifSize(std::string_view b) {
    if (b.size() < 10) return std::nullopt;
    // The GIF screen width and height are little-endian 16-bit values at offsets 6 and 8, right
    // after the 6-byte signature.
    return sized(littleEndian16(b, 6), littleEndian16(b, 8));
}

// Start-of-frame markers carry the size; C4, C8 and CC share the range but are something else.
bool isStartOfFrame(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool standsAlone(std::uint32_t marker) {
    // These markers carry no length field, so the walk only steps over their two marker bytes.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

std::optional<PixelSize> jpegSize(std::string_view b) {
    // Starts after the FF D8 start-of-image marker. Each segment is FF, a marker byte, then a
    // big-endian length that counts its own two bytes but not the marker.
    std::size_t i = 2;
    while (i + 1 < b.size()) {
        if (byteAt(b, i) != 0xFF) return std::nullopt;
        const std::uint32_t marker = byteAt(b, i + 1);
        i += 2;
        if (marker == 0xFF) {
            --i; // a fill byte before the marker
            continue;
        }
        if (standsAlone(marker)) continue;
        // End of image or start of scan before any frame header means the size cannot be found; a
        // length field cut off by the buffer end fails too.
        if (marker == 0xD9 || marker == 0xDA || i + 2 > b.size()) return std::nullopt;
        const std::uint32_t length = bigEndian16(b, i);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (i + 7 > b.size()) return std::nullopt;
            // The frame data holds a precision byte, then height at i+3 and width at i+5, hence
            // the swapped order in the call.
            return sized(bigEndian16(b, i + 5), bigEndian16(b, i + 3));
        }
        // A segment with length 16 at i moves i 16 bytes on, to the FF of the next marker.
        i += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelSize> pictureSizeFromHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return pngSize(bytes);
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return gifSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    return std::nullopt;
}

std::optional<PixelSize> readPictureSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(kHeaderLimit), '\0');
    in.read(bytes.data(), kHeaderLimit);
    // A file shorter than the limit is fine: the buffer shrinks to what was actually read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return pictureSizeFromHeader(bytes);
}
