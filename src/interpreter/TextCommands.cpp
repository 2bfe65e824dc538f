/*
 * Carries out the script commands for the text column, the location menu, the message history,
 * pictures and the prefix and suffix libraries. Clickable elements gather their link attributes
 * into the run's work values through readLinkAttribute, and workTarget copies them into each
 * element's LinkTarget; nothing here resets those values, so later elements sharing the same
 * RunContext see them too. TEXT keeps its prepared text in game.interpreter.textBuffer, so a later
 * TEXT without OBSAH repeats it. Text blocks and pictures are placed through TextColumn, and
 * registerTextCommands puts each handler at its fixed command number.
 */
#include "interpreter/TextCommands.h"

#include "engine/Errors.h"
#include "engine/Game.h"
#include "interpreter/Attributes.h"
#include "interpreter/TextColumn.h"
#include "script/Libraries.h"
#include "script/Text.h"
#include "state/History.h"
#include "state/Indexing.h"

#include <filesystem>

namespace {

std::string replaceDoubleSlashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Pairs are taken left to right without overlap: "///" becomes a quote followed by "/".
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            out += '"';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Carriage returns become blanks, tabs go, the text is wrapped outside quotes, and "//" become quotes.
std::string prepareTextContent(std::string_view value, int wrapWidth) {
    std::string flat;
    flat.reserve(value.size());
    for (char c : value) {
        // CR becomes a blank while LF stays, so CR LF turns into a blank and a line feed.
        if (c == '\r')
            flat += ' ';
        else if (c != '\t')
            flat += c;
    }
    // The "//" replacement comes after wrapping, so each "//" counts as two columns and the quote
    // rule only sees quotes already in the text.
    return replaceDoubleSlashes(wordWrap(flat, wrapWidth, QuoteRule::KeepQuotesWhole));
}

// Reads the attributes every clickable element shares; true when `param` was one of them.
bool readLinkAttribute(RunContext& run, const Param& param) {
    if (param.name == "PREPREFIX") {
        run.workInsertName = param.value;
    } else if (param.name == "PRESMERUJ") {
        run.workRedirect = param.value;
    } else if (const auto variable = numericName(param.name)) {
        // Any numerically named attribute becomes an assignment of that variable number, applied
        // when the link is chosen.
        addAssignment(run.workAssignments, *variable, toNumber(param.value));
    } else {
        return false;
    }
    return true;
}

LinkTarget workTarget(const RunContext& run, std::int32_t link) {
    // The work values are copied, so later changes to them leave an element already placed
    // unchanged.
    return LinkTarget{link, run.workInsertName, run.workRedirect, run.workAssignments};
}

void showText(Game& game, RunContext& run, const Params& params) {
    TextBlock block;
    block.colour = game.state.world.defaultTextColour;
    std::int32_t link = 0;
    for (const Param& p : params) {
        // The style flags are set only by the exact value "ano"; other unknown names fall through
        // to the link attributes.
        if (p.name == "BARVA")
            block.colour = toColour(p.value);
        else if (p.name == "TUCNE" && p.value == "ano")
            block.style.bold = true;
        else if (p.name == "KURZIVA" && p.value == "ano")
            block.style.italic = true;
        else if (p.name == "PODTRZENE" && p.value == "ano")
            block.style.underline = true;
        else if (p.name == "PRESKRTNUTE" && p.value == "ano")
            block.style.strikeOut = true;
        else if (p.name == "ODKAZ")
            link = toNumber(p.value);
        else if (p.name == "WEBLINK")
            block.webLink = p.value;
        else
            readLinkAttribute(run, p);
    }
    // The width depends on TUCNE, so OBSAH is read in a second pass: it may come before TUCNE in
    // the tag.
    const int width = textWrapWidth(game.frontend.screenSize().width, block.style.bold);
    for (const Param& p : params)
        if (p.name == "OBSAH") game.interpreter.textBuffer = prepareTextContent(p.value, width);
    block.text = game.interpreter.textBuffer;
    block.target = workTarget(run, link);
    // A full column drops the block silently, though the buffer was already replaced.
    placeTextBlock(game, std::move(block));
}

MenuEntry* newMenuEntry(WorldRecord& world, std::string_view text, std::int32_t link) {
    // Out of range, including a negative count, no entry is made and the tag does nothing.
    if (world.menuEntryCount < 0 || world.menuEntryCount >= kMaxMenuEntries) return nullptr;
    MenuEntry& entry = world.menuEntries[world.menuEntryCount++];
    // The slot is reset, so nothing left by an earlier entry in it stays.
    entry = MenuEntry{};
    entry.colour = world.defaultMenuColour;
    entry.link = link;
    entry.text = text;
    entry.redirect = "*";
    return &entry;
}

void addMenuEntry(Game& game, RunContext& run, const Params& params) {
    MenuEntry* entry = newMenuEntry(game.state.world, "", 0);
    if (!entry) return;
    for (const Param& p : params) {
        if (p.name == "T" || p.name == "POPIS") {
            entry->text = replaceDoubleSlashes(p.value);
        } else if (p.name == "X" || p.name == "ODKAZ") {
            entry->link = toNumber(p.value);
        } else if (p.name == "BARVA") {
            entry->colour = toColour(p.value);
        } else if (readLinkAttribute(run, p)) {
            // Insert name and redirect go both into the work values and into the entry itself.
            if (p.name == "PREPREFIX") entry->insertName = p.value;
            if (p.name == "PRESMERUJ") entry->redirect = p.value;
        }
        // Copied after each parameter, so the entry gets every work assignment, earlier tags' too;
        // a tag with no parameters keeps the empty assignments of the reset slot.
        entry->assignments = run.workAssignments;
    }
}

void addBackEntry(Game& game, RunContext& run, const Params& params) {
    WorldRecord& world = game.state.world;
    // The back entry leads to the previous location, with the caption "Zpět".
    MenuEntry* entry = newMenuEntry(world, cz("Zpět"), world.previousLocation);
    if (!entry) return;
    for (const Param& p : params) {
        if (readLinkAttribute(run, p)) {
            if (p.name == "PREPREFIX") entry->insertName = p.value;
            if (p.name == "PRESMERUJ") entry->redirect = p.value;
        }
        entry->assignments = run.workAssignments;
    }
}

void addInfo(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params)
        if (p.name == "OBSAH") pushMessage(game.state, p.value);
    // The colour is applied after all contents are pushed, whatever the order of the parameters.
    for (const Param& p : params)
        if (p.name == "COLOR" || p.name == "BARVA") setMessageColour(game.state, p.value);
}

