#pragma once

#include <QString>
#include <QtGlobal>

// Which file the data path names. A restore, in this copy of the program or in another one
// running beside it, renames a new file into the data file's place; rows read from the earlier
// file mean nothing in the new one, where the same ID may belong to another row. A window keeps
// the identity of the file its rows came from, and a write that targets rows by ID checks,
// inside its transaction, that the data path still names that file.
namespace data_identity {

// A file as the file system knows it: its device and inode. The name alone does not tell a
// restored file from the one it replaced, and the contents may well be alike.
struct Identity {
    bool known = false;  // false: nothing readable was at the path, or it changed while read
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const Identity&, const Identity&) = default;
};

// The file at `path`, following symbolic links to the file they name.
Identity of(const QString& path);
// The file at the data path now.
Identity current();

// The identity under which a window reads its rows: taken before the read, settled after it.
// When the data path named another file by then, the rows may have come from either, so the
// identity settles as unknown: a write carrying it is refused and the window reads again.
class Reading {
  public:
    Reading() : before_(current()) {}
    Identity settle() const;

  private:
    Identity before_;
};

// Whether the data path still names the file `seen` (never for an unknown one). A write asks
// this once its transaction holds the write lock: a restore takes that lock before it renames,
// so the answer holds until the write commits.
bool still(const Identity& seen);

// The one message when a write was refused because the file was replaced.
// Both are English; whoever hands one out gives languages::translated("data_identity", ...) of it.
inline const QString kReplaced = QString::fromUtf8(
    QT_TRANSLATE_NOOP("data_identity",
                      "The data file was replaced (restored from a backup) since this list was "
                      "read. The list has been read again; nothing was changed."));
// The one message when the row a person chose is no longer as the list showed it: another copy
// of the program changed or deleted it.
inline const QString kRowChanged = QString::fromUtf8(
    QT_TRANSLATE_NOOP("data_identity",
                      "This row was changed or deleted in another copy of Brevanto since this "
                      "list was read. The list has been read again; nothing was changed."));

}  // namespace data_identity
