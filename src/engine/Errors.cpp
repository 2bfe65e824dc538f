/*
 * Builds the conversion error for a value that is not a whole number or not a colour, quoting the
 * value.
 */
#include "engine/Errors.h"

#include "script/Text.h"

ConversionError notANumber(std::string_view value) {
    return ConversionError(cz("Hodnota \"") + std::string(value) + cz("\" není platné celé číslo."));
}

ConversionError notAColour(std::string_view value) {
    return ConversionError(cz("Hodnota \"") + std::string(value) + cz("\" není platná barva."));
}
