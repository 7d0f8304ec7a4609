/*
 * Puts a forwarding layer on top of SQLite's default VFS and makes it the new default. install()
 * finds the base layer, fills the two shared tables and registers the result; every callback here
 * relies on g_base having been set by then. guard_open sends main databases through a GuardedFile,
 * whose methods unwrap the base file and pass the call down, while other kinds of file get the
 * base layer's methods directly. One answer differs from the base layer's: a database file that
 * has moved reports its reserved lock as held.
 */
#include "db/replaced_file_guard.h"

#include <sqlite3.h>

#include <mutex>

namespace replaced_file_guard {

namespace {

sqlite3_vfs* g_base = nullptr;  // the layer underneath: SQLite's default before the guard
// SQLite keeps pointers to both tables instead of copying them, so they need static storage and
// must stay unchanged once registered.
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// A main database file opened through the guard: the base layer's file follows this header in
// the same block.
struct GuardedFile {
    // Must stay the first member: SQLite sees the block as a plain sqlite3_file and reads pMethods
    // from its start, and the casts depend on both addresses being equal.
    sqlite3_file header;  // its methods are the guard's
    // Points into the same block, just past this struct, so it is never freed on its own.
    sqlite3_file* base;
};

// Valid just for files that guard_open wrapped; in any other file the bytes after the header
// belong to the base layer.
sqlite3_file* base_of(sqlite3_file* file) { return reinterpret_cast<GuardedFile*>(file)->base; }

// ---- The file's methods: each is the base layer's, apart from the journal question. --------

int guard_close(sqlite3_file* f) {
    // A base file with null methods was never opened, so there is nothing to close. The block's
    // memory belongs to SQLite and is not released here.
    sqlite3_file* b = base_of(f);
    return b->pMethods ? b->pMethods->xClose(b) : SQLITE_OK;
}
int guard_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xRead(b, buffer, amount, offset);
}
int guard_write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xWrite(b, buffer, amount, offset);
}
int guard_truncate(sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xTruncate(b, size);
}
int guard_sync(sqlite3_file* f, int flags) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xSync(b, flags);
}
int guard_file_size(sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xFileSize(b, size);
}
// Lock levels pass through unchanged and the guard keeps no lock state of its own, so the base
// file remains the one record of what is held.
int guard_lock(sqlite3_file* f, int level) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xLock(b, level);
}
int guard_unlock(sqlite3_file* f, int level) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xUnlock(b, level);
}
// SQLite asks this only when a journal file exists beside the database and before it takes
// that journal for a hot one of this file. When the file is no longer at the path it was opened
// by, the journal there belongs to whatever file is there now: it is answered as in use.
int guard_check_reserved_lock(sqlite3_file* f, int* reserved) {
    sqlite3_file* b = base_of(f);
    // Stays 0 unless the base layer reports a move. If the file control is not supported or fails,
    // the ordinary lock check below decides.
    int moved = 0;
    if (b->pMethods->xFileControl(b, SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        *reserved = 1;
        // With *reserved at 1 and SQLITE_OK, SQLite takes the journal for that of a live writer
        // and neither plays it back nor deletes it. An error code here would instead fail the read
        // that asked.
        return SQLITE_OK;
    }
    return b->pMethods->xCheckReservedLock(b, reserved);
}
// Forwards every opcode, including SQLITE_FCNTL_HAS_MOVED, which SQLite also sends itself before
// it writes.
int guard_file_control(sqlite3_file* f, int op, void* arg) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xFileControl(b, op, arg);
}
int guard_sector_size(sqlite3_file* f) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xSectorSize(b);
}
int guard_device_characteristics(sqlite3_file* f) {
    sqlite3_file* b = base_of(f);
    return b->pMethods->xDeviceCharacteristics(b);
}
int guard_shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    sqlite3_file* b = base_of(f);
    // The guard's table always claims version 3, so SQLite may call this over an older base file.
    // The version is tested first because a version 1 table does not have the xShm members at all.
    if (b->pMethods->iVersion < 2 || !b->pMethods->xShmMap) return SQLITE_IOERR_SHMMAP;
    return b->pMethods->xShmMap(b, page, size, extend, out);
}
int guard_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    sqlite3_file* b = base_of(f);
    if (b->pMethods->iVersion < 2 || !b->pMethods->xShmLock) return SQLITE_IOERR_SHMLOCK;
    return b->pMethods->xShmLock(b, offset, n, flags);
}
void guard_shm_barrier(sqlite3_file* f) {
    sqlite3_file* b = base_of(f);
    if (b->pMethods->iVersion >= 2 && b->pMethods->xShmBarrier) b->pMethods->xShmBarrier(b);
}
int guard_shm_unmap(sqlite3_file* f, int delete_flag) {
    sqlite3_file* b = base_of(f);
    // Without shared memory support nothing was ever mapped, so unmapping succeeds.
    if (b->pMethods->iVersion < 2 || !b->pMethods->xShmUnmap) return SQLITE_OK;
    return b->pMethods->xShmUnmap(b, delete_flag);
}
int guard_fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    sqlite3_file* b = base_of(f);
    // A null page with SQLITE_OK means "not mapped", and SQLite then reads the content through
    // xRead.
    if (b->pMethods->iVersion < 3 || !b->pMethods->xFetch) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return b->pMethods->xFetch(b, offset, amount, out);
}
int guard_unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    sqlite3_file* b = base_of(f);
    if (b->pMethods->iVersion < 3 || !b->pMethods->xUnfetch) return SQLITE_OK;
    return b->pMethods->xUnfetch(b, offset, page);
}

