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

#include "app/cli/CommandLine.h"
#include "game/ads/config/AdConfigApply.h"
#include "game/ads/config/AdConfigDocument.h"
#include "game/ads/config/AdConfigError.h"
#include "game/ads/config/ReaderXMLController.h"
#include "engine/crypto/string_cipher.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"

namespace {

constexpr const char* pass_note =
    "The pass phrase is read from --pass-file FILE or the environment variable "
    "RESCUEBOT_CONFIG_PASS; it is never given on the command line.";

// One instance is shared by all three subcommands, and run requires exactly one of them, so a
// single command fills it. files holds IN and OUT for encrypt and decrypt, but one path for check;
// source is set by check alone.
struct CommandLine {
    std::vector<std::string> files;
    std::optional<std::string> pass_file;
    std::string source;
};

// CLI11 keeps a reference to line.pass_file and writes to it while parsing, so line must outlive
// the parse.
CLI::App* add_command(CLI::App& app, const std::string& name, const std::string& description,
                      CommandLine& line) {
    CLI::App* sub = app.add_subcommand(name, description);
    sub->footer(pass_note);
    sub->add_option("--pass-file", line.pass_file, "read the pass phrase from FILE")->type_name("FILE");
    return sub;
}

// Any other text falls through to Global. The IsMember check on --source lets nothing but the
// three listed names get this far.
XMLType parse_source(const std::string& name) {
    if (name == "local") return XMLType::local;
    if (name == "account") return XMLType::Acount;
    return XMLType::Global;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is not an error: inserting an empty buffer sets the fail bit on text, not on
    // in, so the stream tested here is the input and the result is "".
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return text.str();
}

void write_file(const std::string& path, const std::string& text) {
    // Into a temporary beside the target, then renamed over it: never a torn output file.
    const std::filesystem::path target(path);
    // The suffix is appended to the full name, so out/ads.xml goes through out/ads.xml.tmp.
    // Staying in the target's folder keeps the rename within one file system.
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename. The explicit flush brings out an
        // error in buffered data while it can still stop the target from being replaced.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) ||
            !out.flush())
            throw std::runtime_error("cannot write " + path);
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // Passing ec keeps a failing remove from throwing, so the caller still gets the write
        // error below.
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot write " + path);
    }
}

// --pass-file wins over the environment variable when both are given. Only the file's text loses a
// line end; the variable is taken exactly as it stands.
std::string pass_phrase(const CommandLine& line) {
    std::string pass;
    if (line.pass_file) {
        // The two-character ending has to be tested first, or "key\r\n" would keep its "\r" and be
        // a different phrase. Just one line end goes: "key\n\n" becomes "key\n".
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
    // This also catches a pass file holding nothing but a line end, which is empty after the
    // trimming.
    if (pass.empty()) throw std::runtime_error("the pass phrase is empty");
    return pass;
}

// Errors name the file they are about.
template <typename F>
auto about_file(const std::string& path, F&& f) {
    // Whatever standard exception f throws comes out as a runtime_error, so its original type is
    // lost to callers. read_file is called outside this wrapper because its message already names
    // the path.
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
        // The parsed document is dropped; the call matters for what it throws. It comes before
        // write_file, so a refused input leaves an existing OUT as it was.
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
    const XMLType source = parse_source(line.source);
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
        // insert_or_assign reports true just for a new key, so a field keeps the place of its
        // first setting and the value of its last. Setting a=1, b=2, a=3 prints a = 3, then b = 2.
        if (values.insert_or_assign(field, value).second) order_of_fields.push_back(field);
    };
    // As on this machine (no android package list): every link with a package id is listed.
    apply.rebuild_promotion_lists = [&] { ReaderXMLController::build_promotion_lists(fields); };
    // Both callbacks must be in place before this call, since the printed list is built from what
    // on_set receives.
    apply.apply(document, source);

    out << line.files[0] << ": " << plain.size() << " bytes of XML, "
        << document.elements.size() << " ADDIDs element"
        << (document.elements.size() == 1 ? "" : "s") << ", applied as the " << line.source
        << " source\n";
    for (const std::string& field : order_of_fields)
        out << "  " << field << " = " << values[field] << "\n";
    if (order_of_fields.empty()) out << "  nothing is set\n";
    return 0;
}

}  // namespace

int ConfigTool::run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    CLI::App app("Encrypts, decrypts and checks the ad configuration files.", "rescuebot-config");
    app.footer(pass_note);
    app.require_subcommand(1);
    CommandLine line;
    CLI::App* encrypt_command = add_command(app, "encrypt", "encrypt the XML file IN to OUT", line);
    CLI::App* decrypt_command = add_command(app, "decrypt", "decrypt the file IN to OUT", line);
    // Exactly two values are demanded, which is what lets encrypt and decrypt index files[0] and
    // files[1] without checking the size.
    for (CLI::App* sub : {encrypt_command, decrypt_command})
        sub->add_option("IN OUT", line.files, "the file to read and the file to write")->required()->expected(2);
    CLI::App* check_command =
        add_command(app, "check", "decrypt FILE and show what applying it as a source would set", line);
    check_command->add_option("FILE", line.files, "the encrypted configuration")->required()->expected(1);
    check_command->add_option("--source", line.source, "the source it is applied as")
        ->type_name("local|account|global")
        ->required()
        ->check(CLI::IsMember({"local", "account", "global"}).description(""));

    return cli::run_command(app, {args.begin(), args.end()}, out, err, [&] {
        // Exceptions from a command are turned into status 1 here, inside the body, which keeps
        // them apart from the status 2 that run_command gives a wrong command line.
        try {
            if (encrypt_command->parsed()) return encrypt(line, out);
            if (decrypt_command->parsed()) return decrypt(line, out);
            return check(line, out);
        } catch (const std::exception& e) {
            err << "rescuebot-config: " << e.what() << "\n";
            return 1;
        }
    });
}
