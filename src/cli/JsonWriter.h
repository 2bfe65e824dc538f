#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A JSON text built in one pass: commas and colons are placed by the writer. Strings are UTF-8 and are
// written as given, with quotes, backslashes and control characters escaped.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the next member of the open object.
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view utf8);
    JsonWriter& number(std::int64_t value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();
    // A member of the open object: its name and value.
    JsonWriter& field(std::string_view name, std::string_view utf8) { return key(name).string(utf8); }
    JsonWriter& field(std::string_view name, std::int64_t value) { return key(name).number(value); }

    const std::string& text() const { return m_text; }

  private:
    void beforeValue();

    std::string m_text;
    std::vector<bool> m_empty; // per open container: nothing written into it yet
    bool m_afterKey = false;
};

// `utf8` as a JSON string literal, quotes included.
std::string jsonString(std::string_view utf8);
