/*
 * Builds the current shop's offer list from the lines of the obchod game file. loadShop clears the
 * shop and finds the first line whose first digit run equals the requested number. readOffers
 * splits that line after its first comma into elements at commas, up to a semicolon. readOffer
 * turns each element into a kind and number. completeOffer then copies the name and price from the
 * weapon, armour or item catalogue and builds a description, whose stat line and wrapped text are
 * separated by a lone CR.
 */
#include "script/ShopLoader.h"

#include "engine/Game.h"
#include "script/DataFiles.h"
#include "script/DigitRun.h"
#include "script/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

// Character width handed to wordWrap for catalogue descriptions only; the stat line before the CR
// is never wrapped.
constexpr int kDescriptionWidth = 74;
constexpr char kCr = '\r';

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The first run of digits anywhere in the line; nothing for a line without digits, which names no shop.
std::optional<std::int32_t> shopNumber(std::string_view line) {
    std::size_t position = 0;
    while (position < line.size() && !isAsciiDigit(line[position]))
        ++position;
    if (position == line.size()) return std::nullopt;
    return readDigitRun(line, position);
}

std::string wrapped(std::string_view description) {
    return wordWrap(description, kDescriptionWidth);
}

std::string describeWeapon(const WeaponRecord& w) {
    // With dice count 2, sides 6, modifier 1 and damage 3 the head reads "útok 2k6+1, poškození
    // 3", turned into game bytes by cz, then a CR and the wrapped description.
    return cz("útok ") + std::to_string(w.dice.count) + "k" + std::to_string(w.dice.sides) + "+" +
           std::to_string(w.dice.modifier) + cz(", poškození ") + std::to_string(w.damage) + kCr +
           wrapped(w.description.view());
}

std::string describeArmour(const ArmourRecord& a) {
    std::string text =
        cz("obrana ") + std::to_string(a.defence) + cz(", tvrdost ") + std::to_string(a.hardness);
    if (a.attackPenalty > 0) text += cz(", útok -") + std::to_string(a.attackPenalty);
    return text + kCr + wrapped(a.description.view());
}

std::string describeItem(const ItemRecord& item) {
    const std::string_view usage = item.usage.view();
    // Usage is compared exactly as stored, so only "boj" and "mimoboj" select the battle or
    // outside-battle text; anything else, empty included, reads as usable at any time.
    const char* when = usage == "boj"       ? "Možno použít v boji"
                       : usage == "mimoboj" ? "Možno použít mimo boj"
                                            : "Možno použít kdykoli";
    return wrapped(item.description.view()) + kCr + cz(when);
}

// The catalogue entry at `number`, when there is one.
template <typename Record>
const Record* entryAt(const std::array<Record, kMaxCatalogueEntries>& table, std::int32_t count,
                      std::int32_t number) {
    // Numbers are 1-based, so number 1 is table[0]; checking kMaxCatalogueEntries as well keeps an
    // oversized count from reaching past the array.
    if (number < 1 || number > count || number > kMaxCatalogueEntries) return nullptr;
    return &table[static_cast<std::size_t>(number - 1)];
}

template <typename Record, typename Describe>
void fillOffer(ShopEntry& offer, const Record* entry, Describe describe) {
    if (!entry) return;
    offer.name = entry->name.str();
    offer.price = entry->price;
    offer.description = describe(*entry);
}

// An offer of another kind, or of a number its catalogue lacks, keeps only its number and kind.
void completeOffer(const Catalogues& c, ShopEntry& offer) {
    if (offer.kind == "zbran")
        fillOffer(offer, entryAt(c.weapons, c.weaponCount, offer.number), describeWeapon);
    else if (offer.kind == "zbroj")
        fillOffer(offer, entryAt(c.armours, c.armourCount, offer.number), describeArmour);
    else if (offer.kind == "predmet")
        fillOffer(offer, entryAt(c.items, c.itemCount, offer.number), describeItem);
}

// `3zbran`, `3 zbran` and `zbran3` alike: the digits give the number, the rest but blanks the kind.
ShopEntry readOffer(std::string_view element) {
    ShopEntry offer;
    std::string digits;
    for (char c : element) {
        if (isAsciiDigit(c))
            digits += c;
        else if (!isBlank(c))
            offer.kind += c;
    }
    std::size_t position = 0;
    offer.number = readDigitRun(digits, position);
    return offer;
}

void readOffers(Game& game, std::string_view line) {
    Shop& shop = game.catalogues.currentShop;
    std::size_t position = line.find(',');
    // Starting at the first comma skips the shop number before it. The loop ends at the ';' that
    // loadShop appends, at the end of the line, or once kMaxShopEntries offers are stored, which
    // drops any further elements.
    while (position < line.size() && line[position] != ';' && shop.entryCount < kMaxShopEntries) {
        const std::size_t begin = position + 1;
        position = std::min(line.find_first_of(",;", begin), line.size());
        ShopEntry& offer = shop.entries[static_cast<std::size_t>(shop.entryCount++)];
        offer = readOffer(line.substr(begin, position - begin));
        completeOffer(game.catalogues, offer);
    }
}

} // namespace

void loadShop(Game& game, std::int32_t n) {
    game.catalogues.currentShop = Shop{};
    const auto lines = readGameFileLines(game, "obchod");
    if (!lines) return;
    for (std::string line : *lines) {
        if (shopNumber(line) != n) continue;
        // The appended ';' gives readOffers an end marker even when the file line has none.
        line += ';';
        readOffers(game, line);
        return;
    }
}