void clearInfo(Game& game, RunContext&, const Params&) {
    // The history is blanked by pushing as many empty messages as it holds.
    for (int i = 0; i < kHistoryLength; ++i) pushMessage(game.state, "");
}

void enableInfo(Game& game, RunContext&, const Params&) { game.state.infoEnabled = true; }
void disableInfo(Game& game, RunContext&, const Params&) { game.state.infoEnabled = false; }

std::string picturePath(std::string_view name) { return "./obrazky/" + std::string(name); }

void showPicturePopup(Game& game, RunContext&, const Params& params) {
    PicturePopup popup;
    std::string name;
    for (const Param& p : params) {
        if (p.name == "SOUBOR") {
            name = p.value;
        } else if (p.name == "VYSKA") {
            popup.height = toNumber(p.value);
            popup.sizeGiven = true;
        } else if (p.name == "SIRKA") {
            popup.width = toNumber(p.value);
            popup.sizeGiven = true;
        } else if (p.name == "POPIS") {
            popup.caption = p.value;
        }
    }
    // Without SOUBOR the path is only the picture directory, which then fails the size check
    // below.
    popup.file = picturePath(name);
    const auto size = game.frontend.pictureSize(popup.file);
    // An unreadable picture stops the run with RunError; giving only one of the sizes leaves the
    // other at its initial value.
    if (!size) throw RunError(cz("Obrázek \"") + popup.file + cz("\" nelze načíst."));
    if (!popup.sizeGiven) {
        popup.width = size->width;
        popup.height = size->height;
    }
    // When the end is requested the popup is not shown, but the missing-picture error above still
    // applies.
    if (!game.endRequested) game.frontend.showPicture(popup);
}

