#pragma once

#include "state/StateRecords.h"
#include "ui/ImageControl.h"

#include <cstdint>
#include <string>

// A picture in the text column of a location, with what following its link does. Texts are Windows-1250.
class TXImage : public ImageControl {
    Q_OBJECT
  public:
    explicit TXImage(QWidget* parent);

    std::string insertName;
    std::string redirect = "*";
    ::Assignments Assignments{};
    std::int32_t Tag = 0; // target location of its link
};
