// The run's trace: JSON Lines, one happening a line with game time t, real time rt, frame f
// and kind k, plus the fields of that kind.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace runner {

class Trace {
public:
    Trace() = default;
    explicit Trace(const std::string& file);
    bool is_open() const { return out_.is_open(); }
    // Adds t, rt, f and k to `fields` and writes the line.
    void write(const std::string& kind, nlohmann::ordered_json fields);

private:
    std::ofstream out_;
};

}  // namespace runner
