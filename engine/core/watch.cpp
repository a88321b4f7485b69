/*
 * Lets values be read as text by name through a table of getters. A getter runs at each read, so
 * the text is current, and it may return nothing when it has no value to give.
 */
#include "engine/core/watch.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace engine {
namespace {

std::map<std::string, WatchGetter>& table() {
    static std::map<std::string, WatchGetter> t;
    return t;
}

}  // namespace

void watch_value(std::string name, WatchGetter getter) { table()[std::move(name)] = std::move(getter); }

void watch_list(std::string name,
                std::function<std::optional<std::vector<std::string>>()> getter) {
    // One list makes two entries, the joined text and "<name>.size", each with its own copy of the
    // getter. The name is moved only in the second, after its last other use.
    table()[name + ".size"] = [getter]() -> std::optional<std::string> {
        auto v = getter();
        if (!v) return std::nullopt;
        return std::to_string(v->size());
    };
    table()[std::move(name)] = [getter]() -> std::optional<std::string> {
        auto v = getter();
        if (!v) return std::nullopt;
        return watch_text(*v);
    };
}

std::optional<std::string> read_watched(const std::string& name) {
    auto it = table().find(name);
    // An unknown name and a getter without a value both read as nullopt; is_watched() tells them
    // apart.
    if (it == table().end()) return std::nullopt;
    return it->second();
}

bool is_watched(const std::string& name) { return table().count(name) > 0; }

std::vector<std::string> watched_names() {
    std::vector<std::string> out;
    for (auto& [name, getter] : table()) out.push_back(name);
    return out;
}

std::string watch_text(bool v) { return v ? "true" : "false"; }
std::string watch_text(int v) { return std::to_string(v); }
std::string watch_text(double v) {
    // Whole numbers print without a fraction, 3.0 as "3", while 2.5 stays "2.5". The limit keeps
    // the cast within long long.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
std::string watch_text(const std::string& v) { return v; }
std::string watch_text(const std::vector<std::string>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i];
    return out;
}

}  // namespace engine
