#pragma once
// Settings key-value store ("player prefs") kept in DIR/settings.db (SQLite).
//
// - A key holds one value, an int or a string. Writing either kind replaces
//   whatever the key held. Reading the other kind gives the default: getInt of
//   a string key is 0, getString of an int key is "" (no conversion).
// - Reads are served from an in-memory copy loaded when the store opens, so a
//   read costs a map lookup (well under a microsecond) and never touches disk.
//   Changes made to the file by another process while this one has it open are
//   not seen until the next open.
// - Writes never wait on the disk: the value is in memory at once, and a writer
//   thread saves it (WAL, synchronous=FULL) in the order values were written,
//   each pass one transaction. flush() waits until everything written so far
//   has been tried; closing the store (quitting) flushes. Writing the value a
//   key already holds does nothing.
// - If a save fails (disk full, file deleted, locked for longer than the busy
//   timeout, ...) one log line says so and the value stays in memory; later
//   writes retry saving everything still unsaved.
// - An existing file that cannot be opened for writing (disk full, locked) is
//   read for its values all the same; an empty file is logged and becomes a
//   fresh store.
// - All members are thread-safe (one mutex per store).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vt {

class Store {
 public:
    // Opens or creates DIR/settings.db, creating DIR if needed. Never throws.
    // - A corrupt, unreadable or foreign file (not marked with our
    //   application_id) is renamed to settings.db.bad-YYYYMMDD-HHMMSS (kept),
    //   a fresh store is created in its place and one log line says so.
    // - If DIR cannot be written (read-only, not creatable, or the file is
    //   locked by another process) the store runs in memory, loaded with
    //   whatever could be read from an existing file, and one log line says so.
    static std::unique_ptr<Store> open(const std::filesystem::path& dataDir);
    // A store that never touches disk; file() is empty.
    static std::unique_ptr<Store> inMemory();

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int getInt(std::string_view key) const;             // missing or string -> 0
    void setInt(std::string_view key, int value);
    std::string getString(std::string_view key) const;  // missing or int -> ""
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    // Waits until every value written so far has been saved, or the save failed
    // (and was logged). Returns at once for a store in memory.
    void flush();

    // False when running in memory (inMemory(), or open() fell back to memory).
    bool persistent() const;
    // DIR/settings.db as given to open() (also when it fell back to memory);
    // empty for inMemory().
    const std::filesystem::path& file() const;

 private:
    struct Impl;
    explicit Store(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// $XDG_DATA_HOME/vettra if set and absolute, else $HOME/.local/share/vettra
// (HOME from the password database if unset or relative). Empty if neither is
// known; open() of an empty path runs in memory.
std::filesystem::path defaultDataDir();

// The process-wide store every game component reads. Until setPrefs is called
// it is an in-memory store. setPrefs destroys the previous store (values
// written to it are not carried over), so call it once at start-up before
// other threads use prefs(), and do not keep the returned reference across it.
// setPrefs(nullptr) installs a fresh in-memory store.
Store& prefs();
void setPrefs(std::unique_ptr<Store> store);

}  // namespace vt
