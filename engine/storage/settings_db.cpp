// SQLite behind the stored settings. The schema is one table of key and value; the value column
// keeps SQLite's own type (INTEGER or TEXT) so a reader knows which kind was written.
#include "engine/storage/settings_db.h"

#include "engine/core/log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <random>
#include <thread>

namespace engine {
namespace {

// The file exists but is not a usable database; the only case in which it is moved aside.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Other processes on the same data folder hold its lock one write at a time; a write waits
// for them with backoff, up to this long in all, before it is reported as failed.
constexpr auto kBusyLimit = std::chrono::seconds(20);

bool is_busy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs `step` until it returns something other than busy or the time is up; returns its last code.
template <typename F>
int with_backoff(F&& step) {
    const auto deadline = std::chrono::steady_clock::now() + kBusyLimit;
    auto pause = std::chrono::milliseconds(2);
    std::minstd_rand jitter(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (;;) {
        const int rc = step();
        if (!is_busy(rc) || std::chrono::steady_clock::now() + pause > deadline) return rc;
        std::this_thread::sleep_for(pause + std::chrono::milliseconds(jitter() % (pause.count() + 1)));
        pause = std::min(pause * 2, std::chrono::milliseconds(200));
    }
}

bool is_damage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(const std::filesystem::path& file) {
    return "stored settings " + file.string();
}

[[noreturn]] void fail(int rc, const std::string& message, const std::filesystem::path& file) {
    if (is_damage(rc)) throw DamagedFile(message);
    throw StorageError(describe(file) + ": " + message);
}

using RowCallback = int (*)(void*, int, char**, char**);

// Runs `sql` with retries while the file is busy; `rows` (collected by `on_row`) starts afresh
// on each try. Returns SQLite's code and, when it is not SQLITE_OK, the reason in `message`.
int exec_rows(sqlite3* db, const char* sql, RowCallback on_row, std::string* rows, std::string& message) {
    char* error = nullptr;
    const int rc = with_backoff([&] {
        sqlite3_free(error);
        error = nullptr;
        if (rows) rows->clear();
        return sqlite3_exec(db, sql, on_row, rows, &error);
    });
    if (rc != SQLITE_OK) message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return rc;
}

void exec(sqlite3* db, const char* sql, const std::filesystem::path& file) {
    std::string message;
    if (const int rc = exec_rows(db, sql, nullptr, nullptr, message); rc != SQLITE_OK) fail(rc, message, file);
}

// PRAGMA quick_check reads every page; its one row is "ok" when the file is sound.
void check_integrity(sqlite3* db, const std::filesystem::path& file) {
    std::string verdict;
    auto first_row = [](void* out, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (text.empty() && values[0]) text = values[0];
        return 0;
    };
    std::string message;
    if (const int rc = exec_rows(db, "PRAGMA quick_check", first_row, &verdict, message); rc != SQLITE_OK)
        fail(rc, message, file);
    if (verdict != "ok") throw DamagedFile(verdict);
}

// A database of someone else's (other tables, or a prefs table of other columns) is no settings
// file of ours: it is kept aside like a damaged one rather than blocking every start.
void check_schema(sqlite3* db) {
    std::string found;
    auto rows = [](void* out, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        text += std::string(values[0] ? values[0] : "") + ";";
        return 0;
    };
    std::string message;
    const int rc = exec_rows(db,
                             "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' "
                             "UNION ALL SELECT 'column ' || name || ' ' || pk FROM pragma_table_info('prefs')",
                             rows, &found, message);
    if (rc != SQLITE_OK) return;  // the statements that follow report it
    const bool empty = found.empty();
    const bool ours = found == "table prefs;column key 1;column value 0;";
    if (!empty && !ours) throw DamagedFile("not a settings database: it holds " + found);
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* db, const char* sql, const std::filesystem::path& file) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw StorageError(describe(file) + ": " + sqlite3_errmsg(db));
    return Statement(statement, &sqlite3_finalize);
}

std::string utc_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// SQLite's companion files travel with the main file: a stale log left beside a fresh
// database would be replayed into it.
constexpr const char* companion_suffixes[] = {"", "-wal", "-shm", "-journal"};

bool any_exists(const std::string& base) {
    for (const char* suffix : companion_suffixes)
        if (std::filesystem::exists(std::filesystem::symlink_status(base + suffix))) return true;
    return false;
}

} // namespace

SettingsDb::SettingsDb(const std::filesystem::path& dir) : file_(dir / file_name) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw StorageError("stored settings: cannot create the data folder " + dir.string() + ": " +
                           ec.message());
    std::string damage;
    try {
        connect();
        return;
    } catch (const DamagedFile& damaged) {
        damage = damaged.what();
    }
    move_damaged_file_aside(damage);
    try {
        connect();
    } catch (const DamagedFile& damaged) {
        throw StorageError(describe(file_) + ": a fresh database is damaged: " + damaged.what());
    }
}

