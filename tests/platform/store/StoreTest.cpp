/*
 * Exercises vt::Store against real files in a temporary directory: round trips, files it has to
 * move aside, directories it cannot write, locks held elsewhere, full disks and a deleted file.
 * Many tests write through one store and then check through a second open, a plain SQLite
 * connection or a forked child, so the disk is judged and not the first store's memory. A flush()
 * or the end of the store therefore comes before such a check. Log lines are counted as well,
 * because staying quiet on success and reporting trouble once are both expected. Forked children
 * answer by exit code, since gtest failures recorded in a child would not reach the parent.
 */
#include "platform/store/Store.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Collects every log line while alive and keeps stderr quiet.
class LogCapture {
 public:
    // The sink captures `this`, so the object must stay at its address for as long as the sink is
    // installed. The sink found here is kept for the destructor to put back.
    LogCapture() {
        previous_ = vt::setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
        vt::setLogToStderr(false);
    }
    ~LogCapture() {
        vt::setLogToStderr(true);
        vt::setLogSink(std::move(previous_));
    }
    std::vector<std::string> settingsLines() const {
        std::vector<std::string> out;
        // rfind() with position 0 can match only at the start of the line, which makes it a prefix
        // test. The result holds copies, so it does not change when more lines arrive.
        for (const auto& l : lines_)
            if (l.rfind("settings: ", 0) == 0) out.push_back(l);
        return out;
    }
    void clear() { lines_.clear(); }

 private:
    std::vector<std::string> lines_;
    vt::LogSink previous_;
};

std::string readBytes(const fs::path& p) {
    // Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes, std::ios::openmode extra = {}) {
    // Unless `extra` says otherwise, opening truncates, so the file ends up holding exactly
    // `bytes`. An empty string leaves a file of length zero, which EmptyFileBecomesAStore relies
    // on.
    std::ofstream out(p, std::ios::binary | std::ios::out | extra);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a database file with plain SQLite; returns the first column of
// the last row, if any.
std::optional<std::string> sql(const fs::path& file, const std::string& statements,
                               int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* db = nullptr;
    std::optional<std::string> result;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, statements.c_str(),
            [](void* out, int n, char** values, char**) {
                // Each row overwrites the one before, and a NULL in the first column is passed
                // over. SQLite hands values over as text, so a stored 2 is compared as "2".
                // Returning anything but 0 would stop the remaining rows.
                if (n > 0 && values[0]) *static_cast<std::optional<std::string>*>(out) = values[0];
                return 0;
            },
            &result, nullptr);
    }
    // SQLite may hand out a handle even when opening fails, so the close is unconditional. Closing
    // a null handle does nothing.
    sqlite3_close(db);
    return result;
}

// Finds what a store renamed out of the way, by the prefix "settings.db.bad-". Names with "-wal"
// are left out so that a database moved together with its log counts once. The error code turns a
// missing directory into an empty list.
std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind("settings.db.bad-", 0) == 0 &&
            e.path().filename().string().find("-wal") == std::string::npos)
            out.push_back(e.path());
    return out;
}

// Waits for a forked child and returns its exit code, or -signal.
int waitChild(pid_t pid) {
    int status = 0;
    // -1000 and -1001 lie outside both exit codes (0 to 255) and negated signal numbers, so a
    // failed wait cannot pass for a result. A child ended by SIGKILL gives -9.
    if (waitpid(pid, &status, 0) != pid) return -1000;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1001;
}

