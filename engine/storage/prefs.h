// The stored settings the game keeps between runs: integer and string values by key, in the
// persistent data folder. Reads come from memory; every write goes through to disk before the
// call returns. An unwritten integer reads 0 and an unwritten string "". A key holds one value:
// reading it as the other type gives the default.
//
// Main thread only. The store opens itself in persistent_data_path() on first use and reopens
// when that folder changes.
#pragma once

#include "engine/storage/settings_db.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::prefs {

// Opens the settings of `dir` and makes it the run's persistent data folder. Throws
// StorageError (with a message fit to print) when the folder cannot be written.
void open(const std::filesystem::path& dir);
// Closes the database; the next access opens it again.
void close();
bool is_open();
// Where the open store's settings file was kept aside because it was damaged; empty when it
// was sound. The game tells the player, so the lost progress can be looked into.
std::string damaged_file_kept_aside();

int get_int(std::string_view key, int default_value = 0);
void set_int(std::string_view key, int value);
std::string get_string(std::string_view key, std::string_view default_value = "");
void set_string(std::string_view key, std::string_view value);
bool has_key(std::string_view key);

// What a stored integer may hold. A stored value outside it, or text where a number belongs
// (a hand-edited save), reads as `fallback`, with one log line per key; a key never
// written still reads the caller's default.
struct IntRange {
    int min;
    int max;
    int fallback = 0;
};
// The keys to check on every read; replaces any earlier table.
void set_int_ranges(std::map<std::string, IntRange, std::less<>> ranges);

// Called after each write is stored, with the key and the value written.
using WriteListener = std::function<void(std::string_view key, const PrefValue& value)>;
int add_write_listener(WriteListener listener);
void remove_write_listener(int id);

// Closes the database and drops the listeners; what is on disk stays.
void reset();

} // namespace engine::prefs
