/*
 * Splits the text of a condition head into the keyword, subject, operator and operand fields of a
 * Condition. It scans left to right with one index over a view cut at the first ']'. A keyword
 * sets either a stat code or the item or object test flag. With neither set, the evaluator reads
 * the subject as a variable number.
 */
#include "script/ConditionParser.h"

#include "script/ScriptStore.h"
#include "script/Text.h"
#include "state/WrappingMath.h"

#include <array>
#include <string>

namespace {

struct StatKeyword {
    std::string_view word;
    int code;
};

// Markers in the keyword table for the two tests that set a flag instead of a stat code.
constexpr int kItemTest = -1;
constexpr int kObjectTest = -2;

constexpr std::array kKeywords{
    StatKeyword{"PREDMET", kItemTest},
    StatKeyword{"OBJEKT", kObjectTest},
    StatKeyword{"PENIZE", 1},
    StatKeyword{"ZKUSENOSTI", 2},
    StatKeyword{"ZIVOTY", 3},
    StatKeyword{"MAXZIVOTY", 4},
    StatKeyword{"MANA", 5},
    StatKeyword{"MAXMANA", 6},
    StatKeyword{"SILA", 7},
    StatKeyword{"OBRATNOST", 8},
    StatKeyword{"RYCHLOST", 9},
    StatKeyword{"ENERGIE", 10},
    StatKeyword{"CISLOZBRANE", 11},
    StatKeyword{"CISLOZBROJE", 12},
    StatKeyword{"ZBRANI", 13},
    StatKeyword{"ZBROJI", 14},
    StatKeyword{"ZBRANIALL", 15},
    StatKeyword{"ZBROJIALL", 16},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isOperatorChar(char c) {
    return c == '<' || c == '=' || c == '>';
}

// Reads characters from the head while `fits` holds them.
template <typename Fits> std::string readRun(std::string_view head, std::size_t& i, Fits fits) {
    const std::size_t begin = i;
    while (i < head.size() && fits(head[i]))
        ++i;
    return std::string(head.substr(begin, i - begin));
}

void skipBlanks(std::string_view head, std::size_t& i) {
    while (i < head.size() && isBlank(head[i]))
        ++i;
}

// Matches only the whole run read so far. Because it is called after every letter, ZBRANI sets 13
// at its sixth letter and ZBRANIALL then sets 15. Neither flag is ever cleared once set.
void applyKeyword(Condition& c, const std::string& upperRun) {
    for (const auto& keyword : kKeywords) {
        if (keyword.word != upperRun) continue;
        if (keyword.code == kItemTest)
            c.isItemTest = true;
        else if (keyword.code == kObjectTest)
            c.isObjectTest = true;
        else
            c.statCode = keyword.code;
    }
}

} // namespace

Condition parseCondition(ScriptStore& store, std::string_view text, std::size_t start) {
    Condition c{};
    // The serial wraps instead of overflowing. Each call takes the next value, even for a head
    // that reads as empty.
    store.conditionSerial = wrapping::add(store.conditionSerial, 1);
    c.blockId = store.conditionSerial;

    std::string_view head = start < text.size() ? text.substr(start) : std::string_view{};
    // Keeps the ']' itself. None of the runs below accept it, so it only stops the operand.
    if (const auto close = head.find(']'); close != std::string_view::npos) head = head.substr(0, close + 1);

    std::size_t i = 0;
    skipBlanks(head, i);
    std::string keyword;
    // Every leading letter joins the keyword, so a subject that follows it with no blank between
    // them cannot begin with a letter.
    while (i < head.size() && isAsciiLetter(head[i])) {
        keyword += upperCp1250(head[i]);
        applyKeyword(c, keyword);
        ++i;
    }
    skipBlanks(head, i);
    c.subject = readRun(
        head, i, [](char ch) { return ch == '$' || ch == '@' || isAsciiDigit(ch) || isAsciiLetter(ch); });
    // A quote that ends the subject is dropped.
    if (i < head.size() && head[i] == '"') ++i;
    skipBlanks(head, i);
    c.operatorText = readRun(head, i, isOperatorChar);
    skipBlanks(head, i);
    // An operand opened by '"' is a literal number; without the quote it names a variable. So `>
    // "5"` compares with 5, while `> 5` compares with variable 5.
    c.operandIsVariable = !(i < head.size() && head[i] == '"');
    if (!c.operandIsVariable) ++i;
    skipBlanks(head, i);
    // The operand stops at the closing quote or ']'. Unlike the subject, it does not accept '@'.
    c.operand = readRun(head, i, [](char ch) { return ch == '$' || isAsciiDigit(ch) || isAsciiLetter(ch); });
    return c;
}
