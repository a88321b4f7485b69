// A runner script: one command a line, a line starting with `#` is a comment. Parsing checks every line's
// shape up front so a bad script is refused (exit 2) before the game starts.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace runner {

class ScriptError : public std::runtime_error {
public:
    // Line 0: the script as a whole (it cannot be read); the message then names the file.
    ScriptError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;  // the words after the verb
    std::string rest;               // everything after the verb, as written
    std::string text;               // the whole line without its comment
};

std::vector<Command> parse_script(const std::string& source);
std::vector<Command> read_script(const std::filesystem::path& file);

// Word helpers shared by commands and conditions; they throw ScriptError naming the line.
double number_arg(const Command& c, size_t index);
int int_arg(const Command& c, size_t index);
void require_args(const Command& c, size_t min, size_t max);
std::vector<std::string> split_words(const std::string& text);
// The text after the first `n` words of `text`, leading spaces removed.
std::string after_words(const std::string& text, size_t n);

}  // namespace runner
