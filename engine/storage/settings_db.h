// The SQLite file behind the stored settings: one row per key in "settings.db" in the data
// folder. Each write is its own transaction with a full sync, so it survives a killed process
// and a power cut once the call returns. A file that is not a healthy database is moved aside
// (never overwritten) and a fresh one is started.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<std::int32_t, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The settings cannot be opened or written: the message names the file and the reason.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsDb {
public:
    static constexpr std::string_view file_name = "settings.db";

    // Creates the folder when missing. Throws StorageError when the folder or the file cannot
    // be made writable.
    explicit SettingsDb(const std::filesystem::path& dir);
    ~SettingsDb();
    SettingsDb(const SettingsDb&) = delete;
    SettingsDb& operator=(const SettingsDb&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file found at opening was moved to; empty when the file was sound.
    const std::string& kept_aside() const { return kept_aside_; }

    // Every stored value. Values of a type the game never writes read as absent.
    PrefValues load() const;

    // Durable when it returns; throws StorageError otherwise.
    void write(std::string_view key, const PrefValue& value);

private:
    void connect();
    void disconnect();
    void move_damaged_file_aside(const std::string& reason);

    std::filesystem::path file_;
    std::string kept_aside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

} // namespace engine
