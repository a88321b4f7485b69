// Parses the play command line.
#include "app/play/PlayOptions.h"

#include <cmath>
#include <stdexcept>

namespace play {
namespace {

double seconds_of(const std::string& text) {
    size_t used = 0;
    const double v = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(v) || v < 0) throw std::invalid_argument("--after takes seconds >= 0");
    return v;
}

void size_of(const std::string& text, PlayOptions& o) {
    const size_t x = text.find('x');
    size_t wu = 0, hu = 0;
    try {
        if (x == std::string::npos) throw std::invalid_argument("");
        const std::string w = text.substr(0, x), h = text.substr(x + 1);
        o.width = std::stoi(w, &wu);
        o.height = std::stoi(h, &hu);
        if (wu != w.size() || hu != h.size()) throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw std::invalid_argument("--size is WIDTHxHEIGHT, e.g. 1280x720");
    }
    if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
        throw std::invalid_argument("--size must be between 64x64 and 8192x8192");
}

}  // namespace

PlayOptions parse_play_options(int argc, char** argv) {
    PlayOptions o;
    bool have_after = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        } else if (a == "--scene") {
            o.scene = value();
        } else if (a == "--data") {
            o.data = value();
        } else if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--after") {
            try {
                o.after = seconds_of(value());
            } catch (const std::logic_error&) {
                throw std::invalid_argument("--after takes seconds >= 0");
            }
            have_after = true;
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--size") {
            size_of(value(), o);
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    if (have_after && !o.screenshot) throw std::invalid_argument("--after goes with --screenshot");
    if (o.script && o.scene) throw std::invalid_argument("--scene goes without --script (the script names its scene)");
    return o;
}

}  // namespace play
