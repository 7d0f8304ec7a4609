#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QtGlobal>

// Files and folders only their owner can read. Brevanto keeps a person's diet; on a computer
// shared by a family, the usual umask (022) would let every other account read whatever the
// program writes. Everything the program creates therefore goes through these functions: a
// folder gets mode 0700 and a file 0600 whatever the umask, from the moment it exists (never
// created open and narrowed afterwards). What already exists keeps its mode, since its owner
// may have shared it on purpose.
//
// How to use them:
// - A folder for the program's files: make_folder(path).
// - A file another library fills by name (SQLite: an empty file opens as a new database; an
//   online backup's destination): create_file() under a temporary name in the target's folder,
//   close it, let the library write it, then place_file() it over the target.
// - A file written whole from bytes (an export, a report rendered into a QBuffer):
//   write_file(target, bytes).
// SQLite gives the journal it makes beside a database file the mode of that file.
namespace private_files {

inline constexpr QFileDevice::Permissions kFolderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
inline constexpr QFileDevice::Permissions kFileMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the folder `path` and each missing folder above it with mode 0700. Folders that
// exist are left as they are. True when `path` is a folder afterwards; otherwise `why`, when
// given, receives the system's reason.
bool make_folder(const QString& path, QString* why = nullptr);

// Creates and opens `file` (its file name set) as a new file with mode 0600, in `mode`
// (WriteOnly or ReadWrite). Fails, creating nothing, when anything exists at that name;
// file.errorString() then says why.
bool create_file(QFile& file, QIODevice::OpenMode mode = QIODevice::WriteOnly);

// Creates an empty file with mode 0600 at `path` and closes it; false as create_file().
bool create_file(const QString& path);

// Moves the finished file `temp` to `target` in one step, replacing a file there. A replaced
// file's mode carries over to the new one (see take_mode_of()); a new target keeps the 0600 of
// `temp`. Both must be on one file system (make `temp` in the target's folder). Refuses a
// target that is the data file or its journal (db_routines::data_file_part()). Returns a null
// string on success, else the reason; on failure `temp` stays where it is, for the caller to
// remove.
QString place_file(const QString& temp, const QString& target);

// Writes `bytes` to `target` through a temporary file beside it that is placed over the target
// when it is complete, so a failure never leaves a half-written target. Mode and refusal as
// place_file(). Returns a null string on success, else the reason.
QString write_file(const QString& target, const QByteArray& bytes);

// Gives `temp` the mode of the regular file at `target` that it is about to replace. A symbolic
// link at `target` is not followed: the rename replaces the link itself, so the new file keeps
// its 0600 whatever the link leads to. Null on success, else the system's reason.
QString take_mode_of(const QString& temp, const QString& target);

// The reasons place_file() and write_file() give for a target they refuse.
// (English; the functions give them in the language in force.)
inline const QString kRefusedDataFile =
    QString::fromUtf8(QT_TRANSLATE_NOOP("private_files", "That is the data file itself."));
inline const QString kRefusedJournal = QString::fromUtf8(
    //: The journal is SQLite's file beside the data file that makes a save all-or-nothing.
    QT_TRANSLATE_NOOP("private_files", "That is the data file's journal."));

// A name beside `target` for the temporary file it is made under: "<target>.new-<uuid>".
// What a copy of the program killed while writing left there under such names goes first (see
// discard_stale_temps()), so every way of writing a file cleans up after the ones before.
QString temp_path_for(const QString& target);

// How long a temporary file beside a target goes unwritten before it counts as left behind by
// a copy of the program that was killed while writing.
inline constexpr qint64 kStaleSeconds = 10 * 60;

// Removes the temporary files of `target` (named as temp_path_for() names them, with any
// journal beside them) that no one has written to for kStaleSeconds before `now`. Another
// copy of the program that is still writing keeps its file; nothing of any other name goes.
void discard_stale_temps(const QString& target,
                         const QDateTime& now = QDateTime::currentDateTimeUtc());

}  // namespace private_files
