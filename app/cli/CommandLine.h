// What every command line of rescuebot shares: options declared on CLI11, numbers read
// strictly with the option and the text named on a mistake, --help to stdout with exit 0,
// and a wrong command line to stderr with exit 2.
#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

// A wrong command line; the message names the option and the text it was given.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The whole text must be the number; "--seed: 'abc' is not a number" otherwise.
template <typename T>
T number(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range)
        throw UsageError(option + ": '" + text + "' is out of range");
    if (error != std::errc() || stop != end || text.empty())
        throw UsageError(option + ": '" + text + "' is not a number");
    return value;
}

// An option whose text is checked by `read` when it is parsed; `read` throws UsageError.
CLI::Option* add_checked(CLI::App& app, const std::string& name, const std::string& value_name,
                         const std::string& description, std::function<void(const std::string&)> read);

template <typename T>
CLI::Option* add_number(CLI::App& app, const std::string& name, T& into, const std::string& description) {
    return add_checked(app, name, "N", description,
                       [&into, name](const std::string& text) { into = number<T>(name, text); });
}
template <typename T>
CLI::Option* add_number(CLI::App& app, const std::string& name, std::optional<T>& into,
                        const std::string& description) {
    return add_checked(app, name, "N", description,
                       [&into, name](const std::string& text) { into = number<T>(name, text); });
}

// Parses `args` (the words after the command's name). False when --help was asked.
// Throws UsageError for anything CLI11 or an option's check refuses.
bool parse(CLI::App& app, std::vector<std::string> args);

// Parses, then runs `body`: the usage on --help goes to `out` (exit 0), a wrong command line
// to `err` with a pointer to --help (exit 2).
int run_command(CLI::App& app, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err, const std::function<int()>& body);

}  // namespace cli
