/*
 * Builds an SQLite file layer that wraps the platform's default one and refuses writes that would
 * make the files under a folder outgrow a fixed budget. SmallDisk makes this layer the default and
 * sets the process-wide DiskState. Each wrapped file forwards every call to the real file stored
 * right after it, and only write, truncate, sync and delete consult the state. Destruction makes
 * the platform layer the default again and clears the state, after which wrapped files still open
 * pass every call straight through.
 */
#include "SmallDisk.h"
#include <new>

#include <sqlcipher/sqlite3.h>
#include <QDirIterator>
#include <QFileInfo>
#include <stdexcept>

namespace testing_support {

namespace {

// What the disk allows; the file layer consults it on every call that needs room.
struct DiskState {
    QString folder;
    // Set once, to the bytes already under the folder plus room, so room is the amount that may be
    // added.
    qint64 capacity = 0;  // bytes all files below the folder may hold together
    bool failForGoodOnceFull = false;
    // Once set, every write, truncation, sync and delete fails with an I/O error until the disk
    // goes.
    bool failing = false;
    QString firstFullFile;

    qint64 used() const {
        qint64 total = 0;
        // Recounted on every call by walking all files, hidden ones and sub-folders included, so
        // journals created or deleted in the meantime count at once.
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            total += QFileInfo(files.next()).size();
        }
        return total;
    }
};

DiskState* g_disk = nullptr;          // nullptr: no limit
sqlite3_vfs* g_underlying = nullptr;  // the platform's own file layer, which does the work

// Our file: the platform's file follows it in the memory SQLite gives us.
struct LimitedFile {
    sqlite3_file base;
    sqlite3_file* real;
    QString path;
};

// sqlite3_file is the first member of LimitedFile, so the pointer SQLite passes in can be cast to
// the wrapper.
sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<LimitedFile*>(file)->real;
}

int limitedClose(sqlite3_file* file) {
    LimitedFile* limited = reinterpret_cast<LimitedFile*>(file);
    const int code = limited->real->pMethods->xClose(limited->real);
    // The path was built with placement new in limitedOpen, because SQLite hands out raw memory,
    // so it is destroyed by hand here; SQLite frees the memory itself.
    limited->path.~QString();
    return code;
}

int limitedRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}

int limitedWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = realOf(file);
    if (g_disk) {
        if (g_disk->failing) {
            return SQLITE_IOERR_WRITE;
        }
        sqlite3_int64 size = 0;
        real->pMethods->xFileSize(real, &size);
        // Only bytes past the current end count as growth. For example, writing 4096 bytes at
        // offset 8192 into a 10000-byte file grows it by 2288 bytes, while an overwrite that stays
        // inside the file grows nothing and is never refused.
        const qint64 growth = offset + amount - size;
        if (growth > 0 && g_disk->used() + growth > g_disk->capacity) {
            if (g_disk->firstFullFile.isEmpty()) {
                g_disk->firstFullFile = reinterpret_cast<LimitedFile*>(file)->path;
            }
            // The write is refused with SQLITE_FULL and nothing is written. failing turns on only
            // if failForGoodOnceFull was called; otherwise a later write that fits still succeeds.
            g_disk->failing = g_disk->failForGoodOnceFull;
            return SQLITE_FULL;
        }
    }
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int limitedTruncate(sqlite3_file* file, sqlite3_int64 size) {
    if (g_disk && g_disk->failing) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}

int limitedSync(sqlite3_file* file, int flags) {
    if (g_disk && g_disk->failing) {
        return SQLITE_IOERR_FSYNC;
    }
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}

int limitedFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}

int limitedLock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xLock(realOf(file), level);
}

int limitedUnlock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}

int limitedCheckReservedLock(sqlite3_file* file, int* reserved) {
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), reserved);
}

int limitedFileControl(sqlite3_file* file, int operation, void* argument) {
    return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
}

int limitedSectorSize(sqlite3_file* file) {
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}

int limitedDeviceCharacteristics(sqlite3_file* file) {
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}

// Version 1: no shared memory (the banks keep a rollback journal) and no memory mapping.
const sqlite3_io_methods kLimitedMethods = {1,
                                            limitedClose,
                                            limitedRead,
                                            limitedWrite,
                                            limitedTruncate,
                                            limitedSync,
                                            limitedFileSize,
                                            limitedLock,
                                            limitedUnlock,
                                            limitedCheckReservedLock,
                                            limitedFileControl,
                                            limitedSectorSize,
                                            limitedDeviceCharacteristics,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr};

int limitedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    LimitedFile* limited = reinterpret_cast<LimitedFile*>(file);
    // The real file lives in the bytes just after LimitedFile, which limitedLayer reserves by
    // adding the wrapper's size to szOsFile.
    limited->real = reinterpret_cast<sqlite3_file*>(limited + 1);
    const int code = g_underlying->xOpen(g_underlying, name, limited->real, flags, outFlags);
    // When the real open leaves pMethods null, the wrapper claims no methods either, so SQLite
    // never calls limitedClose on a wrapper whose path was never constructed.
    if (!limited->real->pMethods) {
        file->pMethods = nullptr;  // nothing to close
        return code;
    }
    // The path is kept for firstFullFile; a null name gives an empty path.
    new (&limited->path) QString(name ? QString::fromUtf8(name) : QString());
    file->pMethods = &kLimitedMethods;
    return code;
}

int limitedDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (g_disk && g_disk->failing) {
        return SQLITE_IOERR_DELETE;
    }
    return g_underlying->xDelete(g_underlying, name, syncDirectory);
}

// The layer itself lives as long as the process: connections opened through it may outlive a test.
sqlite3_vfs* limitedLayer() {
    // Copying the platform layer keeps all its other functions; only the name, the per-file size,
    // open and delete change. pNext is cleared before the copy is registered.
    static sqlite3_vfs layer = [] {
        g_underlying = sqlite3_vfs_find(nullptr);
        if (!g_underlying) {
            throw std::runtime_error("SQLite has no file layer to build the small disk on");
        }
        sqlite3_vfs made = *g_underlying;
        made.zName = "small-disk";
        made.szOsFile = int(sizeof(LimitedFile)) + g_underlying->szOsFile;
        made.xOpen = limitedOpen;
        made.xDelete = limitedDelete;
        made.pNext = nullptr;
        return made;
    }();
    return &layer;
}

}  // namespace

SmallDisk::SmallDisk(const QString& folder, qint64 room) {
    // The layer's functions reach the state only through the single global g_disk, so a second
    // disk would share and then destroy it.
    if (g_disk) {
        throw std::logic_error("one small disk at a time");
    }
    sqlite3_vfs* layer = limitedLayer();
    g_disk = new DiskState;
    g_disk->folder = folder;
    g_disk->capacity = g_disk->used() + room;
    // The layer is registered again on each construction, which just makes it the default again.
    sqlite3_vfs_register(layer, 1);  // the default for every connection opened from now on
}

SmallDisk::~SmallDisk() {
    // Making the platform layer the default affects only connections opened later; the small-disk
    // layer stays registered for those already open.
    sqlite3_vfs_register(g_underlying, 1);
    delete g_disk;
    g_disk = nullptr;
}

// g_disk exists only while a SmallDisk lives, so this and firstFullFile need a live disk.
void SmallDisk::failForGoodOnceFull() {
    g_disk->failForGoodOnceFull = true;
}

QString SmallDisk::firstFullFile() const {
    return g_disk->firstFullFile;
}

}  // namespace testing_support
