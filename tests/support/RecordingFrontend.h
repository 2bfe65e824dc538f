#pragma once

#include "engine/Frontend.h"

#include <string>
#include <vector>

// A front end that remembers what the engine asked of it.
class RecordingFrontend : public Frontend {
  public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showDeathScreen() override { ++deathScreens; }
    void requestEnd() override { ++endRequests; }

    std::vector<std::string> messages;
    int deathScreens = 0;
    int endRequests = 0;
};
