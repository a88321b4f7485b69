// The process-wide stored settings: a cache of every value in front of the settings database.
#include "engine/storage/prefs.h"

#include "engine/core/log.h"
#include "engine/platform/listener_list.h"
#include "engine/platform/paths.h"

#include <memory>
#include <set>

namespace engine::prefs {
namespace {

// A null db means closed. While open, values mirrors the database, so reads are answered from
// memory.
struct Store {
    std::unique_ptr<SettingsDb> db;
    std::filesystem::path dir;
    PrefValues values;
    ListenerList<std::string_view, const PrefValue&> listeners;
    std::map<std::string, IntRange, std::less<>> ranges;
    std::set<std::string, std::less<>> reported;  // keys whose bad value was logged
};

Store& store() {
    static Store s;
    return s;
}

Store& opened() {
    // A data path changed since the last open makes the next access switch to the database in the
    // new folder. open() gets a copy because it sets that same path while still using its
    // argument.
    Store& s = store();
    if (!s.db || s.dir.native() != persistent_data_path().native())
        open(std::filesystem::path(persistent_data_path()));
    return s;
}

// Null means either a missing key or a value of the other type. The pointer leads into the cache,
// so it must not be kept across a write or a close.
template <typename T> const T* find(std::string_view key) {
    const Store& s = opened();
    const auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void store_value(std::string_view key, PrefValue value) {
    Store& s = opened();
    const auto it = s.values.find(key);
    // An unchanged value is already on disk; the listeners still hear of the write.
    if (it == s.values.end() || it->second != value) {
        // The database comes first: if the write throws, the cache keeps the old value, and
        // setting the same value again is not mistaken for an unchanged one.
        s.db->write(key, value);
        s.values.insert_or_assign(std::string(key), value);
    }
    // Told last, so a listener that reads the key back gets the new value.
    s.listeners.notify(key, value);
}

} // namespace

void open(const std::filesystem::path& dir) {
    Store& s = store();
    close();
    set_persistent_data_path(dir);
    auto db = std::make_unique<SettingsDb>(dir);
    s.values = db->load();
    // Handed to the store only after loading, so an exception on the way leaves the store closed
    // rather than open with no values.
    s.db = std::move(db);
    s.dir = dir;
}

void close() {
    Store& s = store();
    // Listeners, ranges and the reported keys stay, so they carry over to the next open().
    s.db.reset();
    s.values.clear();
}

bool is_open() {
    return store().db != nullptr;
}

std::string damaged_file_kept_aside() {
    const Store& s = store();
    return s.db ? s.db->kept_aside() : std::string();
}

// A missing key gives the caller's default, even when the key has a range. With a range of 0 to 3
// and a fallback of 1, a stored 7 or a stored text reads as 1; without a range, a text reads as
// the default. The stored value itself is left alone.
int get_int(std::string_view key, int default_value) {
    Store& s = opened();
    const auto stored = s.values.find(key);
    if (stored == s.values.end()) return default_value;
    const std::int32_t* value = std::get_if<std::int32_t>(&stored->second);
    const auto range = s.ranges.find(key);
    if (range == s.ranges.end()) return value ? *value : default_value;
    const IntRange& r = range->second;
    if (value && *value >= r.min && *value <= r.max) return *value;
    // The insertion succeeds only the first time, so a bad value read every frame is logged once
    // per key.
    if (s.reported.emplace(key).second) {
        const std::string found = value ? std::to_string(*value) : "the text \"" + std::get<std::string>(stored->second) + "\"";
        debug_log("stored \"" + std::string(key) + "\" holds " + found + ", outside " + std::to_string(r.min) + " to " +
                  std::to_string(r.max) + ": read as " + std::to_string(r.fallback));
    }
    return r.fallback;
}

void set_int_ranges(std::map<std::string, IntRange, std::less<>> ranges) {
    store().ranges = std::move(ranges);
    // Under new ranges a key may be bad for another reason, so it may be logged again.
    store().reported.clear();
}

void set_int(std::string_view key, int value) {
    store_value(key, std::int32_t{value});
}

std::string get_string(std::string_view key, std::string_view default_value) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(default_value);
}

void set_string(std::string_view key, std::string_view value) {
    store_value(key, std::string(value));
}

bool has_key(std::string_view key) {
    return opened().values.contains(key);
}

int add_write_listener(WriteListener listener) {
    return store().listeners.add(std::move(listener));
}
void remove_write_listener(int id) {
    store().listeners.remove(id);
}

void reset() {
    close();
    // Clearing keeps the list's id counter, so an id from before the reset does not match a
    // listener added later.
    store().listeners.clear();
    store().reported.clear();
}

} // namespace engine::prefs
