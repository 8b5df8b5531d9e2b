// A SQLite file layer for tests: it hands every call on to SQLite's own layer,
// counts the file operations (open, close, delete, access, read, write, truncate,
// sync, size, lock, unlock and the check for a reserved lock) and fails the ones
// chosen, the way a disk error or a failing system call would. The game uses it
// when its paths name it (GamePaths::sqliteVfs).
#pragma once

#include <map>
#include <string>

struct sqlite3_vfs;

namespace kv::test {

class FaultyFiles {
public:
    static constexpr const char* kName = "kv-faulty-files";

    // Registers the layer under kName until destruction; with `asDefault` as the
    // layer every connection that names none goes through.
    explicit FaultyFiles(bool asDefault = false);
    ~FaultyFiles();
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    // From now, the `nth` operation fails (and with `onward` every one after it
    // too); counting starts again. 0 fails none and only counts.
    void fail(int nth, bool onward = false);
    // The operations counted since the last fail().
    int operations() const { return count_; }
    // The first operation failed since the last fail() ("" for none), as "write".
    const std::string& failed() const { return failedName_; }

    // The files opened through the layer so far (the database, its journal), by
    // name without the folder: "kvDatabase.sqlite".
    int opens(const std::string& file) const;

    // Called by the layer: counts one operation named `name`; true when it fails.
    bool failsNext(const char* name);
    // Called by the layer: `path` was opened.
    void countOpen(const char* path);
    sqlite3_vfs* realLayer() const { return real_; }

private:
    sqlite3_vfs* vfs_ = nullptr;
    sqlite3_vfs* real_ = nullptr;
    std::map<std::string, int> opens_;
    int failAt_ = 0;
    bool onward_ = false;
    int count_ = 0;
    std::string failedName_;
};

}  // namespace kv::test
