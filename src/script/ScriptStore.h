#pragma once

#include "state/CatalogueRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Game;

inline constexpr int kMaxTags = 500;
inline constexpr int kMaxParams = 20;
inline constexpr int kMaxConditionDepth = 10;

struct Param {
    std::string name;  // upper-cased
    std::string value; // raw, as written between the quotes
};

struct Tagg {
    std::string name; // upper-cased
    std::vector<Param> params;
};

struct TagEntry {
    Tagg tag;
    std::array<Condition, kMaxConditionDepth> conditions{}; // outermost first
    int conditionCount = 0;
};

// A library (name as referenced, prepared text) or a constant (text to find, replacement).
struct TMyPlugin {
    std::string name;
    std::string text;
};

// A location source with the first position of every location marker `<n>` in it, found once.
struct LocationSource {
    std::string text;
    std::unordered_map<std::int32_t, std::size_t> markers;
};

struct ScriptStore {
    std::shared_ptr<const LocationSource> source;     // what locations are cut from
    std::shared_ptr<const LocationSource> mainSource; // the prepared main location file
    bool sourceLoaded = false;

    std::vector<TagEntry> tags; // of the location being run
    std::array<Condition, kMaxConditionDepth> conditionStack{};
    int conditionDepth = 0;
    std::int32_t conditionSerial = 0;

    std::vector<std::unique_ptr<TMyPlugin>> libraries;
    std::vector<TMyPlugin> constants;
    const TMyPlugin* prefixLibrary = nullptr;
    const TMyPlugin* suffixLibrary = nullptr;
    bool noPrefix = false;
    bool noSuffix = false;

    // Subdirectory ("" or "knihovny/") of the last opened data file; its temporary copy is deleted there.
    std::string lastOpenedSubdirectory;
    // Libraries being prepared right now, so that libraries including each other stop at the repeat.
    std::vector<std::string> librariesInPreparation;
};
