/*
 * Test double for Frontend: each action override appends its argument to a public vector or
 * increments a counter. Queries are answered from public fields that the test sets beforehand:
 * screen, pictures and answer. After the engine has run, tests read those same fields to check
 * what was asked of the front end.
 */
#pragma once

#include "engine/Frontend.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// A front end that remembers what the engine asked of it. Text is measured as 7 pixels a character
// and 16 pixels a line; pictures have the sizes the test gives them.
class RecordingFrontend : public Frontend {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showDeathScreen() override { ++deathScreens; }
    void requestEnd() override { ++endRequests; }

    PixelSize measureText(const std::string& text, const TextStyle&) override {
        // For "ab\r\nxyz" the CR LF pair counts as one break, giving 2 lines and a longest run of
        // 3, which measures {21, 32}. A lone CR or LF also counts as a break, and empty text gives
        // {0, 16}.
        int lines = 1, longest = 0, current = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                ++lines;
                current = 0;
            } else {
                longest = std::max(longest, ++current);
            }
        }
        return {longest * 7, lines * 16};
    }
    std::optional<PixelSize> pictureSize(const std::string& file) override {
        const auto found = pictures.find(file);
        // A file with no entry in pictures is reported as having no size.
        if (found == pictures.end()) return std::nullopt;
        return found->second;
    }
    PixelSize screenSize() override { return screen; }
    void showPicture(const PicturePopup& popup) override { popups.push_back(popup); }
    std::string askAnswer(const std::string& question) override {
        questions.push_back(question);
        // Every question gets the same preset answer.
        return answer;
    }
    void openWebLink(const std::string& address) override { webLinks.push_back(address); }

    std::vector<std::string> messages;
    int deathScreens = 0;
    int endRequests = 0;
    PixelSize screen{1024, 768};
    std::map<std::string, PixelSize> pictures;
    std::vector<PicturePopup> popups;
    std::vector<std::string> questions;
    std::string answer;
    std::vector<std::string> webLinks;
};