SettingsDb::~SettingsDb() {
    disconnect();
}

void SettingsDb::connect() {
    // A link would have every write land wherever it points.
    for (const char* suffix : companion_suffixes)
        if (std::filesystem::is_symlink(file_.string() + suffix))
            throw DamagedFile(file_.filename().string() + suffix + " is a symbolic link");
    // Checked before SQLite opens it: opening a file it cannot write leaves a -shm beside it
    // that later starts cannot use either.
    const bool exists = std::filesystem::exists(file_);
    if (::access(exists ? file_.c_str() : file_.parent_path().c_str(), W_OK) != 0)
        throw StorageError(describe(file_) + ": " + (exists ? "the file" : "the data folder") +
                           " is not writable: " + std::strerror(errno));
    const int rc = sqlite3_open_v2(file_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw StorageError(describe(file_) + ": cannot open: " +
                               (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        sqlite3_extended_result_codes(db_, 1);
        // A second process on the same folder holds the lock only for one write; SQLite's own
        // wait covers the common case, with_backoff the rest.
        sqlite3_busy_timeout(db_, 250);
        check_integrity(db_, file_);
        check_schema(db_);
        if (sqlite3_db_readonly(db_, "main") == 1)
            throw StorageError(describe(file_) + ": the file is read-only");
        exec(db_, "PRAGMA journal_mode=WAL", file_);
        exec(db_, "PRAGMA synchronous=FULL", file_);
        exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)", file_);
        // Take the write lock once, so a folder we cannot write to fails here and not at the
        // first setting the game stores.
        exec(db_, "BEGIN IMMEDIATE; COMMIT", file_);
        const int prepared =
            sqlite3_prepare_v2(db_,
                               "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                               -1, &upsert_, nullptr);
        if (prepared != SQLITE_OK) fail(prepared, sqlite3_errmsg(db_), file_);
    } catch (...) {
        disconnect();
        throw;
    }
}

void SettingsDb::disconnect() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SettingsDb::move_damaged_file_aside(const std::string& reason) {
    const std::string base = file_.string() + ".damaged-" + utc_stamp();
    std::string aside = base;
    for (int n = 2; any_exists(aside); ++n)
        aside = base + "-" + std::to_string(n);
    for (const char* suffix : companion_suffixes) {
        const std::filesystem::path from = file_.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from))) continue;
        std::error_code ec;
        std::filesystem::rename(from, aside + suffix, ec);
        if (ec)
            throw StorageError(describe(file_) + " is damaged (" + reason +
                               ") and cannot be moved aside: " + ec.message());
    }
    kept_aside_ = aside;
    error_log(describe(file_) + " is damaged (" + reason + "): moved it to " + aside +
              " and started from fresh settings");
}

PrefValues SettingsDb::load() const {
    Statement select = prepare(db_, "SELECT key, value FROM prefs", file_);
    PrefValues values;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (!key) continue;
        switch (sqlite3_column_type(select.get(), 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max())
                values.emplace(key, static_cast<std::int32_t>(number));
            break;
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            values.emplace(key, std::string(text, sqlite3_column_bytes(select.get(), 1)));
            break;
        }
        default:
            break;
        }
    }
    if (rc != SQLITE_DONE)
        throw StorageError(describe(file_) + ": cannot read: " + sqlite3_errmsg(db_));
    return values;
}

void SettingsDb::write(std::string_view key, const PrefValue& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* number = std::get_if<std::int32_t>(&value))
        sqlite3_bind_int(upsert_, 2, *number);
    else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    const int rc = with_backoff([&] {
        const int step = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        return step;
    });
    sqlite3_clear_bindings(upsert_);
    if (is_busy(rc))
        throw StorageError(describe(file_) + ": cannot store \"" + std::string(key) +
                           "\": another process kept the data folder locked for more than " +
                           std::to_string(kBusyLimit.count()) + " s");
    if (rc != SQLITE_DONE)
        throw StorageError(describe(file_) + ": cannot store \"" + std::string(key) +
                           "\": " + sqlite3_errmsg(db_));
}

} // namespace engine
