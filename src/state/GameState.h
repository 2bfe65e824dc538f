#pragma once

#include "state/StateRecords.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kHistoryLength = 5;
inline constexpr Colour kHistoryGrey = 0x808080;
inline constexpr Colour kWhite = 0xFFFFFF;

struct HistoryMessage {
    std::string text;
    Colour colour = kWhite;
};

// The script countdown (CASOVAC).
struct Countdown {
    std::int32_t secondsLeft = 0;
    std::int32_t target = 0;
    std::int32_t ticks = 0; // tenths counted towards the next second
    bool running = false;
    bool visible = false; // the seconds are shown in the countdown label
    bool expired = false; // ran out while a run was still going; fires at the next tick after it
};

// What the next save dialog offers.
struct SaveParameters {
    std::int32_t resumeLocation = 0;
    std::string defaultName;
    std::string redirectName;
};

// Everything that changes while one game is played. The two records (and the object table) are what a
// saved position stores; the rest lives only for the program run.
struct GameState {
    WorldRecord world{};
    CharacterRecord character{};
    std::array<ObjectEntry, kObjectSlotCount> objects{};
    std::int32_t objectCount = 0;

    bool infoEnabled = true;
    std::array<HistoryMessage, kHistoryLength> messages; // newest first
    std::string currencyName;
    std::int32_t pendingLocation = 0;
    Assignments pendingAssignments{};
    std::string pendingRedirect = "*";
    std::string pendingInsertName;
    std::int32_t maxLivesBonus = 0;
    std::int32_t maxManaBonus = 0;
    std::int32_t battleResult = 0; // outcome of the last battle ($VYSLEDEKSOUBOJE)
    bool hideMana = false;
    Countdown countdown;
    SaveParameters save;
    bool loadRequested = false;
    std::string loadFileName;
};
