#include "platform/store/Store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Log.h"

namespace vt {
namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x56545354;  // "VTST", marks a file as ours
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kFileName = "settings.db";

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// An open settings file with the statements that write it. Members are
// destroyed in reverse order: statements first, then the connection.
struct Connection {
    DbPtr db;
    StmtPtr begin, commit, rollback, upsert;
    explicit operator bool() const { return db != nullptr; }
};

StmtPtr prepare(sqlite3* db, const char* sql, int* rc = nullptr) {
    sqlite3_stmt* s = nullptr;
    int r = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc) *rc = r;
    if (r != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return StmtPtr(s);
}

// Steps a statement once and resets it; returns the step's result code.
int stepOnce(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc;
}

// Runs a query whose first row's first column is an integer.
int queryInt(sqlite3* db, const char* sql, sqlite3_int64& out) {
    int rc = SQLITE_OK;
    StmtPtr s = prepare(db, sql, &rc);
    if (!s) return rc;
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(s.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Corruption and "not a database" mean the file itself is bad; anything else
// (locked, I/O error, out of memory) may pass, so the file is left alone.
bool fileIsBad(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string errorOf(sqlite3* db, int rc) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return msg.empty() ? sqlite3_errstr(rc) : msg;
}

// Reads every row of the settings table into `out`.
int loadValues(sqlite3* db, Values& out) {
    int rc = SQLITE_OK;
    StmtPtr s = prepare(db, "SELECT key, value FROM settings", &rc);
    if (!s) return rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(s.get(), 0)));
        switch (sqlite3_column_type(s.get(), 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(s.get(), 1);
                if (v > INT_MAX) v = INT_MAX;
                if (v < INT_MIN) v = INT_MIN;
                out[std::move(key)] = static_cast<int>(v);
                break;
            }
            case SQLITE_TEXT: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
                out[std::move(key)] =
                    std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s.get(), 1)));
                break;
            }
            default:  // the table's CHECK keeps other types out of our own files
                break;
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

enum class Verdict {
    ok,        // a usable settings store
    bad,       // corrupt, unreadable or foreign: move it aside
    unusable,  // cannot be written now (read-only, locked, I/O error): leave it
};

struct Attempt {
    Verdict verdict = Verdict::unusable;
    std::string why;
    Connection conn;
    Values values;
};