// Gives each test its own root_, with dir_ and db_ as paths below it that do not exist until a
// store or the test makes them. log_ is a member, so capturing starts before SetUp() and lasts
// until after TearDown().
class StoreTest : public ::testing::Test {
 protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vt_store_XXXXXX").string();
        // mkdtemp() replaces the X's in the buffer itself, so root_ may be taken from `tmpl` only
        // after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        dir_ = root_ / "data";
        db_ = dir_ / "settings.db";
    }
    void TearDown() override {
        std::error_code ec;
        // Some tests take the write bit off dir_, and its entries could not be deleted then.
        // Rights are added to an entry before increment() descends into it, so a closed directory
        // is open by the time it is listed.
        for (auto it = fs::recursive_directory_iterator(root_, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    // A data dir that cannot be written: chmod 0500, or (when running as root,
    // which ignores permission bits) a directory under a regular file.
    fs::path unwritableDir(bool& viaChmod) {
        fs::create_directories(dir_);
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        // The kernel is asked instead of comparing user ids: if the directory is still writable
        // after the chmod, the bits do not bind this user and the second method is needed.
        viaChmod = ::access(dir_.c_str(), W_OK) != 0;
        if (viaChmod) return dir_;
        // Nothing can be created beneath a regular file, whoever asks, so this path fails for root
        // too.
        fs::path blocker = root_ / "not-a-dir";
        writeBytes(blocker, "x");
        return blocker / "sub";
    }

    fs::path root_, dir_, db_;
    LogCapture log_;
};

TEST_F(StoreTest, MissingKeysGiveDefaults) {
    auto s = vt::Store::open(dir_);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->file(), db_);
    EXPECT_TRUE(fs::exists(db_));
    EXPECT_EQ(s->getInt("missing"), 0);
    EXPECT_EQ(s->getString("missing"), "");
    EXPECT_FALSE(s->hasKey("missing"));

    // A stored 0 or "" reads just like a missing key, so hasKey() has to tell them apart.
    s->setInt("zero", 0);
    s->setString("empty", "");
    EXPECT_TRUE(s->hasKey("zero"));
    EXPECT_TRUE(s->hasKey("empty"));
    EXPECT_EQ(s->getString("empty"), "");
    EXPECT_FALSE(s->hasKey("missing"));
    EXPECT_TRUE(log_.settingsLines().empty());
}

TEST_F(StoreTest, CreatesNestedDataDirAndMarksTheFile) {
    fs::path nested = dir_ / "a" / "b";
    auto s = vt::Store::open(nested);
    EXPECT_TRUE(s->persistent());
    EXPECT_TRUE(fs::is_regular_file(nested / "settings.db"));
    // The store is closed first so that the plain read-only connection looks at a finished file.
    s.reset();
    EXPECT_EQ(sql(nested / "settings.db", "PRAGMA application_id", SQLITE_OPEN_READONLY),
              std::to_string(0x56545354));
}

TEST_F(StoreTest, ValuesSurviveReopen) {
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after "a".
    const std::string nul("a\0b", 3);
    const std::string big(100000, 'x');
    {
        auto s = vt::Store::open(dir_);
        s->setInt("volume", 7);
        s->setInt("min", INT_MIN);
        s->setInt("max", INT_MAX);
        s->setString("name", "Ilse");
        // Pasted into SQL text, this key would end the statement early. It can be read back only
        // if keys and values are handled as plain data.
        s->setString("quote'); DROP TABLE settings; --", "it's \"quoted\"");
        s->setString("unicode", "Grüße — 日本");
        s->setString("nul", nul);
        s->setString("big", big);
        s->setInt("changed", 1);
        s->setInt("changed", 2);
    }
    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->getInt("volume"), 7);
    EXPECT_EQ(s->getInt("min"), INT_MIN);
    EXPECT_EQ(s->getInt("max"), INT_MAX);
    EXPECT_EQ(s->getString("name"), "Ilse");
    EXPECT_EQ(s->getString("quote'); DROP TABLE settings; --"), "it's \"quoted\"");
    EXPECT_EQ(s->getString("unicode"), "Grüße — 日本");
    EXPECT_EQ(s->getString("nul"), nul);
    EXPECT_EQ(s->getString("big"), big);
    EXPECT_EQ(s->getInt("changed"), 2);
    EXPECT_TRUE(log_.settingsLines().empty());
}

