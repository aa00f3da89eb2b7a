// The parameter text of a program launch, split into the program's arguments.
#pragma once

#include <string>
#include <vector>

namespace platform {

// A text that begins with a double quote is a row of double-quoted arguments separated by
// blanks; each argument is the text between its quotes (an unclosed last quote runs to the
// end). Any other text is passed whole as one argument, since a web address or a page path
// may hold blanks. An empty text gives no argument.
inline std::vector<std::string> splitLaunchParameters(const std::string &params) {
    std::vector<std::string> args;
    if (params.empty()) return args;
    if (params.front() != '"') {
        args.push_back(params);
        return args;
    }
    std::size_t i = 0;
    while (i < params.size()) {
        if (params[i] == ' ' || params[i] == '\t') {
            ++i;
            continue;
        }
        if (params[i] == '"') {
            const std::size_t close = params.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? params.size() : close;
            args.push_back(params.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A bare word between quoted arguments runs to the next blank.
            std::size_t end = params.find_first_of(" \t", i);
            if (end == std::string::npos) end = params.size();
            args.push_back(params.substr(i, end - i));
            i = end;
        }
    }
    return args;
}

} // namespace platform
