#pragma once
// A disk that refuses writes on cue: while a RefusingStorage is alive every database opened goes
// through a thin SQLite file layer that passes everything to the real one, except that writes and
// size changes fail with "database or disk is full" while Refuse(true) holds. Reads always work,
// as on a full disk. Main thread; one at a time; open the Storage after making it. The Storage is
// closed with it: SQLite keeps pointers into this layer until the database is closed.
#include <sqlite3.h>

#include <cstring>

#include "engine/io/Storage.hpp"

namespace fg::test {

class RefusingStorage {
public:
    RefusingStorage() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "fg-refusing";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~RefusingStorage() {
        Storage::Close();
        sqlite3_vfs_unregister(&vfs);
    }
    RefusingStorage(const RefusingStorage&) = delete;
    RefusingStorage& operator=(const RefusingStorage&) = delete;

    void Refuse(bool on) { refusing = on; }
    /// Writes refused since this object was made.
    int refused = 0;

private:
    struct File {
        sqlite3_file base;
        RefusingStorage* owner;
        sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* F(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* In(sqlite3_file* f) { return F(f)->inner(); }
    static bool Refused(sqlite3_file* f) {
        RefusingStorage* o = F(f)->owner;
        if (!o->refusing) return false;
        ++o->refused;
        return true;
    }

    static int Close(sqlite3_file* f) { return In(f)->pMethods->xClose(In(f)); }
    static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return In(f)->pMethods->xRead(In(f), b, n, o);
    }
    static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        if (Refused(f)) return SQLITE_FULL;
        return In(f)->pMethods->xWrite(In(f), b, n, o);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (Refused(f)) return SQLITE_FULL;
        return In(f)->pMethods->xTruncate(In(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return In(f)->pMethods->xSync(In(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return In(f)->pMethods->xFileSize(In(f), size); }
    static int Lock(sqlite3_file* f, int l) { return In(f)->pMethods->xLock(In(f), l); }
    static int Unlock(sqlite3_file* f, int l) { return In(f)->pMethods->xUnlock(In(f), l); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return In(f)->pMethods->xCheckReservedLock(In(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return In(f)->pMethods->xFileControl(In(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return In(f)->pMethods->xSectorSize(In(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return In(f)->pMethods->xDeviceCharacteristics(In(f));
    }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return In(f)->pMethods->xShmMap(In(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return In(f)->pMethods->xShmLock(In(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { In(f)->pMethods->xShmBarrier(In(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return In(f)->pMethods->xShmUnmap(In(f), deleteFlag); }
    // No memory-mapped pages: every read and write goes through the two calls above.
    static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    static const sqlite3_io_methods* Methods() {
        static const sqlite3_io_methods methods = {
            3,        &Close,      &Read,        &Write,      &Truncate,  &Sync,    &FileSize,
            &Lock,    &Unlock,     &CheckReservedLock,        &FileControl,         &SectorSize,
            &DeviceCharacteristics, &ShmMap,   &ShmLock,    &ShmBarrier, &ShmUnmap, &Fetch,   &Unfetch,
        };
        return &methods;
    }

    static int Open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<RefusingStorage*>(v->pAppData);
        File* file = F(f);
        std::memset(file, 0, sizeof(File));
        int rc = self->real->xOpen(self->real, name, file->inner(), flags, outFlags);
        if (file->inner()->pMethods) {
            file->owner = self;
            file->base.pMethods = Methods();
        }
        return rc;
    }

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    bool refusing = false;
};

}  // namespace fg::test