// A value is on disk once flushed: a child process that is killed right after
// (no destructor, no close) still leaves it behind, and a second process sees
// the writes of a store that is still open.
TEST_F(StoreTest, WritesAreDurableAcrossProcesses) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto s = vt::Store::open(dir_);
        if (!s->persistent()) _exit(2);
        s->setInt("child", 42);
        s->setString("who", "child");
        s->flush();
        // SIGKILL cannot be caught, so neither destructors nor exit handlers run and only flush()
        // can have saved the values. The exit code 3 below would mean the signal did not end the
        // process.
        raise(SIGKILL);
        _exit(3);
    }
    ASSERT_EQ(waitChild(pid), -SIGKILL);

    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->getInt("child"), 42);
    EXPECT_EQ(s->getString("who"), "child");

    s->setInt("parent", 7);  // `s` stays open while the child reads
    s->flush();
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // An SQLite connection must not be carried across fork(), so the child opens its own store
        // and leaves the inherited `s` alone. _exit() also keeps the destructor of `s` from
        // running in the child.
        auto other = vt::Store::open(dir_);
        _exit(other->persistent() && other->getInt("parent") == 7 ? 0 : 1);
    }
    EXPECT_EQ(waitChild(pid), 0);
    EXPECT_TRUE(log_.settingsLines().empty());
}

TEST_F(StoreTest, WritingOneTypeReplacesTheOther) {
    {
        auto s = vt::Store::open(dir_);
        s->setInt("k", 5);
        s->setString("k", "five");
        // The string took the place of the integer 5, so the integer read falls back to the
        // default 0.
        EXPECT_EQ(s->getInt("k"), 0);
        EXPECT_EQ(s->getString("k"), "five");
        s->setInt("k", 6);
        EXPECT_EQ(s->getInt("k"), 6);
        EXPECT_EQ(s->getString("k"), "");  // no conversion to text
        s->setString("s", "12");
        EXPECT_EQ(s->getInt("s"), 0);  // no conversion from text
    }
    {
        auto s = vt::Store::open(dir_);
        EXPECT_EQ(s->getInt("k"), 6);
        EXPECT_EQ(s->getString("k"), "");
        EXPECT_EQ(s->getString("s"), "12");
        s->setString("k", "six");
    }
    auto s = vt::Store::open(dir_);
    EXPECT_EQ(s->getString("k"), "six");
    EXPECT_EQ(s->getInt("k"), 0);
    // After four writes of alternating type, one row is left: a key has one row whatever its type,
    // not one for each.
    EXPECT_EQ(sql(db_, "SELECT count(*) FROM settings WHERE key = 'k'"), "1");
}

TEST_F(StoreTest, EmptyFileBecomesAStore) {
    fs::create_directories(dir_);
    writeBytes(db_, "");
    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    s->setInt("a", 1);
    // A file of length zero is taken over in place, since it holds nothing worth keeping aside.
    EXPECT_TRUE(asideFiles(dir_).empty());
    // Not silently: an empty file where settings were may be a lost store.
    const auto lines = log_.settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("is empty"), std::string::npos) << lines[0];
}

TEST_F(StoreTest, CorruptFileIsMovedAside) {
    fs::create_directories(dir_);
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    std::string junk(8192, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    writeBytes(db_, junk);

    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->getInt("volume"), 0);
    EXPECT_FALSE(s->hasKey("volume"));
    auto lines = log_.settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved it to"), std::string::npos) << lines[0];

    auto aside = asideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), junk);  // the original is kept untouched
    EXPECT_NE(lines[0].find(aside[0].filename().string()), std::string::npos) << lines[0];

    s->setInt("volume", 3);
    s.reset();
    s = vt::Store::open(dir_);
    EXPECT_EQ(s->getInt("volume"), 3);
    // Still the one line from the first open: the replacement file is accepted without another
    // report.
    EXPECT_EQ(log_.settingsLines().size(), 1u);
}

