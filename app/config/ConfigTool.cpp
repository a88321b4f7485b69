// The configuration tool's commands. Files are read whole and written only after the whole
// result is ready, so a failure never leaves half an output behind.
#include "app/config/ConfigTool.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "game/ads/config/AdConfigApply.h"
#include "game/ads/config/AdConfigDocument.h"
#include "game/ads/config/AdConfigError.h"
#include "game/ads/config/ReaderXMLController.h"
#include "engine/crypto/string_cipher.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"

namespace {

constexpr const char* usage =
    "usage: rescuebot-config encrypt [--pass-file FILE] IN OUT\n"
    "       rescuebot-config decrypt [--pass-file FILE] IN OUT\n"
    "       rescuebot-config check FILE --source local|account|global [--pass-file FILE]\n"
    "The pass phrase is read from --pass-file or the environment variable "
    "RESCUEBOT_CONFIG_PASS.\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::string command;
    std::vector<std::string> files;
    std::optional<std::string> pass_file;
    std::optional<std::string> source;
};

CommandLine parse_command_line(std::span<const std::string> args) {
    if (args.empty()) throw UsageError("no command given");
    CommandLine line;
    line.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::optional<std::string>& into) {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            if (into) throw UsageError(a + " given twice");
            into = args[++i];
        };
        if (a == "--pass-file")
            value(line.pass_file);
        else if (a == "--source")
            value(line.source);
        else if (a.size() > 1 && a.starts_with("-"))
            throw UsageError("unknown option " + a);
        else
            line.files.push_back(a);
    }
    const bool is_check = line.command == "check";
    if (!is_check && line.command != "encrypt" && line.command != "decrypt")
        throw UsageError("unknown command \"" + line.command + "\"");
    if (line.files.size() != (is_check ? 1u : 2u))
        throw UsageError(line.command + " takes " + (is_check ? "one file" : "IN and OUT"));
    if (is_check != line.source.has_value())
        throw UsageError(is_check ? "check needs --source local|account|global"
                                  : "--source belongs to check");
    return line;
}

XMLType parse_source(const std::string& name) {
    if (name == "local") return XMLType::local;
    if (name == "account") return XMLType::Acount;
    if (name == "global") return XMLType::Global;
    throw UsageError("--source must be local, account or global, not \"" + name + "\"");
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return text.str();
}

void write_file(const std::string& path, const std::string& text) {
    // Into a temporary beside the target, then renamed over it: never a torn output file.
    const std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) ||
            !out.flush())
            throw std::runtime_error("cannot write " + path);
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot write " + path);
    }
}

std::string pass_phrase(const CommandLine& line) {
    std::string pass;
    if (line.pass_file) {
        pass = read_file(*line.pass_file);
        // One line end closing the file is not part of the phrase.
        if (pass.ends_with("\r\n"))
            pass.resize(pass.size() - 2);
        else if (pass.ends_with('\n'))
            pass.pop_back();
    } else if (const char* env = std::getenv("RESCUEBOT_CONFIG_PASS")) {
        pass = env;
    } else {
        throw std::runtime_error("no pass phrase: give --pass-file FILE or set "
                                 "RESCUEBOT_CONFIG_PASS");
    }
    if (pass.empty()) throw std::runtime_error("the pass phrase is empty");
    return pass;
}

// Errors name the file they are about.
template <typename F>
auto about_file(const std::string& path, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

std::string decrypt_file(const std::string& path, const std::string& pass) {
    const std::string text = read_file(path);
    return about_file(path, [&] { return engine::StringCipher::Decrypt(text, pass); });
}

int encrypt(const CommandLine& line, std::ostream& out) {
    const std::string pass = pass_phrase(line);
    const std::string plain = read_file(line.files[0]);
    about_file(line.files[0], [&] {
        // Refuse what the game could not read back.
        engine::StringCipher::check_utf8(plain);
        AdConfigDocument::parse(plain);
    });
    write_file(line.files[1], engine::StringCipher::Encrypt(plain, pass));
    out << "encrypted " << line.files[0] << " to " << line.files[1] << "\n";
    return 0;
}

int decrypt(const CommandLine& line, std::ostream& out) {
    const std::string plain = decrypt_file(line.files[0], pass_phrase(line));
    write_file(line.files[1], plain);
    out << "decrypted " << line.files[0] << " to " << line.files[1] << "\n";
    return 0;
}

int check(const CommandLine& line, std::ostream& out) {
    const XMLType source = parse_source(*line.source);
    const std::string plain = decrypt_file(line.files[0], pass_phrase(line));
    const AdConfigDocument document =
        about_file(line.files[0], [&] { return AdConfigDocument::parse(plain); });

    // Applied to a store as a fresh process holds it; the tool's process is its own.
    AdIDs::reset();
    ReaderXMLFields fields;
    AdOrderHandler orders;
    AdConfigApply apply(fields, orders, BuildSettings::get());
    std::vector<std::string> order_of_fields;
    std::map<std::string, std::string> values;
    apply.on_set = [&](const std::string& field, const std::string& value) {
        if (values.insert_or_assign(field, value).second) order_of_fields.push_back(field);
    };
    // As on this machine (no android package list): every link with a package id is listed.
    apply.rebuild_promotion_lists = [&] { ReaderXMLController::build_promotion_lists(fields); };
    apply.apply(document, source);

    out << line.files[0] << ": " << plain.size() << " bytes of XML, "
        << document.elements.size() << " ADDIDs element"
        << (document.elements.size() == 1 ? "" : "s") << ", applied as the " << *line.source
        << " source\n";
    for (const std::string& field : order_of_fields)
        out << "  " << field << " = " << values[field] << "\n";
    if (order_of_fields.empty()) out << "  nothing is set\n";
    return 0;
}

}  // namespace

int ConfigTool::run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        const CommandLine line = parse_command_line(args);
        if (line.command == "encrypt") return encrypt(line, out);
        if (line.command == "decrypt") return decrypt(line, out);
        return check(line, out);
    } catch (const UsageError& e) {
        err << "rescuebot-config: " << e.what() << "\n" << usage;
        return 2;
    } catch (const std::exception& e) {
        err << "rescuebot-config: " << e.what() << "\n";
        return 1;
    }
}
