#pragma once

#include <sqlite3.h>

namespace ostrel {

// The start of a file opened through a VFS that wraps another: what SQLite holds, then the file that the VFS
// underneath opened. A wrapper's own file begins with this and adds what it needs after it.
struct WrappedFile {
    sqlite3_file base;  // what SQLite holds, so first
    sqlite3_file* under;
};

// Each call of a wrapped file passed on, as it stands, to the file underneath.
namespace forwarding {

inline sqlite3_file* under(sqlite3_file* file) {
    return reinterpret_cast<WrappedFile*>(file)->under;
}
inline const sqlite3_io_methods& methodsUnder(sqlite3_file* file) {
    return *under(file)->pMethods;
}

inline int close(sqlite3_file* file) {
    const int status = methodsUnder(file).xClose(under(file));
    file->pMethods = nullptr;
    return status;
}
inline int read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
    return methodsUnder(file).xRead(under(file), bytes, amount, offset);
}
inline int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    return methodsUnder(file).xWrite(under(file), bytes, amount, offset);
}
inline int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return methodsUnder(file).xTruncate(under(file), size);
}
inline int sync(sqlite3_file* file, int flags) {
    return methodsUnder(file).xSync(under(file), flags);
}
inline int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methodsUnder(file).xFileSize(under(file), size);
}
inline int lock(sqlite3_file* file, int level) {
    return methodsUnder(file).xLock(under(file), level);
}
inline int unlock(sqlite3_file* file, int level) {
    return methodsUnder(file).xUnlock(under(file), level);
}
inline int checkReservedLock(sqlite3_file* file, int* out) {
    return methodsUnder(file).xCheckReservedLock(under(file), out);
}
inline int fileControl(sqlite3_file* file, int operation, void* argument) {
    return methodsUnder(file).xFileControl(under(file), operation, argument);
}
inline int sectorSize(sqlite3_file* file) {
    return methodsUnder(file).xSectorSize(under(file));
}
inline int deviceCharacteristics(sqlite3_file* file) {
    return methodsUnder(file).xDeviceCharacteristics(under(file));
}

// The shared memory and mapped pages of versions 2 and 3, when the file underneath has them.
inline int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    if (methodsUnder(file).iVersion < 2) return SQLITE_IOERR_SHMMAP;
    return methodsUnder(file).xShmMap(under(file), region, size, extend, memory);
}
inline int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    if (methodsUnder(file).iVersion < 2) return SQLITE_IOERR_SHMLOCK;
    return methodsUnder(file).xShmLock(under(file), offset, count, flags);
}
inline void shmBarrier(sqlite3_file* file) {
    if (methodsUnder(file).iVersion >= 2) methodsUnder(file).xShmBarrier(under(file));
}
inline int shmUnmap(sqlite3_file* file, int deleting) {
    if (methodsUnder(file).iVersion < 2) return SQLITE_OK;
    return methodsUnder(file).xShmUnmap(under(file), deleting);
}
inline int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    *pages = nullptr;
    if (methodsUnder(file).iVersion < 3) return SQLITE_OK;
    return methodsUnder(file).xFetch(under(file), offset, amount, pages);
}
inline int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    if (methodsUnder(file).iVersion < 3) return SQLITE_OK;
    return methodsUnder(file).xUnfetch(under(file), offset, pages);
}

}  // namespace forwarding

// The methods of a wrapped file that passes every call on. A wrapper copies them and replaces the calls that
// it changes.
constexpr sqlite3_io_methods kForwardingMethods = {3,
                                                   forwarding::close,
                                                   forwarding::read,
                                                   forwarding::write,
                                                   forwarding::truncate,
                                                   forwarding::sync,
                                                   forwarding::fileSize,
                                                   forwarding::lock,
                                                   forwarding::unlock,
                                                   forwarding::checkReservedLock,
                                                   forwarding::fileControl,
                                                   forwarding::sectorSize,
                                                   forwarding::deviceCharacteristics,
                                                   forwarding::shmMap,
                                                   forwarding::shmLock,
                                                   forwarding::shmBarrier,
                                                   forwarding::shmUnmap,
                                                   forwarding::fetch,
                                                   forwarding::unfetch};

}  // namespace ostrel