TEST_F(StoreTest, DamagedStoreIsMovedAside) {
    {
        auto s = vt::Store::open(dir_);
        for (int i = 0; i < 50; ++i) s->setInt("key" + std::to_string(i), i);
    }
    ASSERT_FALSE(fs::exists(db_.string() + "-wal"));  // checkpointed on close
    std::string bytes = readBytes(db_);
    // With 4096-byte pages, page 2 covers bytes 4096 to 8191, so the file must hold at least 8192
    // bytes for the loop to stay in range.
    ASSERT_GE(bytes.size(), 8192u);
    // Page 1 with the SQLite header stays intact, so the file still looks like a proper store and
    // the damage shows only further in. The cast keeps the low byte: i = 4097 gives 0x10A4, stored
    // as 0xA4.
    for (size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(0xA5 ^ i);  // page 2
    writeBytes(db_, bytes);

    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    EXPECT_FALSE(s->hasKey("key1"));
    auto lines = log_.settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved it to"), std::string::npos) << lines[0];
    auto aside = asideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), bytes);
}

TEST_F(StoreTest, ForeignDatabaseIsMovedAside) {
    fs::create_directories(dir_);
    // A sound SQLite database, but without the store's mark or table, so it must be refused for
    // whose it is and not for damage.
    sql(db_, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('someone');");

    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    EXPECT_FALSE(s->hasKey("name"));
    auto lines = log_.settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("belongs to something else"), std::string::npos) << lines[0];

    auto aside = asideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    // Opened read-only, so that checking the moved file cannot alter it.
    EXPECT_EQ(sql(aside[0], "SELECT name FROM players", SQLITE_OPEN_READONLY), "someone");
    s->setInt("a", 1);
    EXPECT_EQ(s->getInt("a"), 1);
}

TEST_F(StoreTest, DirectoryInTheWayIsMovedAside) {
    // This makes db_ itself a directory, and one that is not empty, so its content shows whether
    // it was moved whole.
    fs::create_directories(db_ / "inside");
    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    auto aside = asideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
    EXPECT_EQ(log_.settingsLines().size(), 1u);
}

// Another program's file that even has a table called settings is not ours.
TEST_F(StoreTest, LookalikeDatabaseIsMovedAside) {
    fs::create_directories(dir_);
    sql(db_,
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
        "INSERT INTO settings VALUES('volume', 11);");
    auto s = vt::Store::open(dir_);
    EXPECT_TRUE(s->persistent());
    // A store that adopted the table by its name would read 11 here.
    EXPECT_EQ(s->getInt("volume"), 0);
    EXPECT_EQ(asideFiles(dir_).size(), 1u);
    EXPECT_EQ(log_.settingsLines().size(), 1u);
}

TEST_F(StoreTest, ReadOnlyDataDirRunsInMemory) {
    bool viaChmod = false;
    fs::path dir = unwritableDir(viaChmod);
    SCOPED_TRACE(viaChmod ? "chmod 0500" : "running as root: directory under a regular file");

    auto s = vt::Store::open(dir);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->persistent());
    // file() names the path that was asked for even though nothing could be created there.
    EXPECT_EQ(s->file(), dir / "settings.db");
    EXPECT_EQ(s->getInt("volume"), 0);
    s->setInt("volume", 4);
    s->setString("name", "x");
    s->setInt("volume", 5);
    EXPECT_EQ(s->getInt("volume"), 5);
    EXPECT_EQ(s->getString("name"), "x");
    EXPECT_FALSE(fs::exists(dir / "settings.db"));
    auto lines = log_.settingsLines();
    // One line in spite of three writes: the fallback is reported at opening, not again for each
    // value.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("in memory"), std::string::npos) << lines[0];
}

TEST_F(StoreTest, UncreatableDataDirRunsInMemory) {
    writeBytes(root_ / "file", "x");
    auto s = vt::Store::open(root_ / "file" / "sub");
    EXPECT_FALSE(s->persistent());
    s->setInt("a", 1);
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_EQ(log_.settingsLines().size(), 1u);
}