// Opens `file` read-write (creating it), checks it is ours and intact, sets it
// up if new and loads its values.
Attempt openFile(const fs::path& file) {
    Attempt a;
    std::error_code ec;
    const bool existed = fs::exists(fs::symlink_status(file, ec));

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    DbPtr db(raw);
    auto fail = [&](int code, const std::string& what) {
        a.verdict = fileIsBad(code) ? Verdict::bad : Verdict::unusable;
        a.why = what + ": " + errorOf(db.get(), code);
        return std::move(a);
    };
    if (rc != SQLITE_OK) {
        // Unreadable (permissions) or not a file at all is bad; anything else
        // (out of file descriptors, ...) leaves the file alone.
        const bool unreadable = existed && (!fs::is_regular_file(file, ec) ||
                                            ::access(file.c_str(), R_OK) != 0);
        a.verdict = unreadable ? Verdict::bad : Verdict::unusable;
        a.why = "cannot open it: " + errorOf(db.get(), rc);
        return a;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    sqlite3_int64 appId = 0, objects = 0;
    if ((rc = queryInt(db.get(), "PRAGMA application_id", appId)) != SQLITE_OK)
        return fail(rc, "cannot read it");
    if ((rc = queryInt(db.get(), "SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK)
        return fail(rc, "cannot read it");
    const bool fresh = appId == 0 && objects == 0;
    if (appId != kApplicationId && !fresh) {
        a.verdict = Verdict::bad;
        a.why = "it belongs to something else: application_id " + std::to_string(appId) + ", " +
                std::to_string(objects) + " schema objects";
        return a;
    }
    if (!fresh) {
        StmtPtr check = prepare(db.get(), "PRAGMA quick_check", &rc);
        if (!check) return fail(rc, "cannot check it");
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc, "cannot check it");
        const char* r = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string result = r ? r : "";
        if (result != "ok") {
            a.verdict = Verdict::bad;
            a.why = "it is damaged: " + result;
            return a;
        }
    }

    const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;
    if (readOnly && fresh) {
        a.why = "it is read-only";
        return a;
    }
    if (!readOnly) {
        // WAL: one fsync per commit. If the mode cannot change, the default
        // rollback journal is just as durable, so the result is not checked.
        sqlite3_exec(db.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if ((rc = sqlite3_exec(db.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) !=
            SQLITE_OK)
            return fail(rc, "cannot set it up");
    }
    if (fresh) {
        const std::string init =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,"
            " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID;"
            "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
            "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
            "COMMIT;";
        if ((rc = sqlite3_exec(db.get(), init.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            Attempt failed = fail(rc, "cannot set it up");
            if (!sqlite3_get_autocommit(db.get()))
                sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
    }

    rc = loadValues(db.get(), a.values);
    if ((rc & 0xff) == SQLITE_ERROR) {  // ours by its id, but no usable settings table
        a.verdict = Verdict::bad;
        a.why = "it has no settings table: " + errorOf(db.get(), rc);
        return a;
    }
    if (rc != SQLITE_OK) return fail(rc, "cannot read it");
    if (readOnly) {
        a.why = "it is read-only";
        return a;
    }

    Connection& c = a.conn;
    c.begin = prepare(db.get(), "BEGIN IMMEDIATE", &rc);
    if (c.begin) c.commit = prepare(db.get(), "COMMIT", &rc);
    if (c.commit) c.rollback = prepare(db.get(), "ROLLBACK", &rc);
    if (c.rollback)
        c.upsert = prepare(db.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", &rc);
    if (!c.upsert) {
        c = Connection{};
        return fail(rc, "cannot prepare writes");
    }
    c.db = std::move(db);
    a.verdict = Verdict::ok;
    return a;
}

// Reads a settings store through `uri` (read-only); false if it is not one.
bool readValuesFrom(const std::string& uri, Values& values) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) return false;
    // Only a fallback: a file someone holds locked is read as immutable next.
    sqlite3_busy_timeout(db.get(), 200);
    sqlite3_int64 appId = 0;
    if (queryInt(db.get(), "PRAGMA application_id", appId) != SQLITE_OK || appId != kApplicationId)
        return false;
    values.clear();
    if (loadValues(db.get(), values) == SQLITE_OK) return true;
    values.clear();
    return false;
}

std::string fileUri(const fs::path& file, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    std::error_code ec;
    fs::path path = fs::absolute(file, ec);
    if (ec) path = file;
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + query;
}

// Values of an existing store that cannot be opened for writing; empty if the
// file is missing or not a readable settings store.
Values readValues(const fs::path& file) {
    Values values;
    std::error_code ec;
    if (!fs::exists(file, ec)) return values;
    // A WAL-mode file can only be read normally if its -shm exists or can be
    // created. Without one (closed cleanly, in a read-only directory) there is
    // no WAL content either, so reading it as immutable loses nothing.
    if (readValuesFrom(fileUri(file, "?mode=ro"), values)) return values;
    if (readValuesFrom(fileUri(file, "?mode=ro&immutable=1"), values)) return values;
    return {};
}

fs::path asideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path base = file;
    base += ".bad-";
    base += stamp;
    fs::path name = base;
    std::error_code ec;
    for (int i = 2; fs::exists(fs::symlink_status(name, ec)) && i < 1000; ++i) {
        name = base;
        name += "-" + std::to_string(i);
    }
    return name;
}

// Renames `file` (and its journals) out of the way; returns the new name, or
// empty with `ec` set.
fs::path moveAside(const fs::path& file, std::error_code& ec) {
    fs::path aside = asideName(file);
    fs::rename(file, aside, ec);
    if (ec) return {};
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path from = file, to = aside;
        from += suffix;
        to += suffix;
        if (fs::exists(fs::symlink_status(from, ignored))) fs::rename(from, to, ignored);
    }
    fs::path shm = file;
    shm += "-shm";
    fs::remove(shm, ignored);
    return aside;
}

}  // namespace

struct Store::Impl {
    fs::path file;
    mutable std::mutex mutex;
    Values values;
    Connection conn;                                // empty when in memory; the writer's own once it runs
    std::set<std::string, std::less<>> unsaved;     // written to memory, not yet to disk
    std::string lastKey;                            // the key written last, for the log line
    bool saveFailing = false;

    // The writer thread: the game never waits on the disk (a full disk, a
    // lock another process holds for seconds).
    std::thread writer;
    std::condition_variable wake, progress;
    std::uint64_t changes = 0;  // counts put()s that changed a value
    std::uint64_t tried = 0;    // the writer has tried to save every change up to this one
    bool stopping = false;

    void put(std::string_view key, Value value);
    void startWriter();
    void writeLoop();
    void flush();
    void stop();
    bool save(const std::vector<std::pair<std::string, Value>>& batch, std::string& why);
};

void Store::Impl::put(std::string_view key, Value value) {
    {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it != values.end()) {
            if (it->second == value) return;
            it->second = std::move(value);
        } else {
            values.emplace(std::string(key), std::move(value));
        }
        if (!conn) return;
        if (unsaved.find(key) == unsaved.end()) unsaved.emplace(key);
        lastKey = std::string(key);
        ++changes;
    }
    wake.notify_one();
}

void Store::Impl::startWriter() { writer = std::thread([this] { writeLoop(); }); }

// Saves in the order the values were written: each pass writes everything
// unsaved in one transaction, so a later pass never lands before an earlier one.
void Store::Impl::writeLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || tried < changes; });
        const std::uint64_t upTo = changes;
        if (unsaved.empty()) {
            tried = upTo;
            progress.notify_all();
            if (stopping) return;
            continue;
        }
        std::vector<std::pair<std::string, Value>> batch;
        for (const std::string& key : unsaved) batch.emplace_back(key, values.find(key)->second);
        const std::string key = lastKey;
        lock.unlock();
        std::string why;
        const bool ok = save(batch, why);
        lock.lock();
        std::string message;  // logged unlocked, in case a log sink reads the store
        if (ok) {
            // A key written again meanwhile stays unsaved for the next pass.
            for (const auto& [k, v] : batch)
                if (values.find(k)->second == v) unsaved.erase(k);
            if (saveFailing) message = "settings: saving to " + file.string() + " works again";
            saveFailing = false;
        } else if (!saveFailing) {
            saveFailing = true;
            message = "settings: could not save \"" + key + "\" to " + file.string() + " (" + why +
                      "); keeping changes in memory for this run";
        }
        if (!message.empty()) {
            lock.unlock();
            log(message);
            lock.lock();
        }
        tried = std::max(tried, upTo);
        progress.notify_all();
        // Stopping: save whatever is unsaved, or give up once a try that
        // covered every change has failed.
        if (stopping && (unsaved.empty() || (!ok && upTo == changes))) return;
    }
}

