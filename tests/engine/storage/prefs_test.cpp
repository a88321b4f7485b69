// Stored settings: defaults, round trips through the file, durability against a killed process,
// damaged files and unusable folders.
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/storage/prefs.h"
#include "engine/storage/scratch_prefs.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <poll.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace prefs = engine::prefs;

// Checks the settings store against real files in scratch folders. Most tests write through prefs,
// close or reset it, and open the folder again, so that what they read must come from disk. The
// store is one connection shared by the whole process, so tests that fork or put another file in
// its place let go of it first. The helpers read and write raw bytes, list the copies that were
// moved aside, build unusable databases and run code in a child with fewer rights.
std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on. Earlier content is replaced.
void write_file(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::filesystem::path> damaged_copies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // A copy's -wal and -shm companions carry its name too. Leaving them out makes one damaged
        // file count as one.
        if (name.starts_with("settings.db.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

class PrefsTest : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so lines logged while building them are dropped
    // here.
    void SetUp() override { engine::clear_log(); }

    ScratchPrefs scratch;
    // Refers into scratch and must stay declared after it, since members are initialised in that
    // order.
    const ScratchFolder& folder = scratch.folder();
};

TEST_F(PrefsTest, UnwrittenKeysReadTheirDefaults) {
    EXPECT_EQ(prefs::get_int("Coins"), 0);
    EXPECT_EQ(prefs::get_int("Coins", 7), 7);
    EXPECT_EQ(prefs::get_string("Mode_Name"), "");
    EXPECT_EQ(prefs::get_string("Mode_Name", "City"), "City");
    EXPECT_FALSE(prefs::has_key("quality_check"));
    // The file is there although nothing was written: opening the store creates it.
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.db"));
}

TEST_F(PrefsTest, ValuesComeBackAfterReopening) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"one", 1}, {"negative", -1800}, {"min", INT_MIN}, {"max", INT_MAX}};
    // The last text is given its length, because a string made from the bare literal would end at
    // the zero byte and hold only "a". The quoted one must come back as plain text and not act as
    // SQL.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"spaces", " City mode "},
        {"unicode", "Dschungel \xc3\xbc \xe2\x9c\x93"},
        {"quote", "it's \"quoted\"; DROP TABLE prefs; --"},
        {"nul", std::string("a\0b", 3)}};
    for (const auto& [key, value] : ints)
        prefs::set_int(key, value);
    for (const auto& [key, value] : texts)
        prefs::set_string(key, value);

    prefs::close();
    prefs::open(folder.path());

    for (const auto& [key, value] : ints)
        EXPECT_EQ(prefs::get_int(key), value) << key;
    for (const auto& [key, value] : texts)
        EXPECT_EQ(prefs::get_string(key), value) << key;
    // An empty text reads the same as a missing key, so only has_key() tells that it was stored.
    EXPECT_TRUE(prefs::has_key("empty"));
}

TEST_F(PrefsTest, AKeyHoldsTheLastWrittenValueOnly) {
    prefs::set_int("Mode", 2);
    prefs::set_int("Mode", 3);
    EXPECT_EQ(prefs::get_int("Mode"), 3);

    prefs::set_string("Mode", "Jungle");
    // The text replaced the number under the same key, so an integer read gives the caller's
    // default and not the old 3.
    EXPECT_EQ(prefs::get_int("Mode", -1), -1);
    EXPECT_EQ(prefs::get_string("Mode"), "Jungle");

    prefs::close();
    prefs::open(folder.path());
    EXPECT_EQ(prefs::get_string("Mode"), "Jungle");
    EXPECT_EQ(prefs::get_int("Mode"), 0);
}

