/*
 * Lays out the text column: each new text block or picture is stacked below the last element
 * placed, with lastPlacedWasText telling whether that was a block or a picture, and records the
 * 1-based number of the element before it. Positions use wrapping additions, so huge heights or
 * shifts wrap instead of overflowing. nextElementTop gives a top for the next block without
 * placing one, and textWrapWidth picks the character width TEXT wraps at.
 */
#include "interpreter/TextColumn.h"

#include "engine/Game.h"
#include "state/WrappingMath.h"

namespace {

constexpr int kGapAfterText = 20;
constexpr int kPictureGapAfterText = 25;

int bottomOf(int top, int height) { return wrapping::add(top, height); }

} // namespace

int placeTextBlock(Game& game, TextBlock block) {
    MainScreen& screen = game.screen;
    // A full column drops the block before it is measured and returns 0.
    if (static_cast<int>(screen.textBlocks.size()) >= kMaxTextBlocks) return 0;
    const PixelSize size = game.frontend.measureText(block.text, block.style);
    block.width = size.width;
    block.height = size.height;
    // The flag alone is not enough; with no blocks the picture case or the column top is used.
    const bool afterText = screen.lastPlacedWasText && !screen.textBlocks.empty();
    if (afterText) {
        const TextBlock& previous = screen.textBlocks.back();
        // A previous block at top 30 and 40 high puts this one at 30 + 40 + 20 = 90.
        block.top = wrapping::add(bottomOf(previous.top, previous.height), kGapAfterText);
        // The block count before the push is the number of the previous block: after 3 blocks the
        // new one gets textBefore 3 and returns 4.
        block.textBefore = static_cast<int>(screen.textBlocks.size());
    } else if (!screen.pictures.empty()) {
        const TextPicture& previous = screen.pictures.back();
        block.top = wrapping::add(bottomOf(previous.top, previous.height), kGapAfterText);
        block.pictureBefore = static_cast<int>(screen.pictures.size());
    } else {
        block.top = kColumnTop;
    }
    screen.textBlocks.push_back(std::move(block));
    screen.lastPlacedWasText = true;
    return static_cast<int>(screen.textBlocks.size());
}

int placeTextPicture(Game& game, TextPicture picture, std::int32_t shiftY, bool shiftYGiven) {
    MainScreen& screen = game.screen;
    if (static_cast<int>(screen.pictures.size()) >= kMaxTextPictures) return 0;
    const bool afterText = screen.lastPlacedWasText && !screen.textBlocks.empty();
    if (afterText) {
        const TextBlock& previous = screen.textBlocks.back();
        // After text the gap is 25 plus the shift: a block ending at 70 with the default shift of
        // 15 from showTextPicture puts the picture at 110.
        picture.top = wrapping::add(bottomOf(previous.top, previous.height), wrapping::add(shiftY, kPictureGapAfterText));
        picture.textBefore = static_cast<int>(screen.textBlocks.size());
    } else if (!screen.pictures.empty()) {
        const TextPicture& previous = screen.pictures.back();
        picture.top = wrapping::add(previous.top, shiftY);
        // After a picture at top 100 and 50 high, the default shift gives 165, while a given
        // POSUNY of 15 gives 115, overlapping it.
        if (!shiftYGiven) picture.top = wrapping::add(picture.top, previous.height);
        picture.pictureBefore = static_cast<int>(screen.pictures.size());
    } else {
        // The first element starts at the column top whatever its shift.
        picture.top = kColumnTop;
    }
    screen.pictures.push_back(std::move(picture));
    screen.lastPlacedWasText = false;
    return static_cast<int>(screen.pictures.size());
}

std::int32_t nextElementTop(const MainScreen& screen) {
    if (screen.lastPlacedWasText && !screen.textBlocks.empty()) {
        const TextBlock& last = screen.textBlocks.back();
        return wrapping::add(bottomOf(last.top, last.height), kGapAfterText);
    }
    if (!screen.pictures.empty()) {
        const TextPicture& last = screen.pictures.back();
        return wrapping::add(bottomOf(last.top, last.height), kGapAfterText);
    }
    // Unlike placeTextBlock, when the flag is off and no picture exists this still goes below the
    // last text block.
    if (!screen.textBlocks.empty()) {
        const TextBlock& last = screen.textBlocks.back();
        return wrapping::add(bottomOf(last.top, last.height), kGapAfterText);
    }
    return kColumnTop;
}

int textWrapWidth(int screenWidth, bool bold) {
    // Widths are in characters; bold text gets fewer, and exactly 640 counts as narrow: 800 wide
    // and bold gives 66, 640 and plain gives 50.
    if (screenWidth > 640) return bold ? 66 : 74;
    return bold ? 43 : 50;
}