// Permission bits only apply to unprivileged users: as root the check runs in
// a child process that first becomes "nobody".
TEST_F(StoreTest, ReadOnlyDataDirKeepsExistingValues) {
    {
        auto s = vt::Store::open(dir_);
        s->setInt("volume", 9);
        s->setString("name", "kept");
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0) {
            // Ownership is handed over while the child is still root, because the new user could
            // not do it.
            for (const fs::path& p : {root_, dir_, db_})
                if (::chown(p.c_str(), 65534, 65534) != 0) _exit(77);
            // Groups go first and the user id last: after setuid() the process no longer has the
            // right to change its groups. Code 77 means the setup failed, which the parent turns
            // into a skip; 2 to 8 each name the check that failed.
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
        }
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(dir_.c_str(), W_OK) == 0) _exit(77);
        LogCapture log;
        auto s = vt::Store::open(dir_);
        if (s->persistent()) _exit(2);
        if (s->getInt("volume") != 9) _exit(3);
        if (s->getString("name") != "kept") _exit(4);
        s->setInt("volume", 1);
        if (s->getInt("volume") != 1) _exit(5);
        if (log.settingsLines().size() != 1) _exit(6);
        // Both stored values, "volume" and "name", must have been loaded although the directory is
        // read-only.
        if (log.settingsLines()[0].find("2 values read") == std::string::npos) _exit(7);
        if (!asideFiles(dir_).empty()) _exit(8);
        _exit(0);
    }
    int code = waitChild(pid);
    if (code == 77) GTEST_SKIP() << "cannot get a user that permission bits apply to";
    EXPECT_EQ(code, 0);
    // The child set "volume" to 1 in its own memory only, so the file must still give 9.
    EXPECT_EQ(vt::Store::open(dir_)->getInt("volume"), 9);
}

// A disk too full at start to open the store for writing: the intact values
// are read and used for the run.
TEST_F(StoreTest, FullDiskAtStartKeepsTheStoredValues) {
    {
        auto s = vt::Store::open(dir_);
        s->setInt("volume", 9);
        s->setString("name", "kept");
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Going past the file size limit normally kills the process. With the signal ignored, the
        // write fails with an error instead, much as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;  // no file may grow: not even the journals
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        LogCapture log;
        auto s = vt::Store::open(dir_);
        if (s->getInt("volume") != 9) _exit(4);
        if (s->getString("name") != "kept") _exit(5);
        // Either outcome of opening is accepted, but falling back to memory without a log line is
        // not.
        if (!s->persistent() && log.settingsLines().empty()) _exit(6);
        _exit(0);
    }
    EXPECT_EQ(waitChild(pid), 0);
    EXPECT_EQ(vt::Store::open(dir_)->getInt("volume"), 9);
}

// Another process holding the write lock does not hold the game: the write
// returns at once and is saved when the lock goes.
TEST_F(StoreTest, WritesDoNotWaitForALockHeldElsewhere) {
    auto s = vt::Store::open(dir_);
    s->setInt("volume", 1);
    // Puts the first value on disk before the lock is taken, so no earlier write of this store is
    // still pending.
    s->flush();
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &locker), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, not at the first write of the transaction.
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto t0 = std::chrono::steady_clock::now();
    s->setInt("volume", 2);
    s->setString("name", "later");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(waited, 1.0) << "the busy timeout is 2 s";
    EXPECT_EQ(s->getInt("volume"), 2);
    // Leaves the pending writes time to run into the lock before it is released.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    s->flush();
    EXPECT_EQ(sql(db_, "SELECT value FROM settings WHERE key = 'volume'"), "2");
    EXPECT_EQ(sql(db_, "SELECT value FROM settings WHERE key = 'name'"), "later");
    EXPECT_TRUE(log_.settingsLines().empty());
}

// Writes land in the order they were made, and closing saves the last ones.
TEST_F(StoreTest, ManyWritesLandInOrderAndCloseSavesTheRest) {
    {
        auto s = vt::Store::open(dir_);
        // "tens" is written at 50, 100 and so on up to 500, so both keys must end at 500. There is
        // no flush(): the end of the block has to save whatever is still waiting.
        for (int i = 1; i <= 500; ++i) {
            s->setInt("counter", i);
            if (i % 50 == 0) s->setInt("tens", i);
        }
    }
    auto s = vt::Store::open(dir_);
    EXPECT_EQ(s->getInt("counter"), 500);
    EXPECT_EQ(s->getInt("tens"), 500);
}

