/*
 * Takes a CLI11 command line from raw words to an exit code. run_command hands the words to parse,
 * which returns false for a help request and throws UsageError for a parse error. Help goes to out
 * with code 0 and a usage error to err with code 2; otherwise the body runs and its result is the
 * exit code.
 */
#include "app/cli/CommandLine.h"

#include <algorithm>
#include <utility>

namespace cli {

CLI::Option* add_checked(CLI::App& app, const std::string& name, const std::string& value_name,
                         const std::string& description, std::function<void(const std::string&)> read) {
    return app.add_option_function<std::string>(name, std::move(read), description)->type_name(value_name);
}

namespace {

// The subcommand chain that was chosen: "rescuebot run".
std::string chosen_name(const CLI::App& app) {
    std::string name = app.get_name();
    // Follows the first chosen subcommand at each level.
    for (const CLI::App* sub = &app; !sub->get_subcommands().empty();) {
        sub = sub->get_subcommands().front();
        name += " " + sub->get_name();
    }
    return name;
}

}  // namespace

bool parse(CLI::App& app, std::vector<std::string> args) {
    // CLI11 would call a misspelt command an unexpected argument.
    const auto any = [](const CLI::App*) { return true; };
    if (!std::as_const(app).get_subcommands(any).empty() && !args.empty() && !args[0].starts_with("-")) {
        try {
            // Called only for its throw; a first word starting with a dash is left to the parser.
            app.get_subcommand(args[0]);
        } catch (const CLI::OptionNotFound&) {
            throw UsageError("unknown command '" + args[0] + "'");
        }
    }
    // CLI11 takes the words last first.
    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        // A help request is itself a ParseError in CLI11, so it must be caught first.
        return false;
    } catch (const CLI::ParseError& e) {
        throw UsageError(e.what());
    }
    return true;
}

int run_command(CLI::App& app, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err, const std::function<int()>& body) {
    try {
        if (!parse(app, args)) {
            out << app.help();
            return 0;
        }
    } catch (const UsageError& e) {
        const std::string name = chosen_name(app);
        err << name << ": " << e.what() << "\n";
        if (args.empty())
            err << app.help();
        else
            err << "see: " << name << " --help\n";
        return 2;
    }
    return body();
}

}  // namespace cli
