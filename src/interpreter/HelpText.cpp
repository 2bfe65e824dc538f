/*
 * Builds the help text in Windows-1250 and shows or hides it as a text block. helpText picks a
 * narrow or wide layout from the screen width, frames a title and the engine's credits with rows
 * of asterisks, and word-wraps each paragraph to the layout's width. toggleHelp takes the width
 * from the front end and keeps screen.helpShown in step with the block.
 */
#include "interpreter/HelpText.h"

#include "engine/Game.h"
#include "engine/Maker.h"
#include "interpreter/TextColumn.h"
#include "script/Text.h"

#include <array>

namespace {

constexpr Colour kYellow = 0x00FFFF;

// Kept as UTF-8 and converted by cz as each paragraph is added.
constexpr std::array<std::string_view, 14> kParagraphs{
    "Právě hrajete gamebook s RPG prvky jako jsou zkušenosti, vlastnosti postavy, inventář a mnohé další. Hru "
    "jednoduše ovládáte klikáním na možnosti v menu (jdi na nějaké místo, zaútoč na někoho, pokračuj...). Kdykoli "
    "je také možné prohlédnout inventář nebo zlepšit/prohlédnout postavu kliknutím na příslušné tlačítko. Na "
    "některých místech vám hra sama nabídne uložení pozice.",
    "Text je možné posouvat nahoru a dolu šipkami (těmi na klávesnici)",
    "Životy - udávají zdraví postavy... Pokud klesnou na nulu, jsi mrtev! Nemůžou být vyšší než jejich maximum, "
    "které se dá ovšem také zvýšit (za XP).",
    "Mana - magická energie tvé postavy, využívá a spotřebovává se při sesílání kouzel",
    "Síla - určuje fyzickou sílu postavy, čím vyšší, tím lepší je postavy v boji (přičítá se k síle útoku)",
    "Obratnost - v podstatě opak síly - přičítá se k obraně ",
    "Energie - každá akce v souboji stojí určitou energii. Pokud chceš být aktivní a neustále útočit speciálními "
    "pohyby, spotřebuješ hodně energie. Na začátku souboje máš energii z poloviny plnou",
    "Rychlost - její hodnota určuje, kolik se ti při každém kole souboje doplní energie do maxima",
    "Veškeré vyše uvedené vlastnosti je možné vylepšovat, ať už za XP (získané např. za souboje) nebo různými "
    "jinými způsoby. U každé věci (lektvaru, kouzla, zbraně) je popis toho, co dělá. Žádná obecná pravidla k tomu "
    "nejsou, proto čtěte popisy jednotlivých věcí pozorně!",
    "Souboje - souboje probíhají na kola. V každém kole útočí jak hráč, tak protivník. Hráč má navíc možnost "
    "každé kolo použít 1 předmět nebo kouzlo.",
    "Útok - k síle zbraně (uvedené např. ve tvaru 2k6+1, což znamená \"hod dvěmi šestistěnnými kostkami plus "
    "1\", se přičte hráčova síla a porovná se se soupeřovou obranou. Je-li vyšší, zasáhl",
    "Obrana - snad netřeba vysvětlovat, staví se proti soupeřovu útoku",
    "Poškození - pokud je obránce zasažen, je výsledné zranění rovno rozdílu útoku a obrany a navíc se k tomu "
    "přičte poškození útočníka a odečte se tvrdost obránce. Tedy - pokud je útok o dva vyšší než obrana, "
    "poškození je jedna a tvrdost dva, je obránce zraněn za 1 život",
    "Tvrdost - v podstatě opak poškození",
};

} // namespace

std::string helpText(int screenWidth) {
    // Screens 640 pixels wide or less get the narrow layout: rows of 55 stars and wrapping at 50
    // characters, instead of 83 and 75.
    const bool narrow = screenWidth <= 640;
    const std::string stars(narrow ? 55 : 83, '*');
    // CR alone breaks every line; no LF is added anywhere.
    const std::string cr = "\r";
    std::string text = stars + cr + cz("Nápověda") + cr + stars + cr;
    if (narrow) {
        // The narrow layout splits the credits over more, shorter lines.
        text += cz("Hra byla vytvořena pomocí") + cr + "Vorlintal" + cr + cr + cz(kMakerName) + " " + cr +
                cz(kMakerWebAddress) + cr;
    } else {
        text += cz("Hra byla vytvořena pomocí Vorlintal") + cr + cr + cz(kMakerWebAddress) + " - " + cz(kMakerName) + cr;
    }
    text += stars + cr + cr;
    const int width = narrow ? 50 : 75;
    for (std::size_t i = 0; i < kParagraphs.size(); ++i) {
        // Paragraphs are separated by one empty line (two CRs); the ninth, index 8, has three
        // empty lines before it.
        if (i > 0) text += i == 8 ? cr + cr + cr + cr : cr + cr;
        // Each paragraph is converted first and then wrapped on its own to the layout width.
        text += wordWrap(cz(kParagraphs[i]), width, QuoteRule::KeepQuotesWhole);
    }
    // The trailing CRs leave empty lines below the closing row of stars.
    text += narrow ? cr + cr + cr + stars + cr + cr + cr : cr + cr + stars + cr + cr + cr + cr + cr;
    return text;
}

void toggleHelp(Game& game) {
    MainScreen& screen = game.screen;
    // A second press removes the last text block, where the help was added.
    if (screen.helpShown) {
        if (!screen.textBlocks.empty()) screen.textBlocks.pop_back();
        screen.helpShown = false;
        return;
    }
    TextBlock block;
    block.text = helpText(game.frontend.screenSize().width);
    block.colour = kYellow;
    block.left = kHelpLeft;
    // helpShown is set only when placeTextBlock returns above 0, so a block that was not placed is
    // never popped later.
    if (placeTextBlock(game, std::move(block)) > 0) screen.helpShown = true;
}
