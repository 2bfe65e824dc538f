#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A script fault that ends the program once its message (Windows-1250) has been shown.
struct FatalScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An attribute value that should be a number (or a colour) and is not; abandons the rest of the run.
// The message is Windows-1250 and names the value.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

ConversionError notANumber(std::string_view value);
ConversionError notAColour(std::string_view value);