// A file locked by another connection is not "corrupt": it is left alone.
TEST_F(StoreTest, LockedFileIsLeftAlone) {
    { vt::Store::open(dir_)->setInt("volume", 2); }
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &locker), SQLITE_OK);
    // Leaving WAL mode first matters: there, even an exclusive transaction lets readers in, while
    // with a rollback journal it shuts them out too.
    ASSERT_EQ(sqlite3_exec(locker, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    auto s = vt::Store::open(dir_);
    sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    EXPECT_FALSE(s->persistent());
    EXPECT_TRUE(asideFiles(dir_).empty());
    EXPECT_EQ(log_.settingsLines().size(), 1u);
    // The values of the in-memory store are dropped; with the lock gone, a new open must find the
    // 2 in the untouched file.
    s.reset();
    EXPECT_EQ(vt::Store::open(dir_)->getInt("volume"), 2);
}

TEST_F(StoreTest, DeletedFileKeepsValuesInMemory) {
    auto s = vt::Store::open(dir_);
    s->setInt("a", 1);
    s->flush();
    // An open file that is unlinked lives on without a name, so writes to it could succeed and
    // still be lost. The checks below expect the store to report this.
    ASSERT_TRUE(fs::remove(db_));

    s->setInt("a", 1);  // unchanged: nothing to write, nothing to report
    s->flush();
    EXPECT_TRUE(log_.settingsLines().empty());
    s->setInt("b", 2);
    s->flush();
    auto lines = log_.settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not save \"b\""), std::string::npos) << lines[0];
    s->setString("c", "three");
    s->setInt("b", 4);
    s->flush();
    // Three saves in a row fail ("b", "c", "b" again), yet only the first is reported.
    EXPECT_EQ(log_.settingsLines().size(), 1u);
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_EQ(s->getInt("b"), 4);
    EXPECT_EQ(s->getString("c"), "three");
    // persistent() stays true after failed saves, so it does not tell whether the latest values
    // are on disk.
    EXPECT_TRUE(s->persistent());
}

// The failure line is logged outside the store's lock: a sink may read it.
TEST_F(StoreTest, LogSinkMayReadTheStore) {
    auto s = vt::Store::open(dir_);
    int seen = -1;
    vt::LogSink old = vt::setLogSink([&](std::string_view) { seen = s->getInt("b"); });
    ASSERT_TRUE(fs::remove(db_));
    s->setInt("b", 5);
    s->flush();
    // The lambda refers to `s` and `seen`, so it must be removed before they go out of scope. The
    // flush() before this makes sure the failure has been logged by then.
    vt::setLogSink(std::move(old));
    // The sink sees 5, so the new value is already readable when its failed save is reported.
    EXPECT_EQ(seen, 5);
}

// Disk full, simulated with RLIMIT_FSIZE in a child process: the value that
// could not be saved stays readable, and is saved by the next write that fits.
TEST_F(StoreTest, FullDiskKeepsValuesAndRetries) {
    // 4 MiB, against the limit of 1 MiB set below, so this value cannot fit. It is built before
    // fork() so that parent and child compare the same bytes.
    const std::string big(4 << 20, 'b');
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        LogCapture log;
        auto s = vt::Store::open(dir_);
        if (!s->persistent()) _exit(2);
        s->setInt("small", 1);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit saved = limit;
        // Only the soft limit is lowered. With the hard limit untouched, the process may raise it
        // back to `saved` later.
        limit.rlim_cur = 1 << 20;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        s->setString("big", big);
        s->flush();
        if (s->getString("big") != big) _exit(4);
        if (log.settingsLines().size() != 1) _exit(5);
        if (log.settingsLines()[0].find("could not save \"big\"") == std::string::npos) _exit(6);
        s->setInt("small", 2);  // still too big together with "big"
        s->flush();
        if (log.settingsLines().size() != 1) _exit(7);
        if (setrlimit(RLIMIT_FSIZE, &saved) != 0) _exit(8);
        s->setInt("after", 3);
        s->flush();
        // The write of "after" goes through and takes the held-back values along; the second line
        // reports the recovery. The parent then finds all three keys, although the child left
        // without closing its store.
        if (log.settingsLines().size() != 2) _exit(9);
        if (log.settingsLines()[1].find("works again") == std::string::npos) _exit(10);
        _exit(0);
    }
    ASSERT_EQ(waitChild(pid), 0);
    auto s = vt::Store::open(dir_);
    EXPECT_EQ(s->getString("big"), big);
    EXPECT_EQ(s->getInt("small"), 2);
    EXPECT_EQ(s->getInt("after"), 3);
}

