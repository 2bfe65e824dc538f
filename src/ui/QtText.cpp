/*
 * Converts between Windows-1250 game text and Qt's Unicode strings by way of UTF-8.
 */
#include "ui/QtText.h"

#include "script/Text.h"

QString toQString(std::string_view cp1250) {
    return QString::fromStdString(cp1250ToUtf8(cp1250));
}

std::string toGameText(const QString& text) {
    return utf8ToCp1250(text.toStdString());
}
