// Fuzzes the runner's script reader: any bytes either parse into commands whose words are
// text or are refused with a ScriptError naming a line; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    try {
        for (const runner::Command& c : runner::parse_script(source)) {
            if (c.line < 1 || c.verb.empty()) __builtin_trap();
            for (const char ch : c.text)
                if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') __builtin_trap();
            for (size_t i = 0; i < c.args.size(); ++i) {
                try {
                    runner::number_arg(c, i);
                } catch (const runner::ScriptError&) {
                }
            }
        }
    } catch (const runner::ScriptError& e) {
        if (e.line() < 1) __builtin_trap();
    }
    return 0;
}
