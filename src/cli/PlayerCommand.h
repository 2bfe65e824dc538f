#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class CommandKind {
    Skip,          // an empty line or a # comment
    Choose,        // menu entry `number`
    Link,          // text block `number`
    Picture,       // in-text picture `number`
    Tick,          // `number` timer ticks of 100 ms
    Help,          // the "Nápověda" button
    Answer,        // `text` answers the open prompt
    Close,         // closes the open window
    State,         // shows the character
    Quit,          // ends the program
    MissingWindow, // a window that does not exist yet; `text` names it
};

struct PlayerCommand {
    CommandKind kind = CommandKind::Skip;
    int number = 0;
    std::string text; // UTF-8
};

// The command, or (when `command` is empty) what is wrong with the line.
struct CommandParse {
    std::optional<PlayerCommand> command;
    std::string error;
};

// Reads one typed line (UTF-8). Command words are case-blind; `answer` takes the rest of the line, without
// the blanks around it.
CommandParse parsePlayerCommand(std::string_view line);

// The commands in one line of a narrow terminal, for usage hints.
inline constexpr std::string_view kCommandList =
    "Příkazy: N, link N, picture N, tick, wait S, help, answer TEXT, close, state, quit";
