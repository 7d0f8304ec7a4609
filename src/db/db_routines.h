#pragma once

#include "db/sqlite.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The data file: where it lives, how it is made, and the one way every operation opens it.
namespace db_routines {

// The reverse-domain identifier that names the data folder (and the desktop entry and icon).
inline constexpr const char* kAppId = "org.brevanto.Brevanto";

inline constexpr const char* kSchema[] = {
    "CREATE TABLE options (ID INTEGER NOT NULL, rec_daily_leuc   TEXT NULL);",
    "CREATE UNIQUE INDEX options_idx ON options(ID);",
    "CREATE TABLE foods (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, entry_dt   DATE  NULL, "
    "food_nm  TEXT  NULL, food_ctg  TEXT  NULL, food_srv   TEXT  NULL, food_leu   TEXT  NULL, "
    "food_pro  TEXT  NULL, leuc_exc   TEXT  NULL);",
    "CREATE UNIQUE INDEX food_idx ON foods(entry_dt, food_nm, food_ctg, food_srv, food_leu, "
    "food_pro, leuc_exc);",
};

// The English texts; create_db() and open_db() give them in the language in force.
inline const QString kCreateFailed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("db_routines", "Database could not be created."));
inline const QString kOpenFailedPrefix = QString::fromUtf8(
    //: Followed by the reason, often SQLite's own English text; keep the space at the end.
    QT_TRANSLATE_NOOP("db_routines", "The database couldn't be opened. Error: "));

namespace system {
// The per-user application-data folder, or nothing when the platform has none.
std::optional<QString> user_space();
}  // namespace system

// The data file's location; creates the data folder (mode 0700) when it is missing. Empty when
// the platform has no application-data folder.
QString db_path();

// What of the data file's own a file written at `target` would replace: the data file, one of
// the journals SQLite keeps beside it (data.sqlite-journal, -wal, -shm; a file put there is taken
// for an unfinished write and played into the data or deleted), or neither. Judged by the files
// the names lead to, not by their text: the folders with every symbolic link and ".." resolved, a
// link at `target` itself followed (whoever chose that name meant what it leads to), and where
// something exists at `target`, its device and inode against those of the data file and its
// journals (a second hard link). Writers refuse anything but None.
enum class DataFilePart { None, DataFile, Journal };
DataFilePart data_file_part(const QString& target);

// Creates the data file with its schema when no file exists yet. The schema is built under a
// temporary name and moved into place only when every statement succeeded, so a half-made file
// never takes the data file's place. The file is made with mode 0600. Returns the message for
// the user, or a null string.
QString create_db();

// How long a connection waits for another process's lock before giving up, in milliseconds.
int busy_timeout_ms();
void set_busy_timeout_ms(int ms);

// Opens an SQLite file with `flags` (SQLITE_OPEN_*) and sets the connection up as every
// connection of the program is: the busy timeout, extended result codes, and a schema that is
// not trusted (no function a file's views, triggers or indexes name may do more than compute
// a value, and defensive mode: no writing to the schema or the file's pages behind SQLite's
// back). `rc` receives SQLite's result code; the connection is open when a handle was made,
// even on failure, so its error text can tell why.
brevanto::Connection open_file(const QString& file, int flags, int& rc);

// Opens the existing data file read-write (never creating it). On failure gives nothing and
// sets `message` to "The database couldn't be opened. Error: " and SQLite's text.
std::optional<brevanto::Connection> open_db(QString& message);

struct DailyLeuc {
    std::optional<QString> value;  // empty text when no row or NULL; nothing on failure
    QString message;               // "Error: ..." on failure
};
DailyLeuc read_daily_leuc(brevanto::Connection& conn);

}  // namespace db_routines