TEST_F(StoreTest, InMemoryStoreNeverTouchesDisk) {
    auto s = vt::Store::inMemory();
    EXPECT_FALSE(s->persistent());
    // Unlike a store that fell back to memory, this one has no path to name.
    EXPECT_TRUE(s->file().empty());
    s->setInt("a", 1);
    s->setString("b", "two");
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_EQ(s->getString("b"), "two");
    EXPECT_TRUE(log_.settingsLines().empty());
}

TEST_F(StoreTest, PrefsStartsInMemoryAndCanBeReplaced) {
    // prefs() is shared by the whole process, so this holds only if no earlier test left a store
    // on disk there. The setPrefs(nullptr) below leaves it in memory again.
    EXPECT_FALSE(vt::prefs().persistent());
    vt::prefs().setInt("early", 1);
    EXPECT_EQ(vt::prefs().getInt("early"), 1);

    vt::setPrefs(vt::Store::open(dir_));
    EXPECT_TRUE(vt::prefs().persistent());
    EXPECT_EQ(vt::prefs().file(), db_);
    // Replacing the store does not carry its values over.
    EXPECT_FALSE(vt::prefs().hasKey("early"));
    vt::prefs().setInt("late", 2);

    vt::setPrefs(nullptr);
    EXPECT_FALSE(vt::prefs().persistent());
    EXPECT_FALSE(vt::prefs().hasKey("late"));
    // There was no flush(): letting go of the old store was enough to save "late".
    EXPECT_EQ(vt::Store::open(dir_)->getInt("late"), 2);
}

// Remembers an environment variable and puts it back at the end of the scope. The optional keeps
// "was not set" apart from "was set to an empty string". The name is held as a bare pointer, so it
// must outlive the object, as a literal does.
class EnvVar {
 public:
    explicit EnvVar(const char* name) : name_(name) {
        // The value is copied because the pointer from getenv() may become invalid at the next
        // setenv().
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    void set(const char* v) { v ? setenv(name_, v, 1) : unsetenv(name_); }

 private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgThenHome) {
    EnvVar xdg("XDG_DATA_HOME"), home("HOME");
    home.set("/home/tester");
    xdg.set("/xdg/data");
    EXPECT_EQ(vt::defaultDataDir(), fs::path("/xdg/data/vettra"));
    // Relative, empty and unset values of XDG_DATA_HOME must all lead to the same path under HOME.
    xdg.set("relative/data");
    EXPECT_EQ(vt::defaultDataDir(), fs::path("/home/tester/.local/share/vettra"));
    xdg.set("");
    EXPECT_EQ(vt::defaultDataDir(), fs::path("/home/tester/.local/share/vettra"));
    xdg.set(nullptr);
    EXPECT_EQ(vt::defaultDataDir(), fs::path("/home/tester/.local/share/vettra"));
    home.set(nullptr);  // falls back to the password database
    fs::path d = vt::defaultDataDir();
    // A user without a usable entry there may get an empty path, so the form is checked only when
    // there is one.
    if (!d.empty()) {
        EXPECT_TRUE(d.is_absolute());
        EXPECT_EQ(d.filename(), "vettra");
    }
}

}  // namespace
