/*
 * Tests pictureSizeFromHeader, which reads a picture's pixel size from the first bytes of PNG, GIF
 * or JPEG data. It gives nothing when the bytes are cut short or malformed, or when a size is zero
 * or beyond int. readPictureSize does the same for a file on disk. Helpers build minimal headers
 * of each kind, so any chosen size can be written in.
 */
#include "cli/PictureHeader.h"

#include "support/GameDirectory.h"

#include <gtest/gtest.h>

namespace {

// A PNG signature, then the IHDR chunk with a length of 13 and the width and height as 4-byte
// big-endian numbers, so 640 is written 00 00 02 80.
std::string png(unsigned width, unsigned height) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0dIHDR", 8);
    for (const unsigned v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            b += static_cast<char>((v >> shift) & 0xFF);
    return b + std::string("\x08\x02\0\0\0", 5);
}

// GIF sizes are 16-bit little-endian with the low byte first, so 300 is written 2C 01.
std::string gif(unsigned width, unsigned height) {
    std::string b = "GIF89a";
    for (const unsigned v : {width, height}) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    }
    return b + std::string("\xF7\0\0", 3);
}

// The 2-byte big-endian length counts itself plus the body, so a 14-byte body is written with
// length 16.
std::string segment(unsigned char marker, const std::string& body) {
    const std::size_t length = body.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           body;
}

// A JPEG start: an APP0 segment, a table, then the start-of-frame segment with the size.
std::string jpeg(unsigned width, unsigned height, unsigned char frame = 0xC0) {
    // The frame body holds height before width, each as a 2-byte big-endian number.
    const std::string sof{'\x08',
                          static_cast<char>(height >> 8),
                          static_cast<char>(height & 0xFF),
                          static_cast<char>(width >> 8),
                          static_cast<char>(width & 0xFF),
                          '\x01',
                          '\x01',
                          '\x11',
                          '\0'};
    // The lone 0xFF before the frame segment is a fill byte, which the reader has to step over to
    // find the frame marker.
    return std::string("\xFF\xD8", 2) + segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14)) +
           segment(0xDB, std::string(65, '\x01')) + "\xFF" + segment(frame, sof);
}

} // namespace

TEST(PictureHeaderTest, ReadsTheSizeFromTheHeader) {
    struct Case {
        std::string name;
        std::string bytes;
        std::optional<PixelSize> size;
    };
    // A width of 0, or of 0x80000000 (one above INT_MAX), fails, while 70000 passes. A JPEG
    // segment length of 1, below the 2 bytes of the length field itself, fails, as does a scan
    // marker before any frame.
    const Case cases[] = {
        {"png", png(640, 480), PixelSize{640, 480}},
        {"png, large", png(70000, 3), PixelSize{70000, 3}},
        {"gif", gif(300, 2), PixelSize{300, 2}},
        {"jpeg", jpeg(1024, 768), PixelSize{1024, 768}},
        {"progressive jpeg", jpeg(33, 44, 0xC2), PixelSize{33, 44}},
        {"empty", "", std::nullopt},
        {"text", "hello, world, this is no picture", std::nullopt},
        {"png cut short", png(640, 480).substr(0, 20), std::nullopt},
        {"png without IHDR", png(640, 480).replace(12, 4, "IDAT"), std::nullopt},
        {"png of width 0", png(0, 480), std::nullopt},
        {"png wider than an int", png(0x80000000u, 1), std::nullopt},
        {"gif cut short", gif(300, 2).substr(0, 8), std::nullopt},
        {"jpeg cut in the frame", jpeg(10, 10).substr(0, jpeg(10, 10).size() - 6), std::nullopt},
        {"jpeg with only a table", std::string("\xFF\xD8", 2) + segment(0xC4, "xyz"), std::nullopt},
        {"jpeg scan before a frame", std::string("\xFF\xD8\xFF\xDA\0\x02", 6), std::nullopt},
        {"jpeg with a bad length", std::string("\xFF\xD8\xFF\xE0\0\x01", 6), std::nullopt},
        {"jpeg of garbage", std::string("\xFF\xD8\x12\x34", 4), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto size = pictureSizeFromHeader(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
        if (!size) continue;
        EXPECT_EQ(size->width, c.size->width) << c.name;
        EXPECT_EQ(size->height, c.size->height) << c.name;
    }
}

TEST(PictureHeaderTest, ReadsFiles) {
    GameDirectory dir;
    dir.write("obrazky/a.gif", gif(12, 34));
    const auto size = readPictureSize(dir.path() / "obrazky/a.gif");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 12);
    EXPECT_EQ(size->height, 34);
    // Both a missing file and a directory give no size rather than an error.
    EXPECT_FALSE(readPictureSize(dir.path() / "obrazky/missing.png"));
    EXPECT_FALSE(readPictureSize(dir.path() / "obrazky"));
}
