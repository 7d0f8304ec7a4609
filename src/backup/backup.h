#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Backing up the data file while the program runs, and putting a backup back in its place.
// Both copy through SQLite's online backup interface, so the copy is one consistent state of the
// file even while another copy of the program writes to it, and both check the copy before it
// takes any file's place.
namespace backup {

// How a back-up or a restore ended: ok, or the one message for the user.
struct Outcome {
    bool ok = true;
    QString message;
    explicit operator bool() const { return ok; }
};

// "brevanto-backup-2026-12-16.sqlite" for that day.
QString default_file_name(const QDate& day = QDate::currentDate());

// Copies the data file to `target` (replacing a file there; a replaced file's mode is kept, a
// new one is readable by its owner only). The copy is built under a temporary name beside
// `target`, must pass SQLite's integrity check, and is then renamed into place.
Outcome back_up(const QString& target);

// The confirmation the window shows after a back-up.
QString backed_up_message(const QString& target);

struct RestoreOutcome {
    bool ok = true;
    QString message;  // on success the confirmation, naming the kept copy
    QString kept;     // the earlier data file's copy, when there was one
    explicit operator bool() const { return ok; }
};

// Puts the backup `chosen` in the data file's place. The file must be an SQLite database that
// passes the integrity check and holds the program's tables with their columns, and nothing
// the program does not make (no view, trigger, virtual table or other index); otherwise
// nothing changes; a folder, a pipe or a device is refused before it is opened, and a file
// larger than the data folder has room for before it is copied. The earlier data file is kept
// beside the new one as "brevanto-before-restore-<date and time of `now`>.sqlite"; the new file
// is copied beside the data file first and takes its place in one rename, so a crash at any
// moment leaves either the whole earlier file or the whole restored one. A data file that is a
// symbolic link is restored where the link leads, and the link stays.
RestoreOutcome restore(const QString& chosen, const QDateTime& now = QDateTime::currentDateTime());

// Why `file` cannot serve as the data file, or a null string when it can. The checks restore
// makes, for a file that is not open elsewhere.
QString check_data_file(const QString& file);

inline const QString kBackupFailed = QStringLiteral("The backup could not be made. Error: %1");
inline const QString kBackupIsDataFile =
    QStringLiteral("The backup could not be made: choose a file other than the data file itself.");
inline const QString kBackupDamaged =
    QStringLiteral("The backup could not be made: the data file is damaged (integrity check: %1).");
inline const QString kCannotRestore = QStringLiteral("The file cannot be restored. Error: %1");
inline const QString kIsFolder =
    QStringLiteral("The file cannot be restored: it is a folder, not a file.");
inline const QString kNotAFile = QStringLiteral(
    "The file cannot be restored: it is not an ordinary file (it is a pipe, a socket or a "
    "device).");
inline const QString kCutShort =
    QStringLiteral("The file cannot be restored: it is incomplete (shorter than its header says).");
inline const QString kNoRoom = QStringLiteral(
    "The file cannot be restored: the data folder does not have enough free space for it (it "
    "needs %1).");
inline const QString kNotADatabase =
    QStringLiteral("The file cannot be restored: it is not an SQLite database.");
inline const QString kDamaged =
    QStringLiteral("The file cannot be restored: it is damaged (integrity check: %1).");
inline const QString kNoTable =
    QStringLiteral("The file cannot be restored: it is not a Brevanto data file (no table %1).");
inline const QString kNoColumn = QStringLiteral(
    "The file cannot be restored: it is not a Brevanto data file (table %1 has no column %2).");
inline const QString kHoldsTrigger = QStringLiteral(
    "The file cannot be restored: it holds a trigger (%1) that Brevanto does not make.");
inline const QString kHoldsView = QStringLiteral(
    "The file cannot be restored: it holds a view (%1) that Brevanto does not make.");
inline const QString kHoldsIndex = QStringLiteral(
    "The file cannot be restored: it holds an index (%1) that Brevanto does not make.");
inline const QString kHoldsVirtualTable = QStringLiteral(
    "The file cannot be restored: it holds a virtual table (%1) that Brevanto does not make.");
inline const QString kHoldsTable = QStringLiteral(
    "The file cannot be restored: it holds a table (%1) that Brevanto does not make.");
inline const QString kNewerFile =
    QStringLiteral("The file cannot be restored: it was made by a newer version of Brevanto.");
inline const QString kIsDataFile =
    QStringLiteral("The file cannot be restored: it is the data file itself.");
inline const QString kRestoreFailed = QStringLiteral("The data could not be restored. Error: %1");
inline const QString kRestored =
    QStringLiteral("The data were restored from %1. The data as they were before are kept in %2.");
inline const QString kRestoredNoEarlier = QStringLiteral("The data were restored from %1.");

}  // namespace backup
