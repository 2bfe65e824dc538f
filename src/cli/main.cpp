/*
 * Parses the arguments, prints usage on an error or for help, then runs one session on the
 * standard streams and returns its exit status.
 */
#include "cli/CliOptions.h"
#include "cli/PlaySession.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    const CliParse parsed = parseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "vorlintal-cli: " << parsed.error << "\n" << cliUsage();
        return kExitUsage;
    }
    if (parsed.options->help) {
        std::cout << cliUsage();
        return 0;
    }
    // isatty decides whether input gets prompts and output gets colours.
    PlayStreams streams{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1,
                        isatty(STDOUT_FILENO) == 1};
    PlaySession session(*parsed.options, streams);
    return session.run();
}
