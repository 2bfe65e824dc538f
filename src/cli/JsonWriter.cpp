/*
 * Builds JSON text in one pass. Every value-writing method first calls beforeValue, which places
 * the comma between siblings using a stack of per-container "nothing written yet" flags. key sets
 * m_afterKey so that the value following it gets no comma of its own. Callers close containers in
 * the order they opened them.
 */
#include "cli/JsonWriter.h"

#include <array>

namespace {

constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

} // namespace

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void JsonWriter::beforeValue() {
    // A value right after a key belongs to that member, and the comma was already placed before
    // the key.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // At top level no container is open, so no comma is written.
    if (m_empty.empty()) return;
    // The first item of a container gets no comma and every later one does, giving {"a":1,"b":2}.
    if (!m_empty.back()) m_text += ',';
    m_empty.back() = false;
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    m_text += '{';
    m_empty.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_text += '}';
    if (!m_empty.empty()) m_empty.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    m_text += '[';
    m_empty.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    m_text += ']';
    if (!m_empty.empty()) m_empty.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    m_text += jsonString(name);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view utf8) {
    beforeValue();
    m_text += jsonString(utf8);
    return *this;
}

JsonWriter& JsonWriter::number(std::int64_t value) {
    beforeValue();
    m_text += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    m_text += "null";
    return *this;
}
