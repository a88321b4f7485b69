/*
 * Reads a script file into Commands and offers the word and number helpers that checks and actions
 * share. read_script vets the file and passes its bytes to parse_script, which vets each line as
 * text and splits it into verb, arguments and raw rest. Whether a verb exists or its arguments fit
 * is left to the caller. Each refusal is a ScriptError carrying the line, or 0 for the file as a
 * whole.
 */
#include "app/runner/Script.h"

#include <cerrno>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/crypto/string_cipher.h"
#include "engine/data/format_error.h"

namespace runner {

// There is no quoting: any run of white space separates words.
std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// For "a  b c" and n = 1 the scan ends after "a", skips both spaces and returns "b c" with its
// inner spacing intact. Fewer words than n, or nothing after them, gives an empty string.
std::string after_words(const std::string& text, size_t n) {
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = text.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = text.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : text.substr(pos);
}

namespace {

// Messages quote a script's words, so a line must be text: no control bytes, valid UTF-8.
void check_text(const std::string& line, int number) {
    // The cast matters where char is signed: bytes of 0x80 and up, found in all non-ASCII UTF-8,
    // would be negative and pass for control bytes.
    for (const char ch : line)
        if ((static_cast<unsigned char>(ch) < 0x20 && ch != '\t') || ch == 0x7f)
            throw ScriptError(number, "not a text script: it holds control bytes");
    try {
        engine::StringCipher::check_utf8(line);
    } catch (const engine::FormatError&) {
        throw ScriptError(number, "not a text script: it is not UTF-8");
    }
}

constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

}  // namespace

ScriptError::ScriptError(int line, const std::string& what)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + what : what), line_(line) {}

std::vector<Command> parse_script(const std::string& source) {
    std::vector<Command> out;
    std::istringstream in(source);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before any line is skipped, so blank lines and comments keep the numbers in step
        // with a text editor.
        ++number;
        // Must come before check_text, which would refuse the carriage return of a CRLF file as a
        // control byte.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        check_text(line, number);
        // Only a whole line is a comment: "#icon" is a value a condition may compare with.
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '#') continue;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        auto words = split_words(line);
        if (words.empty()) continue;
        Command c;
        c.line = number;
        c.verb = words[0];
        c.args.assign(words.begin() + 1, words.end());
        // `args` loses the original spacing, so commands whose value may hold spaces read `rest`
        // instead.
        c.rest = after_words(line, 1);
        c.text = line.substr(line.find_first_not_of(" \t"));
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Command> read_script(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec) throw ScriptError(0, "cannot read " + name + ": " + ec.message());
    if (std::filesystem::is_directory(status)) throw ScriptError(0, "cannot read " + name + ": it is a folder, not a script");
    // Pipes and devices are refused because they have no size to test and reading one might never
    // end.
    if (!std::filesystem::is_regular_file(status)) throw ScriptError(0, "cannot read " + name + ": not a regular file");
    // A file of exactly 1 MiB passes. If the size cannot be read, file_size returns the largest
    // possible value, so that file is refused too.
    if (std::filesystem::file_size(file, ec) > kMaxScriptBytes)
        throw ScriptError(0, "cannot read " + name + ": larger than 1 MiB, not a script");
    // Binary mode hands over the bytes unchanged; the parser deals with line endings.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(0, "cannot read " + name + ": " + std::strerror(errno));
    std::stringstream buf;
    buf << in.rdbuf();
    if (in.bad()) throw ScriptError(0, "cannot read " + name + ": " + std::strerror(errno));
    return parse_script(buf.str());
}

// Both bounds are inclusive, so min equal to max demands an exact count. Call it before indexing
// args.
void require_args(const Command& c, size_t min, size_t max) {
    if (c.args.size() < min)
        throw ScriptError(c.line, "'" + c.verb + "' needs " + std::to_string(min) +
                                      " argument" + (min == 1 ? "" : "s"));
    if (c.args.size() > max)
        throw ScriptError(c.line, "'" + c.verb + "' takes at most " + std::to_string(max) +
                                      " argument" + (max == 1 ? "" : "s"));
}

double number_arg(const Command& c, size_t index) {
    if (index >= c.args.size()) throw ScriptError(c.line, "'" + c.verb + "' needs a number");
    const std::string& s = c.args[index];
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up, so "1.5x" fails. "inf" and "nan" do parse and are refused by
    // the last test, so callers get a finite value.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        throw ScriptError(c.line, "'" + s + "' is not a number");
    return v;
}

int int_arg(const Command& c, size_t index) {
    if (index >= c.args.size()) throw ScriptError(c.line, "'" + c.verb + "' needs an integer");
    const std::string& s = c.args[index];
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "2.5" fails because parsing stops at the dot, and 3000000000 because it does not fit an int.
    if (ec != std::errc() || end != s.data() + s.size())
        throw ScriptError(c.line, "'" + s + "' is not a 32-bit integer");
    return v;
}

}  // namespace runner