// A child writes ever larger values and reports each write that has returned; it is killed at
// some point in the middle. Every reported write must be on disk.
TEST_F(PrefsTest, AWriteThatReturnedSurvivesAKilledProcess) {
    prefs::reset(); // the child must not inherit an open connection
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe_fds[0]);
        prefs::open(folder.path());
        // The bound lets the child end by itself if it is never killed.
        for (int i = 1; i <= 100000; ++i) {
            prefs::set_int("Coins", i);
            prefs::set_string("Mode_Name", "run " + std::to_string(i));
            // Sent only after both writes have returned, so each number in the pipe stands for a
            // finished step. The child leaves through _exit and so never runs the rest of the test
            // program.
            if (::write(pipe_fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    int last_reported = 0;
    pollfd reader{pipe_fds[0], POLLIN, 0};
    // Waits up to ten seconds for each report. If the child dies early, the closed pipe also wakes
    // poll, the read comes up short and the loop ends.
    while (last_reported < 40 && ::poll(&reader, 1, 10000) == 1) {
        int value = 0;
        if (::read(pipe_fds[0], &value, sizeof value) != sizeof value) break;
        last_reported = value;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe_fds[0]);
    // The child must have died from the signal. A normal exit would mean that nothing was
    // interrupted.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last_reported, 40);

    prefs::open(folder.path());
    const int stored = prefs::get_int("Coins");
    // The child goes on writing between the last report read here and the kill, so the stored
    // value may be larger.
    EXPECT_GE(stored, last_reported);
    // Killed between the two writes of step 57, the child leaves Coins at 57 and the text at "run
    // 56".
    const std::string name = prefs::get_string("Mode_Name");
    // The two writes are separate: the text is from the same step or the one before.
    EXPECT_TRUE(name == "run " + std::to_string(stored) ||
                name == "run " + std::to_string(stored - 1))
        << name << " after Coins " << stored;
}

std::string damaged_database(const ScratchFolder& folder) {
    prefs::open(folder.path());
    // The 300 texts alone take 15,000 bytes, so the table reaches well past the first 4096.
    for (int i = 0; i < 300; ++i)
        prefs::set_string("key" + std::to_string(i), std::string(50, 'x'));
    prefs::close();
    // Read after close(), when the main file has to hold the rows by itself. Its first page stays
    // whole, so the header still looks right and the damage lies behind it.
    std::string bytes = read_file(folder / "settings.db");
    // Page 2 onwards: the table's pages, overwritten with rubbish.
    for (std::size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xA5 ^ i);
    return bytes;
}

// A sound SQLite file made by `sql`: someone else's database.
std::string foreign_database(const std::string& sql) {
    ScratchFolder dir;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((dir / "other.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    // The connection is closed first, so the bytes are those of a finished file. The string is
    // built before dir goes out of scope.
    return read_file(dir / "other.db");
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndTheGameStartsFresh) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Some of these are no database at all, others are sound ones with the wrong tables or
    // columns; all must be treated alike. The header case gives a length of 16 to keep the zero
    // byte that ends the SQLite signature.
    std::vector<Case> cases = {
        {"text file", "Coins=1800\nMode=2\n"},
        {"rubbish", std::string(10000, '\x7f')},
        {"header only", std::string("SQLite format 3\0", 16) + std::string(200, '\0')},
        {"another program's tables", foreign_database("CREATE TABLE users (id INTEGER, name TEXT); "
                                                      "INSERT INTO users VALUES (1, 'a')")},
        {"prefs of other columns", foreign_database("CREATE TABLE prefs (k, v, w)")},
    };
    {
        ScratchFolder source;
        cases.push_back({"damaged pages", damaged_database(source)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets go of the previous case's store before another file is put in place.
        prefs::reset();
        engine::clear_log();
        ScratchFolder dir;
        write_file(dir / "settings.db", c.bytes);

        ASSERT_NO_THROW(prefs::open(dir.path()));
        // The damaged pages held "key1" and the text file says Coins=1800, so these reads show
        // that nothing was taken over from the old content.
        EXPECT_FALSE(prefs::has_key("key1"));
        EXPECT_EQ(prefs::get_int("Coins"), 0);

        const auto copies = damaged_copies(dir.path());
        ASSERT_EQ(copies.size(), 1u);
        // The copy must match byte for byte; moving it aside may not repair or shorten it.
        EXPECT_EQ(read_file(copies[0]), c.bytes);

        int damage_lines = 0;
        for (const engine::LogLine& line : engine::log_lines())
            if (line.text.find("damaged") != std::string::npos) {
                ++damage_lines;
                EXPECT_NE(line.text.find(copies[0].filename().string()), std::string::npos)
                    << line.text;
            }
        // One line for the event, and it names the copy, so the file can be found from the log.
        EXPECT_EQ(damage_lines, 1);

        prefs::set_int("Coins", 1800);
        prefs::close();
        prefs::open(dir.path());
        EXPECT_EQ(prefs::get_int("Coins"), 1800);
        // Still one copy: the fresh file was accepted when it was opened again.
        EXPECT_EQ(damaged_copies(dir.path()).size(), 1u);
    }
}

TEST_F(PrefsTest, ASecondDamageKeepsTheFirstCopy) {
    prefs::reset();
    write_file(folder / "settings.db", "first damage");
    prefs::open(folder.path());
    prefs::close();
    write_file(folder / "settings.db", "second damage");
    // The second copy needs a name of its own, or it would replace the first.
    prefs::open(folder.path());

    std::vector<std::string> contents;
    for (const auto& copy : damaged_copies(folder.path()))
        contents.push_back(read_file(copy));
    // A directory is listed in no fixed order, so the contents are sorted before the comparison.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsAClearErrorAtOpen) {
    prefs::reset();
    write_file(folder / "not-a-folder", "a plain file");
    // A path below a plain file cannot be created even by root, whom permission bits would not
    // stop.
    const std::filesystem::path impossible = folder / "not-a-folder" / "data";
    try {
        prefs::open(impossible);
        FAIL() << "open succeeded";
    } catch (const engine::StorageError& e) {
        EXPECT_NE(std::string(e.what()).find(impossible.string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(prefs::is_open());
    // With no store to read, a default of 0 would look like a real answer, so the read throws.
    EXPECT_THROW(prefs::get_int("Coins"), engine::StorageError);
}

TEST_F(PrefsTest, ASettingsPathThatIsNotAFileIsAnErrorAndNotMovedAside) {
    prefs::reset();
    const std::filesystem::path dir = folder / "data";
    std::filesystem::create_directories(dir / "settings.db");
    EXPECT_THROW(prefs::open(dir), engine::StorageError);
    // The directory stays where it was; only something that can be a damaged file is moved.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.db"));
    EXPECT_TRUE(damaged_copies(dir).empty());
}

TEST_F(PrefsTest, ASettingsFileThatIsALinkIsKeptAsideAndNeverWrittenThrough) {
    prefs::reset();
    ScratchFolder outside;
    prefs::open(outside.path());
    prefs::set_int("Coins", 5);
    prefs::close();
    // Taken after close(), as the state the linked file must still have at the end.
    const std::string outside_bytes = read_file(outside / "settings.db");
    // The link needs the name to be free, and a leftover log of the old store must not lie beside
    // it.
    for (const char* own : {"settings.db", "settings.db-wal", "settings.db-shm"}) std::filesystem::remove(folder / own);
    std::filesystem::create_symlink(outside / "settings.db", folder / "settings.db");

    prefs::open(folder.path());
    // A 5 here would mean that the link had been followed.
    EXPECT_EQ(prefs::get_int("Coins"), 0);
    prefs::set_int("Coins", 1800);
    prefs::close();
    EXPECT_EQ(read_file(outside / "settings.db"), outside_bytes);
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "settings.db"));
    const auto copies = damaged_copies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    // The link itself was renamed; its target was not copied.
    EXPECT_TRUE(std::filesystem::is_symlink(copies[0]));
}

// Runs `body` in a child process without root's right to write anywhere; its exit status.
template <typename F>
int as_unprivileged_child(F&& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because after giving up root's user id the process could no longer
        // change it. Exit status 90 marks a failure to drop either.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by signal 9 gives 109, so a crash cannot pass for the 0 of success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(PrefsTest, AReadOnlyFileIsRefusedLeavingNothingAndWorksOnceWritable) {
    prefs::set_int("Coins", 1800);
    prefs::reset();
    // Other users may enter and list the folder but not create files in it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder / "settings.db", std::filesystem::perms(0444));
    // Removed so that any companion found after the refused open must have been left by it.
    for (const char* companion : {"settings.db-wal", "settings.db-shm"})
        std::filesystem::remove(folder / companion);
    const int status = as_unprivileged_child([&] {
        try {
            prefs::open(folder.path());
        } catch (const engine::StorageError& e) {
            // The result travels as an exit status, since a failed expectation in the child would
            // not reach the parent's test.
            return std::string(e.what()).find("not writable") != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << "1: opened a file it cannot write; 2: another error";
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.db-shm"));
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.db-wal"));
    // A file without write permission is not a damaged one and stays under its name.
    EXPECT_TRUE(damaged_copies(folder.path()).empty());

    std::filesystem::permissions(folder / "settings.db", std::filesystem::perms(0644));
    prefs::open(folder.path());
    EXPECT_EQ(prefs::get_int("Coins"), 1800);
}

TEST_F(PrefsTest, FourWritersOnOneFolderWaitForEachOtherAndLoseNothing) {
    // The children must not share a connection inherited through fork.
    prefs::reset();
    constexpr int kWriters = 4, kWrites = 150;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                prefs::open(folder.path());
                // The keys name writer and step, such as "w2-17", so the writers never overwrite
                // each other and all 600 values must remain.
                for (int i = 0; i < kWrites; ++i) prefs::set_int("w" + std::to_string(w) + "-" + std::to_string(i), i);
                prefs::close();
            } catch (const engine::StorageError&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    // Every writer is waited for before the parent reads.
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer gave up or died: " << status;
    }
    prefs::open(folder.path());
    // The default of -1 is a value no writer stores, so a lost key shows even for step 0, where a
    // default of 0 would hide it.
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kWrites; ++i) ASSERT_EQ(prefs::get_int("w" + std::to_string(w) + "-" + std::to_string(i), -1), i);
}

TEST_F(PrefsTest, CheckedKeysReadTheirFallbackForValuesOutsideTheirRange) {
    prefs::set_int_ranges({{"Vehicle", {0, 3, 0}}, {"Coins", {0, INT_MAX, 0}}, {"Mode", {1, 3, 1}}});
    // A row with a number is written as an integer; one without a number writes its text instead.
    const struct {
        const char* key;
        std::optional<int> number;
        const char* text;
        int reads;
        bool logged;
    } cases[] = {
        {"Vehicle", 2, nullptr, 2, false},
        {"Vehicle", 99, nullptr, 0, true},
        {"Vehicle", -1, nullptr, 0, true},
        {"Coins", 1800, nullptr, 1800, false},
        {"Coins", -5, nullptr, 0, true},
        {"Coins", std::nullopt, "lots", 0, true},
        {"Mode", 0, nullptr, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.text ? c.text : std::to_string(*c.number)));
        // Each case starts from newly set ranges and an empty log, so its own line can be counted
        // even where the key was reported in an earlier case.
        prefs::set_int_ranges({{"Vehicle", {0, 3, 0}}, {"Coins", {0, INT_MAX, 0}}, {"Mode", {1, 3, 1}}});
        engine::clear_log();
        c.number ? prefs::set_int(c.key, *c.number) : prefs::set_string(c.key, c.text);
        EXPECT_EQ(prefs::get_int(c.key), c.reads);
        // The second read must give the same value without logging again: two reads, one line.
        EXPECT_EQ(prefs::get_int(c.key), c.reads);
        int lines = 0;
        for (const engine::LogLine& line : engine::log_lines())
            lines += line.text.find("stored \"" + std::string(c.key) + "\"") != std::string::npos;
        EXPECT_EQ(lines, c.logged ? 1 : 0);
    }
    // Keys without a range keep the caller's default.
    EXPECT_EQ(prefs::get_int("NeverWritten", 7), 7);
    EXPECT_EQ(prefs::get_int("Unchecked", 0), 0);
    // Clears the ranges, which would otherwise outlive this test.
    prefs::set_int_ranges({});
}

TEST_F(PrefsTest, TheStoreFollowsTheDataFolder) {
    prefs::set_int("Coins", 1800);
    ScratchFolder other;
    engine::set_persistent_data_path(other.path());
    // No call to open() is needed: the next read already goes to the new folder, where Coins was
    // never written.
    EXPECT_EQ(prefs::get_int("Coins"), 0);
    prefs::set_int("Coins", 5);

    engine::set_persistent_data_path(folder.path());
    EXPECT_EQ(prefs::get_int("Coins"), 1800);
    // It works the other way as well: opening a folder directly moves the data path there.
    prefs::open(other.path());
    EXPECT_EQ(engine::persistent_data_path(), other.path());
    EXPECT_EQ(prefs::get_int("Coins"), 5);
}

TEST_F(PrefsTest, WriteListenersHearEveryWriteUntilRemoved) {
    std::vector<std::string> heard;
    const int id = prefs::add_write_listener([&](std::string_view key, const engine::PrefValue& v) {
        // Texts are put in quotes so that a stored "1" could not be taken for the number 1. The
        // type is tested first because std::get throws on the wrong one.
        heard.push_back(std::string(key) + "=" +
                        (std::holds_alternative<std::int32_t>(v)
                             ? std::to_string(std::get<std::int32_t>(v))
                             : "\"" + std::get<std::string>(v) + "\""));
    });
    prefs::set_int("Mode", 1);
    // Writing the same value again is still a write and is heard.
    prefs::set_int("Mode", 1);
    prefs::set_string("Mode_Name", "City");
    prefs::remove_write_listener(id);
    prefs::set_int("Mode", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Mode=1", "Mode=1", "Mode_Name=\"City\""}));
}

TEST_F(PrefsTest, ResetDropsListenersAndKeepsTheData) {
    int calls = 0;
    prefs::add_write_listener([&](std::string_view, const engine::PrefValue&) { ++calls; });
    prefs::set_int("Coins", 3);
    prefs::reset();
    EXPECT_FALSE(prefs::is_open());
    // The read opens the store again by itself and finds the value written before the reset.
    EXPECT_EQ(prefs::get_int("Coins"), 3);
    prefs::set_int("Coins", 4);
    // Only the write before the reset was heard.
    EXPECT_EQ(calls, 1);
}

} // namespace
