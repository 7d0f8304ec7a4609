/*
 * Tells whether the data path still names the same file by comparing the device and inode that
 * stat() reports at different moments.
 */
#include "db/data_identity.h"

#include "db/db_routines.h"

#include <QFile>

#include <sys/stat.h>

namespace data_identity {

Identity of(const QString& path) {
    if (path.isEmpty()) return {};
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {true, quint64(info.st_dev), quint64(info.st_ino)};
}

Identity current() { return of(db_routines::db_path()); }

Identity Reading::settle() const {
    const Identity after = current();
    return after == before_ ? after : Identity{};
}

// Two unknown identities compare equal, so without the test of known a missing file would match an
// unknown one.
bool still(const Identity& seen) { return seen.known && current() == seen; }

}  // namespace data_identity
