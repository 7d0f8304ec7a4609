#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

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
// new one, or one put where a link was, is readable by its owner only). Refuses a target that
// is the data file or its journal, however it is spelled (db_routines::data_file_part()). The copy
// is built under a temporary name beside `target`, must pass SQLite's integrity check, and is then
// renamed into place.
Outcome back_up(const QString& target);

// The confirmation the window shows after a back-up.
QString backed_up_message(const QString& target);

struct RestoreOutcome {
    bool ok = true;
    QString message;  // on success the confirmation, naming the kept copy; empty when declined
    QString kept;     // the earlier data file's copy, when there was one
    explicit operator bool() const { return ok; }
};

// What a data file holds, in brief, so that a person can tell one from another.
struct DataSummary {
    bool ok = true;
    QString message;  // why the file could not be read
    QDate last_day;   // the last day with a diary entry; null when there is none
    qint64 foods = 0;
};

// Reads the summary of `file` without writing to it: opened read-only, so nothing is created
// beside it and a journal left there is not played back. A file without the diary's tables has
// no last day; only tables are read, never a view that takes a table's name.
DataSummary read_summary(const QString& file);

// "last diary day Wed 16 Dec 2026, 42 foods", as the restore's question gives a summary.
QString summary_text(const DataSummary& summary);

// Asked before a restore replaces the data file, with the question to put to the person; true
// to go on.
using Confirm = std::function<bool(const QString& question)>;

// Puts the backup `chosen` in the data file's place. The file must be an SQLite database that
// passes the integrity check and holds the program's tables with their columns, and nothing
// the program does not make (no view, trigger, virtual table or other index); otherwise
// nothing changes; a folder, a pipe or a device is refused before it is opened, and a file
// larger than the data folder has room for before it is copied. The earlier data file is kept
// beside the new one as "brevanto-before-restore-<date and time of `now`>.sqlite"; the new file
// is copied beside the data file first and takes its place in one rename, so a crash at any
// moment leaves either the whole earlier file or the whole restored one. A data file that is a
// symbolic link is restored where the link leads, and the link stays. Where there is a data file
// to replace, `confirm` (when given) is asked once the backup has passed its checks, naming what
// is replaced by what and where the earlier data will be kept; a no changes nothing.
RestoreOutcome restore(const QString& chosen, const QDateTime& now = QDateTime::currentDateTime(),
                       const Confirm& confirm = {});

// Why `file` cannot serve as the data file, or a null string when it can. The checks restore
// makes, for a file that is not open elsewhere.
QString check_data_file(const QString& file);

inline const QString kBackupFailed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "The backup could not be made. Error: %1"));
inline const QString kBackupIsDataFile = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The backup could not be made: choose a file other than the data file itself."));
inline const QString kBackupIsJournal = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The backup could not be made: choose a file other than the data file's journal."));
inline const QString kBackupDamaged = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The backup could not be made: the data file is damaged (integrity check: %1)."));
inline const QString kCannotRestore =
    QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "The file cannot be restored. Error: %1"));
inline const QString kIsFolder = QString::fromUtf8(
    QT_TRANSLATE_NOOP("backup", "The file cannot be restored: it is a folder, not a file."));
inline const QString kNotAFile = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup",
    "The file cannot be restored: it is not an ordinary file (it is a pipe, a socket or a "
    "device)."));
inline const QString kCutShort = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it is incomplete (shorter than its header says)."));
//: %1 is a size such as "12.5 MB".
inline const QString kNoRoom = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup",
    "The file cannot be restored: the data folder does not have enough free space for it (it "
    "needs %1)."));
inline const QString kNotADatabase = QString::fromUtf8(
    QT_TRANSLATE_NOOP("backup", "The file cannot be restored: it is not an SQLite database."));
inline const QString kDamaged = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it is damaged (integrity check: %1)."));
//: %1 is a table's name in the file, left as it is.
inline const QString kNoTable = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it is not a Brevanto data file (no table %1)."));
//: %1 is a table's name and %2 a column's name in the file, left as they are.
inline const QString kNoColumn = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup",
    "The file cannot be restored: it is not a Brevanto data file (table %1 has no column %2)."));
inline const QString kHoldsTrigger = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it holds a trigger (%1) that Brevanto does not make."));
inline const QString kHoldsView = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it holds a view (%1) that Brevanto does not make."));
inline const QString kHoldsIndex = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it holds an index (%1) that Brevanto does not make."));
inline const QString kHoldsVirtualTable = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup",
    "The file cannot be restored: it holds a virtual table (%1) that Brevanto does not make."));
inline const QString kHoldsTable = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it holds a table (%1) that Brevanto does not make."));
inline const QString kNewerFile = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The file cannot be restored: it was made by a newer version of Brevanto."));
inline const QString kIsDataFile = QString::fromUtf8(
    QT_TRANSLATE_NOOP("backup", "The file cannot be restored: it is the data file itself."));
inline const QString kRestoreFailed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "The data could not be restored. Error: %1"));
//: %1 and %3 describe the current data and the backup ("last diary day …, 42 foods"), %2 is
//: the backup's path, %4 the path the current data are kept under.
inline const QString kConfirmRestore = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup",
    "Replace the current data (%1) with the data in %2 (%3)?\n\nThe current data will be kept as "
    "%4, so this can be undone by restoring that file."));
//: Describes a data file inside the restore question: %1 is a date, %2 "1 food" or "42 foods".
inline const QString kSummary =
    QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "last diary day %1, %2"));
//: Describes a data file inside the restore question: %1 is "1 food" or "42 foods".
inline const QString kSummaryNoDiary =
    QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "no diary entries, %1"));
inline const QString kOneFood = QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "1 food"));
inline const QString kFoods = QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "%1 foods"));
//: Describes a data file inside the restore question: %1 is the system's reason.
inline const QString kSummaryUnread =
    QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "which could not be read: %1"));
inline const QString kRestored = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "backup", "The data were restored from %1. The data as they were before are kept in %2."));
inline const QString kRestoredNoEarlier =
    QString::fromUtf8(QT_TRANSLATE_NOOP("backup", "The data were restored from %1."));

}  // namespace backup
