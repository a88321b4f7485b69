/*
 * Writes run events to a JSON Lines file, stamping each with the current world's clock, or with
 * zeros while no world exists, and flushing after every line so that earlier events survive a
 * crash of the process.
 */
#include "app/runner/Trace.h"

#include <stdexcept>

#include "engine/core/world.h"

namespace runner {

Trace::Trace(const std::string& file) : out_(file, std::ios::trunc) {
    if (!out_) throw std::runtime_error("cannot write the trace file " + file);
}

void Trace::write(const std::string& kind, nlohmann::ordered_json fields) {
    // A default-constructed Trace has no file, so callers can write unconditionally and get a
    // no-op.
    if (!out_.is_open()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    if (engine::World::has_current()) {
        const engine::Time& t = engine::time();
        line["t"] = t.time;
        line["rt"] = t.unscaled_time;
        line["f"] = t.frame_count;
    } else {
        line["t"] = 0;
        line["rt"] = 0;
        line["f"] = 0;
    }
    line["k"] = kind;
    // Assignment replaces an existing key, so a field named t, rt, f or k would overwrite the
    // stamp.
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Replace invalid UTF-8 instead of failing: log lines may carry any bytes.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace runner