void Store::Impl::flush() {
    std::unique_lock lock(mutex);
    if (!writer.joinable()) return;
    const std::uint64_t upTo = changes;
    progress.wait(lock, [&] { return tried >= upTo; });
}

void Store::Impl::stop() {
    if (!writer.joinable()) return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        if (!unsaved.empty()) ++changes;  // a last try at quitting, even after a failure
    }
    wake.notify_one();
    writer.join();
}

// Writes one batch of keys in one transaction.
bool Store::Impl::save(const std::vector<std::pair<std::string, Value>>& batch, std::string& why) {
    sqlite3* db = conn.db.get();
    int moved = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        // In WAL mode SQLite would happily keep writing to the deleted inode.
        why = "the file was deleted or renamed";
        return false;
    }
    int rc = stepOnce(conn.begin.get());
    if (rc == SQLITE_DONE) {
        sqlite3_stmt* up = conn.upsert.get();
        for (const auto& [key, v] : batch) {
            sqlite3_bind_text64(up, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (const int* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(up, 2, *i);
            } else {
                const std::string& str = std::get<std::string>(v);
                sqlite3_bind_text64(up, 2, str.data(), str.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            rc = stepOnce(up);
            sqlite3_clear_bindings(up);
            if (rc != SQLITE_DONE) break;
        }
        if (rc == SQLITE_DONE) rc = stepOnce(conn.commit.get());
    }
    if (rc == SQLITE_DONE) return true;
    why = errorOf(db, rc);
    if (!sqlite3_get_autocommit(db)) stepOnce(conn.rollback.get());
    return false;
}

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Store::~Store() { impl_->stop(); }

void Store::flush() { impl_->flush(); }

std::unique_ptr<Store> Store::inMemory() {
    return std::unique_ptr<Store>(new Store(std::make_unique<Impl>()));
}

std::unique_ptr<Store> Store::open(const fs::path& dataDir) {
    auto impl = std::make_unique<Impl>();
    auto fallBack = [&](const std::string& why, Values values) {
        impl->values = std::move(values);
        std::string loaded;
        if (!impl->values.empty())
            loaded = " (with " + std::to_string(impl->values.size()) + " values read from it)";
        log("settings: ", why, "; settings are kept in memory for this run", loaded);
        return std::unique_ptr<Store>(new Store(std::move(impl)));
    };
    if (dataDir.empty()) return fallBack("no data directory is known", {});
    impl->file = dataDir / kFileName;
    const std::string dirName = dataDir.string();

    std::error_code ec, ec2;
    fs::create_directories(dataDir, ec);
    if (!fs::is_directory(dataDir, ec2))
    {
        if (!ec) ec = ec2 ? ec2 : std::make_error_code(std::errc::not_a_directory);
        return fallBack("cannot create " + dirName + " (" + ec.message() + ")", {});
    }
    if (::access(dataDir.c_str(), W_OK | X_OK) != 0) {
        std::string reason = std::strerror(errno);
        return fallBack("cannot write " + dirName + " (" + reason + ")", readValues(impl->file));
    }

    const std::string fileName = impl->file.string();
    if (std::error_code sizeError; fs::is_regular_file(impl->file, sizeError) && fs::file_size(impl->file, sizeError) == 0 && !sizeError)
        log("settings: ", fileName, " is empty (0 bytes); starting with no stored settings");
    Attempt a = openFile(impl->file);
    if (a.verdict == Verdict::bad) {
        fs::path aside = moveAside(impl->file, ec);
        if (aside.empty())
            return fallBack("cannot use " + fileName + " (" + a.why + ") nor move it aside (" +
                                ec.message() + ")",
                            {});
        Attempt again = openFile(impl->file);
        if (again.verdict != Verdict::ok)
            return fallBack("moved unusable " + fileName + " (" + a.why + ") to " + aside.string() +
                                " but cannot create a new one (" + again.why + ")",
                            {});
        log("settings: ", fileName, " was not a usable settings store (", a.why, "); moved it to ",
            aside.string(), " and started a fresh one");
        a = std::move(again);
    } else if (a.verdict == Verdict::unusable) {
        // Full disk, a lock, an I/O error: the file may well be intact, so
        // whatever can be read from it is kept for the run.
        Values values = a.values.empty() ? readValues(impl->file) : std::move(a.values);
        return fallBack("cannot use " + fileName + " (" + a.why + ")", std::move(values));
    }
    impl->conn = std::move(a.conn);
    impl->values = std::move(a.values);
    impl->startWriter();
    return std::unique_ptr<Store>(new Store(std::move(impl)));
}

int Store::getInt(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return 0;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : 0;
}

void Store::setInt(std::string_view key, int value) { impl_->put(key, Value(value)); }

std::string Store::getString(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return {};
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
}

void Store::setString(std::string_view key, std::string_view value) {
    impl_->put(key, Value(std::in_place_type<std::string>, value));
}

bool Store::hasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->values.find(key) != impl_->values.end();
}

bool Store::persistent() const { return static_cast<bool>(impl_->conn); }

const fs::path& Store::file() const { return impl_->file; }

fs::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vettra";
    fs::path home;
    const char* h = std::getenv("HOME");
    if (h && *h && fs::path(h).is_absolute()) {
        home = h;
    } else {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
        passwd pw{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
            found->pw_dir && fs::path(found->pw_dir).is_absolute())
            home = found->pw_dir;
    }
    if (home.empty()) return {};
    return home / ".local" / "share" / "vettra";
}

namespace {
std::unique_ptr<Store>& globalPrefs() {
    static std::unique_ptr<Store> store = Store::inMemory();
    return store;
}
}  // namespace

Store& prefs() { return *globalPrefs(); }

void setPrefs(std::unique_ptr<Store> store) {
    globalPrefs() = store ? std::move(store) : Store::inMemory();
}

}  // namespace vt
