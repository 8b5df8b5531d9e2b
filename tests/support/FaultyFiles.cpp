/*
 * Puts a layer of its own between SQLite and the file system, which passes calls on to SQLite's
 * default layer and can make a chosen one fail with the matching error code. File and directory
 * operations share one running count in the FaultyFiles object, reached through pAppData or
 * through each open file, so the nth operation is counted over all files together. fail() sets
 * which one fails and restarts the count. The object has to outlive the connections that use it,
 * since their open files point back to it.
 */
#include "support/FaultyFiles.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace kv::test {

namespace {

// SQLite allocates this as raw memory and knows it only as a sqlite3_file. The base must therefore
// stay the first member, or cast() would point to the wrong place.
struct FaultyFile {
    sqlite3_file base;
    FaultyFiles* faults;
    sqlite3_file* real;  // SQLite's own file, just after this one
};

FaultyFile* cast(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file); }
FaultyFiles* faultsOf(sqlite3_vfs* vfs) { return static_cast<FaultyFiles*>(vfs->pAppData); }
// SQLite's own layer, as it was when the faulty one was registered.
sqlite3_vfs* realVfs(sqlite3_vfs* vfs) { return faultsOf(vfs)->realLayer(); }

// The real file is closed even when a failure is reported, because SQLite doesn't close a file
// twice and the descriptor would stay open.
int fileClose(sqlite3_file* file) {
    FaultyFile* f = cast(file);
    const bool fails = f->faults->failsNext("close");
    const int result = f->real->pMethods->xClose(f->real);  // the descriptor goes either way
    return fails ? SQLITE_IOERR_CLOSE : result;
}
// A read chosen to fail never reaches the real file. Otherwise the real result is handed on
// unchanged, including SQLite's code for a short read.
int fileRead(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("read") ? SQLITE_IOERR_READ : f->real->pMethods->xRead(f->real, into, amount, offset);
}
// A failing write changes nothing on disk; it is not a partial write.
int fileWrite(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("write") ? SQLITE_IOERR_WRITE
                                         : f->real->pMethods->xWrite(f->real, from, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("truncate") ? SQLITE_IOERR_TRUNCATE : f->real->pMethods->xTruncate(f->real, size);
}
// On a failure the real sync is skipped too, so earlier writes may have reached the file without
// being flushed.
int fileSync(sqlite3_file* file, int flags) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("sync") ? SQLITE_IOERR_FSYNC : f->real->pMethods->xSync(f->real, flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("size") ? SQLITE_IOERR_FSTAT : f->real->pMethods->xFileSize(f->real, size);
}
int fileLock(sqlite3_file* file, int level) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("lock") ? SQLITE_IOERR_LOCK : f->real->pMethods->xLock(f->real, level);
}
// A failure here leaves the real lock in place, as the call is not passed on.
int fileUnlock(sqlite3_file* file, int level) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("unlock") ? SQLITE_IOERR_UNLOCK : f->real->pMethods->xUnlock(f->real, level);
}
int fileCheckReserved(sqlite3_file* file, int* reserved) {
    FaultyFile* f = cast(file);
    return f->faults->failsNext("check reserved lock") ? SQLITE_IOERR_CHECKRESERVEDLOCK
                                                        : f->real->pMethods->xCheckReservedLock(f->real, reserved);
}
// Not counted, like the two queries after it. Counting them would shift the number of every later
// operation for the tests that name one.
int fileControl(sqlite3_file* file, int op, void* arg) {
    FaultyFile* f = cast(file);
    return f->real->pMethods->xFileControl(f->real, op, arg);
}
int fileSectorSize(sqlite3_file* file) {
    FaultyFile* f = cast(file);
    return f->real->pMethods->xSectorSize(f->real);
}
int fileDevice(sqlite3_file* file) {
    FaultyFile* f = cast(file);
    return f->real->pMethods->xDeviceCharacteristics(f->real);
}

// Version 1: no shared memory (the game keeps a rollback journal) and no mapping.
const sqlite3_io_methods kFileMethods = {
    1,           fileClose,        fileRead,          fileWrite,   fileTruncate,   fileSync,
    fileSize,    fileLock,         fileUnlock,        fileCheckReserved, fileControl, fileSectorSize,
    fileDevice,  nullptr,          nullptr,           nullptr,     nullptr,        nullptr,
    nullptr};