// ---- The layer: main database files are guarded, every other file is the base layer's. ----

int guard_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    // The base layer sets its own methods on these files, so later calls on them bypass the guard
    // and base_of never sees them.
    if (!(flags & SQLITE_OPEN_MAIN_DB)) return g_base->xOpen(g_base, name, file, flags, out_flags);
    auto* guarded = reinterpret_cast<GuardedFile*>(file);
    // The base file starts right after the header: with 8-byte pointers the struct takes 16 bytes,
    // so it begins at offset 16. The szOsFile given in install() reserves the room.
    guarded->base = reinterpret_cast<sqlite3_file*>(guarded + 1);
    // Cleared first so that the test after xOpen reads null, not leftover bytes, if the base layer
    // fails before setting its methods.
    guarded->base->pMethods = nullptr;
    const int rc = g_base->xOpen(g_base, name, guarded->base, flags, out_flags);
    // SQLite closes a file whose methods are set, also after a failed open.
    guarded->header.pMethods = guarded->base->pMethods ? &g_methods : nullptr;
    return rc;
}
// This and the calls below pass g_base, not the guard's own VFS, because the base functions expect
// their own structure and its private data.
int guard_delete(sqlite3_vfs*, const char* name, int sync_dir) {
    return g_base->xDelete(g_base, name, sync_dir);
}
int guard_access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_base->xAccess(g_base, name, flags, out);
}
int guard_full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_base->xFullPathname(g_base, name, size, out);
}
void* guard_dl_open(sqlite3_vfs*, const char* name) { return g_base->xDlOpen(g_base, name); }
void guard_dl_error(sqlite3_vfs*, int size, char* out) { g_base->xDlError(g_base, size, out); }
void (*guard_dl_sym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return g_base->xDlSym(g_base, handle, symbol);
}
void guard_dl_close(sqlite3_vfs*, void* handle) { g_base->xDlClose(g_base, handle); }
int guard_randomness(sqlite3_vfs*, int size, char* out) {
    return g_base->xRandomness(g_base, size, out);
}
int guard_sleep(sqlite3_vfs*, int microseconds) { return g_base->xSleep(g_base, microseconds); }
int guard_current_time(sqlite3_vfs*, double* out) { return g_base->xCurrentTime(g_base, out); }
int guard_get_last_error(sqlite3_vfs*, int size, char* out) {
    return g_base->xGetLastError ? g_base->xGetLastError(g_base, size, out) : 0;
}
// This member arrived with VFS version 2 and the system call members below with version 3;
// install() registers nothing over an older base, so the fields exist.
int guard_current_time_int64(sqlite3_vfs*, sqlite3_int64* out) {
    return g_base->xCurrentTimeInt64(g_base, out);
}
int guard_set_system_call(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return g_base->xSetSystemCall(g_base, name, call);
}
sqlite3_syscall_ptr guard_get_system_call(sqlite3_vfs*, const char* name) {
    return g_base->xGetSystemCall(g_base, name);
}
const char* guard_next_system_call(sqlite3_vfs*, const char* name) {
    return g_base->xNextSystemCall(g_base, name);
}

}  // namespace

void install() {
    // An early return also counts as the one run: if the base layer is unsuitable, later calls do
    // not try again.
    static std::once_flag once;
    std::call_once(once, [] {
        // Has to come before registration; afterwards the default would be the guard itself, and
        // each call would forward to itself endlessly.
        g_base = sqlite3_vfs_find(nullptr);
        // Only over a layer that can tell a file that moved (the Unix one, version 3).
        if (!g_base || g_base->iVersion < 3) return;
        // Filled by position, so the order must match sqlite3_io_methods exactly.
        g_methods = sqlite3_io_methods{3,
                                       guard_close,
                                       guard_read,
                                       guard_write,
                                       guard_truncate,
                                       guard_sync,
                                       guard_file_size,
                                       guard_lock,
                                       guard_unlock,
                                       guard_check_reserved_lock,
                                       guard_file_control,
                                       guard_sector_size,
                                       guard_device_characteristics,
                                       guard_shm_map,
                                       guard_shm_lock,
                                       guard_shm_barrier,
                                       guard_shm_unmap,
                                       guard_fetch,
                                       guard_unfetch};
        // The file size covers both parts of the block: a base szOsFile of 120 with a 16-byte
        // header gives 136. Too small a value would let the base layer write past the end. The
        // first nullptr is the list link, which SQLite sets when registering.
        g_vfs = sqlite3_vfs{3,
                            int(sizeof(GuardedFile)) + g_base->szOsFile,
                            g_base->mxPathname,
                            nullptr,
                            "brevanto-replaced-file-guard",
                            nullptr,
                            guard_open,
                            guard_delete,
                            guard_access,
                            guard_full_pathname,
                            guard_dl_open,
                            guard_dl_error,
                            guard_dl_sym,
                            guard_dl_close,
                            guard_randomness,
                            guard_sleep,
                            guard_current_time,
                            guard_get_last_error,
                            guard_current_time_int64,
                            guard_set_system_call,
                            guard_get_system_call,
                            guard_next_system_call};
        // Comes last, since another thread may open a file through the guard as soon as it is
        // registered. The 1 makes it the default, so connections that name no VFS use it.
        sqlite3_vfs_register(&g_vfs, 1);
    });
}

}  // namespace replaced_file_guard
