#pragma once

#include <QString>

namespace testing_support {

// A small disk under a test's folder, without root rights or a mounted file system: while it
// lives, every SQLite connection opened goes through a file layer that lets all files below the
// folder together grow by `room` bytes more than they hold now. A write that would need more fails
// as on a full disk (SQLITE_FULL), whether it grows a bank or its journal; overwriting, truncating
// and deleting need no room and give it back. A connection opened meanwhile keeps the layer after
// the disk goes, with no limit any more. One small disk at a time.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 room);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // From the first full write on, the disk fails every write, truncation and deletion as well
    // (SQLITE_IOERR), so nothing can be put back until the disk goes.
    void failForGoodOnceFull();

    // The file whose growth first found the disk full ("" while none has); ends with "-journal"
    // when it was a journal.
    QString firstFullFile() const;
};

}  // namespace testing_support