// Sets up both halves of the file: this layer's part first, then the real one, opened in the
// memory behind it.
int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyFile* f = cast(file);
    // SQLite calls xClose after a failed open if the methods are set. Clearing them first means
    // that an open refused here is not followed by a close on a file that was never opened.
    f->base.pMethods = nullptr;
    f->faults = faultsOf(vfs);
    // The room after this struct was asked for through szOsFile in the constructor.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    if (f->faults->failsNext("open")) {
        return SQLITE_CANTOPEN;
    }
    // Counted before the real open, so an attempt that fails there still counts, while one refused
    // above does not.
    f->faults->countOpen(name);
    const int result = realVfs(vfs)->xOpen(realVfs(vfs), name, f->real, flags, outFlags);
    // The test is on the real file's methods and not on the result: if the real layer set them
    // despite an error, SQLite has to call close, and that call must get through to it.
    if (f->real->pMethods != nullptr) {
        f->base.pMethods = &kFileMethods;
    }
    return result;
}
int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return faultsOf(vfs)->failsNext("delete") ? SQLITE_IOERR_DELETE
                                              : realVfs(vfs)->xDelete(realVfs(vfs), name, syncDir);
}
int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return faultsOf(vfs)->failsNext("access") ? SQLITE_IOERR_ACCESS
                                              : realVfs(vfs)->xAccess(realVfs(vfs), name, flags, result);
}
// The real layer is passed as the first argument here and in the calls below, because it expects
// its own structure and its own pAppData.
int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return realVfs(vfs)->xFullPathname(realVfs(vfs), name, size, out);
}
void* vfsDlOpen(sqlite3_vfs* vfs, const char* name) { return realVfs(vfs)->xDlOpen(realVfs(vfs), name); }
void vfsDlError(sqlite3_vfs* vfs, int size, char* out) { realVfs(vfs)->xDlError(realVfs(vfs), size, out); }
void (*vfsDlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return realVfs(vfs)->xDlSym(realVfs(vfs), handle, symbol);
}
void vfsDlClose(sqlite3_vfs* vfs, void* handle) { realVfs(vfs)->xDlClose(realVfs(vfs), handle); }
int vfsRandomness(sqlite3_vfs* vfs, int size, char* out) { return realVfs(vfs)->xRandomness(realVfs(vfs), size, out); }
int vfsSleep(sqlite3_vfs* vfs, int microseconds) { return realVfs(vfs)->xSleep(realVfs(vfs), microseconds); }
int vfsCurrentTime(sqlite3_vfs* vfs, double* now) { return realVfs(vfs)->xCurrentTime(realVfs(vfs), now); }
int vfsLastError(sqlite3_vfs* vfs, int size, char* out) { return realVfs(vfs)->xGetLastError(realVfs(vfs), size, out); }
int vfsCurrentTime64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return realVfs(vfs)->xCurrentTimeInt64(realVfs(vfs), now);
}

}  // namespace

// The default layer is looked up before this one is registered. Looked up afterwards with
// asDefault set, it would be this layer itself, and each call would go round in circles.
FaultyFiles::FaultyFiles(bool asDefault) : vfs_(new sqlite3_vfs{}), real_(sqlite3_vfs_find(nullptr)) {
    sqlite3_vfs* real = real_;
    // Version 2 is what tells SQLite that xCurrentTimeInt64 is filled in.
    vfs_->iVersion = 2;
    // SQLite allocates this many bytes per file, so it must cover this layer's struct and the real
    // file behind it.
    vfs_->szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
    vfs_->mxPathname = real->mxPathname;
    vfs_->zName = kName;
    // The callbacks find the object by this address, so it must stay where it is while the layer
    // is registered.
    vfs_->pAppData = this;
    vfs_->xOpen = vfsOpen;
    vfs_->xDelete = vfsDelete;
    vfs_->xAccess = vfsAccess;
    vfs_->xFullPathname = vfsFullPathname;
    vfs_->xDlOpen = vfsDlOpen;
    vfs_->xDlError = vfsDlError;
    vfs_->xDlSym = vfsDlSym;
    vfs_->xDlClose = vfsDlClose;
    vfs_->xRandomness = vfsRandomness;
    vfs_->xSleep = vfsSleep;
    vfs_->xCurrentTime = vfsCurrentTime;
    vfs_->xGetLastError = vfsLastError;
    vfs_->xCurrentTimeInt64 = vfsCurrentTime64;
    sqlite3_vfs_register(vfs_, asDefault ? 1 : 0);
}

// Unregistering comes first, since SQLite's list would otherwise keep a pointer to freed memory.
// The real layer belongs to SQLite and is left alone.
FaultyFiles::~FaultyFiles() {
    sqlite3_vfs_unregister(vfs_);
    delete vfs_;
}

// Operations are counted from this call on, so 1 means the very next one. With 0 nothing fails.
// The counts of opened files are kept.
void FaultyFiles::fail(int nth, bool onward) {
    failAt_ = nth;
    onward_ = onward;
    count_ = 0;
    failedName_.clear();
}

// Files are counted by name without their directory: "/tmp/a/game.db" counts as "game.db", and
// equal names in two directories share a count. SQLite passes a null name for temporary files,
// which are left out.
void FaultyFiles::countOpen(const char* path) {
    if (path == nullptr) {
        return;
    }
    const std::string name(path);
    const std::size_t slash = name.find_last_of('/');
    ++opens_[slash == std::string::npos ? name : name.substr(slash + 1)];
}

int FaultyFiles::opens(const std::string& file) const {
    const auto found = opens_.find(file);
    return found == opens_.end() ? 0 : found->second;
}

// Must be called exactly once per operation, because asking also advances the count. After fail(3,
// false) the third call fails and the fourth passes; after fail(3, true) the third and all later
// ones fail. The name kept is that of the first failure, even if more follow.
bool FaultyFiles::failsNext(const char* name) {
    ++count_;
    const bool fails = failAt_ > 0 && (count_ == failAt_ || (onward_ && count_ > failAt_));
    if (fails && failedName_.empty()) {
        failedName_ = name;
    }
    return fails;
}

}  // namespace kv::test
