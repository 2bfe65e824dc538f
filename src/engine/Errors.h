#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A script fault that ends the program once its message (Windows-1250) has been shown.
struct FatalScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A fault that abandons the rest of the current location run after its message has been shown.
struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An attribute value that should be a number (or a colour) and is not. The message names the value.
struct ConversionError : RunError {
    using RunError::RunError;
};

ConversionError notANumber(std::string_view value);
ConversionError notAColour(std::string_view value);
