#pragma once

#include "state/StateRecords.h"
#include "ui/ClickLabel.h"

#include <cstdint>
#include <string>

// A text block of a location, with what following its link does. Texts are Windows-1250.
class TXLabel : public ClickLabel {
    Q_OBJECT
  public:
    explicit TXLabel(QWidget* parent);

    std::int32_t index = 0; // its number among the location's text blocks
    std::string webLink;    // opened by the system shell on a click
    std::string insertName;
    std::string redirect = "*";
    ::Assignments Assignments{};
    std::int32_t Tag = 0; // target location of its link
};