void showTextPicture(Game& game, RunContext& run, const Params& params) {
    TextPicture picture;
    std::string name;
    // Defaults: 30 by 30 pixels, no link, no horizontal shift and a vertical shift of 15.
    std::int32_t width = 30, height = 30, link = 0, shiftX = 0, shiftY = 15;
    bool sizeGiven = false, shiftYGiven = false;
    for (const Param& p : params) {
        if (p.name == "SOUBOR") {
            name = p.value;
        } else if (p.name == "POPIS") {
            picture.hint = p.value;
        } else if (p.name == "VYSKA") {
            height = toNumber(p.value);
            sizeGiven = true;
        } else if (p.name == "SIRKA") {
            width = toNumber(p.value);
            sizeGiven = true;
        } else if (p.name == "ODKAZ") {
            link = toNumber(p.value);
        } else if (p.name == "POSUNX") {
            shiftX = toNumber(p.value);
        } else if (p.name == "POSUNY") {
            shiftY = toNumber(p.value);
            shiftYGiven = true;
        } else {
            readLinkAttribute(run, p);
        }
    }
    picture.file = picturePath(name);
    std::error_code ec;
    // The check looks below the game directory; a missing file or a filesystem error shows a
    // message and places nothing, without ending the run.
    if (name.empty() || !std::filesystem::is_regular_file(game.directory / "obrazky" / name, ec)) {
        game.frontend.showMessage(cz("Obrazekvtextu - neexistuje: \"") + picture.file + "\"");
        return;
    }
    if (!sizeGiven) {
        const auto own = game.frontend.pictureSize(picture.file);
        // If the size cannot be read, the 30 by 30 default stays.
        if (own) width = own->width, height = own->height;
    }
    picture.width = width;
    picture.height = height;
    picture.left = kTextColumnLeft + shiftX;
    picture.target = workTarget(run, link);
    placeTextPicture(game, std::move(picture), shiftY, shiftYGiven);
}

void changeQuestion(Game& game, RunContext&, const Params& params) {
    WorldRecord& world = game.state.world;
    for (const Param& p : params) {
        if (p.name == "TEXT" || p.name == "OTAZKA") {
            world.menuQuestion = replaceDoubleSlashes(p.value);
            // The question is centred by 3 pixels per character of the stored text: 10 characters
            // give 98 - 30 = 68, and over 32 give a negative left.
            game.screen.questionLeft = 98 - 3 * static_cast<int>(world.menuQuestion.view().size());
        } else if (p.name == "BARVA") {
            world.questionColour = toColour(p.value);
        }
    }
}

void setDefaultTextColour(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params)
        if (p.name == "BARVA") game.state.world.defaultTextColour = toColour(p.value);
}

void setDefaultMenuColour(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params)
        if (p.name == "BARVA") game.state.world.defaultMenuColour = toColour(p.value);
}

void showLocationNumbersOn(Game& game, RunContext&, const Params&) { game.state.world.showLocationNumbers = 1; }
void showLocationNumbersOff(Game& game, RunContext&, const Params&) { game.state.world.showLocationNumbers = 0; }

// The library pointer and the flag are bound by reference to either the prefix or the suffix
// fields.
void chooseDecoration(Game& game, const Params& params, const TMyPlugin*& library, bool& enabled) {
    for (const Param& p : params) {
        if (p.name == "VYBRAT" || p.name == "JMENO") {
            library = obtainLibrary(game, p.value);
        } else if (p.name == "PROVADET") {
            // The answer is compared in upper case, so "ano" and "Ano" both enable; any other
            // answer leaves the flag as it was.
            const std::string answer = upperCp1250(p.value);
            if (answer == "ANO") enabled = true;
            if (answer == "NE") enabled = false;
        }
    }
}

void choosePrefix(Game& game, RunContext&, const Params& params) {
    chooseDecoration(game, params, game.script.prefixLibrary, game.state.world.prefixEnabled);
}

void chooseSuffix(Game& game, RunContext&, const Params& params) {
    chooseDecoration(game, params, game.script.suffixLibrary, game.state.world.suffixEnabled);
}

void storeNextPosition(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params) {
        if (p.name != "CISLO") continue;
        // The value is the variable number; an unknown variable is ignored, and the stored value
        // is the top nextElementTop gives.
        if (std::int32_t* variable = variableAt(game.state.world, toNumber(p.value)))
            *variable = nextElementTop(game.screen);
    }
}

} // namespace

// The table must have at least 89 entries; other indices are left as they are.
void registerTextCommands(CommandHandler* handlers) {
    handlers[1] = showText;
    handlers[2] = addMenuEntry;
    handlers[4] = addInfo;
    handlers[14] = addBackEntry;
    handlers[25] = showPicturePopup;
    handlers[26] = clearInfo;
    handlers[29] = changeQuestion;
    handlers[41] = enableInfo;
    handlers[42] = disableInfo;
    handlers[53] = showTextPicture;
    handlers[55] = showLocationNumbersOn;
    handlers[56] = showLocationNumbersOff;
    handlers[58] = setDefaultTextColour;
    handlers[59] = setDefaultMenuColour;
    handlers[61] = choosePrefix;
    handlers[62] = chooseSuffix;
    handlers[88] = storeNextPosition;
}
