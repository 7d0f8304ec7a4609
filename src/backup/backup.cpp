#include "backup/backup.h"

#include "app/dates.h"
#include "app/languages.h"
#include "backup/file_steps.h"
#include "blood/blood.h"
#include "db/db_routines.h"
#include "db/sqlite.h"
#include "diary/diary.h"
#include "history/history.h"
#include "recipes/recipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace backup {

namespace {

using brevanto::Connection;
using brevanto::Statement;

// A message kept as an English constant (backup.h), in the language in force.
QString localized(const QString& english) { return languages::translated("backup", english); }

// The tables a data file may hold, with their columns, as the program's own statements make
// them. A table marked required must be there; the others are made the first time a feature is
// used, so a file may lack them, but where one is present it must have every column. Columns a
// later feature adds to a table (schema::Column) are not among them: a file may lack those too.
struct KnownTable {
    QString name;
    QStringList columns;
    bool required;
};

// The tables features add when first used. A feature that adds tables lists them here, so a
// restore checks them and knows the schema versions this program can read.
const schema::Feature* const kFeatures[] = {&diary::kDiarySchema, &blood::kBloodSchema,
                                            &diary::kAminoAcidsSchema, &recipes::kRecipesSchema};

// The newest schema version this program knows; a file of a later version may hold data this
// program would not keep.
int known_version() {
    int version = 0;
    for (const schema::Feature* feature : kFeatures) version = std::max(version, feature->version);
    return version;
}

QStringList column_names(Connection& conn, const QString& table) {
    Statement stmt(conn, "SELECT name FROM pragma_table_info(?1)");
    stmt.bind(1, table);
    QStringList names;
    while (stmt.step() == Statement::Step::Row) names << stmt.column_text(0);
    return names;
}

// What an index is made of, comparable between files however its statement was written: its
// table, whether it is unique or partial, and each key column with its order and collation.
// An expression in place of a column shows as "<expression>".
QString index_shape(Connection& conn, const QString& table, const QString& index) {
    QString shape = table.toLower();
    {
        Statement list(conn,
                       "SELECT \"unique\", partial FROM pragma_index_list(?1) WHERE name = ?2");
        list.bind_all({table, index});
        if (list.step() != Statement::Step::Row) return {};
        shape += QStringLiteral("|%1|%2").arg(list.column_text(0), list.column_text(1));
    }
    Statement columns(conn,
                      "SELECT cid, name, \"desc\", coll FROM pragma_index_xinfo(?1) WHERE key = 1 "
                      "ORDER BY seqno");
    columns.bind(1, index);
    while (columns.step() == Statement::Step::Row) {
        const bool expression = columns.column_text(0).toInt() < 0;
        shape +=
            QStringLiteral("|%1 %2 %3")
                .arg(expression ? QStringLiteral("<expression>") : columns.column_text(1).toLower(),
                     columns.column_text(2), columns.column_text(3));
    }
    return shape;
}

// The tables and indexes the program's own statements make.
struct KnownSchema {
    QList<KnownTable> tables;
    QHash<QString, QString> indexes;  // lower-case name: shape

    bool has_table(const QString& name) const {
        return std::any_of(tables.begin(), tables.end(), [&](const KnownTable& table) {
            return table.name.compare(name, Qt::CaseInsensitive) == 0;
        });
    }
};

const KnownSchema& known_schema() {
    static const KnownSchema known = [] {
        int rc = SQLITE_OK;
        Connection reference = db_routines::open_file(
            QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, rc);
        for (const char* statement : db_routines::kSchema) reference.exec(statement);
        const auto tables = [&] {
            Statement names(reference,
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                            "LIKE 'sqlite_%' ORDER BY name");
            QStringList all;
            while (names.step() == Statement::Step::Row) all << names.column_text(0);
            return all;
        };
        const QStringList required = tables();
        for (const schema::Feature* feature : kFeatures) {
            for (const schema::Object& object : feature->objects) reference.exec(object.create);
        }
        KnownSchema found;
        for (const QString& table : tables()) {
            found.tables.append({table, column_names(reference, table), required.contains(table)});
        }
        Statement indexes(reference,
                          "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql "
                          "IS NOT NULL");
        while (indexes.step() == Statement::Step::Row) {
            const QString name = indexes.column_text(0);
            found.indexes.insert(name.toLower(),
                                 index_shape(reference, indexes.column_text(1), name));
        }
        return found;
    }();
    return known;
}

const QList<KnownTable>& known_tables() { return known_schema().tables; }

// A name from the file as a message shows it: on one line, and not too long to read.
QString shown_name(const QString& name) {
    const QString line = name.simplified();
    return line.size() > 60 ? line.left(59) + QChar(0x2026) : line;
}

// The first object in the file that the program does not make, as the message that names it;
// null when there is none. A view or a trigger would run in place of the program's own
// statements (a view answering for a table, a trigger deleting what another write keeps), and
// an index may compute anything; only the program's own tables and indexes are let in, and the
// internal tables SQLite keeps for them. With `tables` false, tables of other names pass (the
// table checks name what is missing first). When the schema cannot be read at all, the
// integrity check says why.
QString foreign_object(Connection& conn, bool tables) {
    const KnownSchema& known = known_schema();
    Statement objects(conn, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
    while (objects.step() == Statement::Step::Row) {
        const QString type = objects.column_text(0);
        const QString name = objects.column_text(1);
        const QString table = objects.column_text(2);
        const QString sql = objects.column_text(3).trimmed();
        if (type == QLatin1String("table")) {
            if (sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
                return localized(kHoldsVirtualTable).arg(shown_name(name));
            }
            if (!tables || known.has_table(name)) continue;
            static const QStringList sqlites{QStringLiteral("sqlite_sequence"),
                                             QStringLiteral("sqlite_stat1"),
                                             QStringLiteral("sqlite_stat4")};
            if (sqlites.contains(name, Qt::CaseInsensitive)) continue;
            return localized(kHoldsTable).arg(shown_name(name));
        }
        if (type == QLatin1String("index")) {
            // SQLite's own index for a UNIQUE or PRIMARY KEY constraint of a known table.
            if (objects.column_is_null(3) && known.has_table(table)) continue;
            const auto own = known.indexes.constFind(name.toLower());
            if (own != known.indexes.constEnd() && *own == index_shape(conn, table, name)) {
                continue;
            }
            return localized(kHoldsIndex).arg(shown_name(name));
        }
        if (type == QLatin1String("view")) return localized(kHoldsView).arg(shown_name(name));
        if (type == QLatin1String("trigger")) return localized(kHoldsTrigger).arg(shown_name(name));
        return localized(kHoldsTable).arg(shown_name(name));
    }
    return {};
}

Connection open(const QString& file, int flags, int& rc) {
    return db_routines::open_file(file, flags, rc);
}

QString open_error(const Connection& conn, int rc) {
    return conn.is_open() ? conn.error_text() : QString::fromUtf8(sqlite3_errstr(rc));
}

// The first finding of SQLite's integrity check, "ok" for a sound file. A damaged file's report
// comes as one row of up to a hundred lines under a "*** in database main ***" heading; its
// first finding, cut short, says enough in a message that has to fit on the screen.
QString integrity(Connection& conn) {
    Statement check(conn, "PRAGMA integrity_check");
    const QString report =
        check.step() == Statement::Step::Row ? check.column_text(0) : conn.error_text();
    QString first;
    for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        first = line.simplified();
        if (!first.startsWith(QLatin1String("***"))) break;
    }
    constexpr qsizetype kLongest = 100;
    return first.size() > kLongest ? first.left(kLongest - 1) + QChar(0x2026) : first;
}

// Copies the main database of `source` into the empty file `dest` in one step, which holds the
// source's read lock for the whole copy: the result is one state of the source. SQLite's result
// code, SQLITE_DONE on success.
int copy_database(Connection& source, const QString& dest) {
    int rc = SQLITE_OK;
    Connection target = open(dest, SQLITE_OPEN_READWRITE, rc);
    if (rc != SQLITE_OK) return rc;
    // The copy is thrown away on failure, so it needs no journal on disk.
    target.exec("PRAGMA journal_mode = MEMORY");
    sqlite3_backup* copy = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!copy) return sqlite3_errcode(target.handle());
    rc = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    if (rc == SQLITE_DONE && finished != SQLITE_OK) rc = finished;
    return rc;
}

QString sqlite_text(int rc) { return QString::fromUtf8(sqlite3_errstr(rc)); }

quint32 big_endian(const unsigned char* bytes, int count) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// Why `chosen` cannot be copied into `folder` at all, found before anything opens it as a
// database: a folder, a pipe or a device (reading a pipe would hold the restore forever), a file
// without SQLite's header, one shorter than its header says (cut off in copying), or one
// larger than the folder has free space for (a sparse file can claim any size and take no
// disk; its copy would fill the disk the data file is on). Null when the copy may start; a file
// that cannot be looked at is left to SQLite to say why.
QString check_chosen(const QString& chosen, const QString& folder) {
    const QByteArray path = QFile::encodeName(chosen);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return {};
    if (S_ISDIR(st.st_mode)) return localized(kIsFolder);
    if (!S_ISREG(st.st_mode)) return localized(kNotAFile);
    // Opened without waiting, in case a pipe took the name since.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    unsigned char header[100] = {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const ssize_t got = regular ? ::pread(fd, header, sizeof header, 0) : 0;
    ::close(fd);
    if (!regular) return localized(kNotAFile);
    // SQLite reads an empty file as an empty database; the table checks name what it lacks.
    if (st.st_size == 0) return {};
    if (got < ssize_t(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) {
        return localized(kNotADatabase);
    }
    const quint32 page = big_endian(header + 16, 2) == 1 ? 65536 : big_endian(header + 16, 2);
    if (page < 512 || page > 65536 || (page & (page - 1)) != 0) return localized(kNotADatabase);
    // The page count in the header holds when the file was last written by a version that
    // keeps it, which the two change counters agree on; otherwise SQLite goes by the size.
    const quint32 pages = big_endian(header + 28, 4);
    const bool counted = pages != 0 && big_endian(header + 24, 4) == big_endian(header + 92, 4);
    qint64 needed = counted ? qint64(pages) * page : qint64(st.st_size);
    // A write-ahead log beside the file holds pages the file does not have yet.
    const QFileInfo log(chosen + QStringLiteral("-wal"));
    if (log.isFile()) {
        needed = std::max(needed, qint64(st.st_size)) + log.size();
    } else if (needed > qint64(st.st_size)) {
        return localized(kCutShort);
    }
    // A read-only folder has no room for anything; the copy's first step says so in its words.
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) == 0 &&
        (space.f_flag & ST_RDONLY) == 0 &&
        needed > qint64(space.f_bavail) * qint64(space.f_frsize)) {
        return localized(kNoRoom).arg(QLocale().formattedDataSize(needed));
    }
    return {};
}

// Where the data file really is: a data file kept elsewhere through a symbolic link is
// restored there, beside the file the link leads to, so the link goes on leading to the data
// (replacing the link itself would leave the file it led to behind, no longer written).
QString real_data_file(const QString& data) {
    const QFileInfo info(data);
    if (!info.isSymLink()) return data;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// The name the earlier data file is kept under in `folder`: one a file dialog for *.sqlite
// shows, dated, and never one already taken (nor its journal's).
QString kept_path(const QString& folder, const QDateTime& now) {
    const QString base = QDir(folder).filePath(QStringLiteral("brevanto-before-restore-") +
                                               now.toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss")));
    QString kept = base + QStringLiteral(".sqlite");
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo::exists(kept + "-journal"); ++n) {
        kept = base + QStringLiteral("-%1.sqlite").arg(n);
    }
    return kept;
}

// Whether `conn`'s file has a real table `name` (not a view or a virtual table).
bool has_table(Connection& conn, const char* name, bool& failed) {
    Statement find(conn,
                   "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE "
                   "NOCASE AND sql NOT LIKE 'CREATE VIRTUAL%'");
    find.bind(1, QString::fromLatin1(name));
    if (find.step() != Statement::Step::Row) {
        failed = true;
        return false;
    }
    return find.column_text(0).toInt() > 0;
}

}  // namespace

QString default_file_name(const QDate& day) {
    return QStringLiteral("brevanto-backup-%1.sqlite").arg(day.toString(Qt::ISODate));
}

QString backed_up_message(const QString& target) {
    //: %1 is the backup file's full path.
    return QCoreApplication::translate("backup", "The data were backed up to %1.").arg(target);
}

Outcome back_up(const QString& target) {
    switch (db_routines::data_file_part(target)) {
        case db_routines::DataFilePart::DataFile:
            return {false, localized(kBackupIsDataFile)};
        case db_routines::DataFilePart::Journal:
            // SQLite would take the copy for an unfinished write of the data file's own.
            return {false, localized(kBackupIsJournal)};
        case db_routines::DataFilePart::None:
            break;
    }
    const QString data = db_routines::db_path();
    int rc = SQLITE_OK;
    // Read-write, so that a write a crashed copy of the program left unfinished is rolled back
    // before anything is copied.
    Connection source = open(data, SQLITE_OPEN_READWRITE, rc);
    if (rc != SQLITE_OK) return {false, localized(kBackupFailed).arg(open_error(source, rc))};

    const QString temp = file_steps::temp_path_for(QFileInfo(target).absoluteFilePath());
    if (QString why = file_steps::create_private(temp); !why.isNull()) {
        return {false, localized(kBackupFailed).arg(why)};
    }
    const auto fail = [&](const QString& message) {
        file_steps::discard(temp);
        return Outcome{false, message};
    };
    rc = copy_database(source, temp);
    if (rc != SQLITE_DONE) return fail(localized(kBackupFailed).arg(sqlite_text(rc)));
    {
        Connection copy = open(temp, SQLITE_OPEN_READWRITE, rc);
        if (rc != SQLITE_OK) return fail(localized(kBackupFailed).arg(open_error(copy, rc)));
        const QString check = integrity(copy);
        if (check != QLatin1String("ok")) return fail(localized(kBackupDamaged).arg(check));
    }
    QString why = file_steps::sync_file(temp);
    if (why.isNull()) why = file_steps::place(temp, target);
    if (!why.isNull()) return fail(localized(kBackupFailed).arg(why));
    return {};
}

QString check_data_file(const QString& file) {
    int rc = SQLITE_OK;
    Connection conn = open(file, SQLITE_OPEN_READWRITE, rc);
    if (rc != SQLITE_OK) return localized(kCannotRestore).arg(open_error(conn, rc));
    // A file saved while the program wrote with a write-ahead log is turned back into the single
    // file the program keeps.
    if (!conn.exec("PRAGMA journal_mode = DELETE")) {
        return sqlite3_errcode(conn.handle()) == SQLITE_NOTADB
                   ? localized(kNotADatabase)
                   : localized(kCannotRestore).arg(conn.error_text());
    }
    // Before anything reads the tables: the integrity check computes the file's indexes.
    if (QString why = foreign_object(conn, false); !why.isNull()) return why;
    const QString check = integrity(conn);
    if (check != QLatin1String("ok")) {
        return sqlite3_errcode(conn.handle()) == SQLITE_NOTADB ? localized(kNotADatabase)
                                                               : localized(kDamaged).arg(check);
    }
    {
        Statement version(conn, "PRAGMA user_version");
        if (version.step() == Statement::Step::Row &&
            version.column_text(0).toInt() > known_version()) {
            return localized(kNewerFile);
        }
    }
    for (const KnownTable& table : known_tables()) {
        const QStringList present = column_names(conn, table.name);
        if (present.isEmpty()) {
            if (table.required) return localized(kNoTable).arg(table.name);
            continue;
        }
        for (const QString& column : table.columns) {
            if (!present.contains(column, Qt::CaseInsensitive)) {
                return localized(kNoColumn).arg(table.name, column);
            }
        }
    }
    return foreign_object(conn, true);
}

DataSummary read_summary(const QString& file) {
    int rc = SQLITE_OK;
    Connection conn = open(file, SQLITE_OPEN_READONLY, rc);
    if (rc != SQLITE_OK) return {false, open_error(conn, rc), {}, 0};
    DataSummary summary;
    bool failed = false;
    if (has_table(conn, "foods", failed)) {
        Statement count(conn, "SELECT count(*) FROM foods");
        if (count.step() == Statement::Step::Row) {
            summary.foods = count.column_text(0).toLongLong();
        } else {
            failed = true;
        }
    }
    if (!failed && has_table(conn, "diary_entries", failed)) {
        Statement last(conn, "SELECT max(day) FROM diary_entries");
        if (last.step() == Statement::Step::Row) {
            summary.last_day = QDate::fromString(last.column_text(0), Qt::ISODate);
        } else {
            failed = true;
        }
    }
    if (failed) return {false, conn.error_text(), {}, 0};
    return summary;
}

QString summary_text(const DataSummary& summary) {
    if (!summary.ok) return localized(kSummaryUnread).arg(summary.message);
    const QString foods = summary.foods == 1
                              ? localized(kOneFood)
                              : localized(kFoods).arg(QLocale().toString(summary.foods));
    return summary.last_day.isValid()
               ? localized(kSummary).arg(dates::long_text(summary.last_day), foods)
               : localized(kSummaryNoDiary).arg(foods);
}

RestoreOutcome restore(const QString& chosen, const QDateTime& now, const Confirm& confirm) {
    const QString name = db_routines::db_path();
    if (name.isEmpty())
        return {
            false,
            localized(kRestoreFailed).arg(QCoreApplication::translate("backup", "no data folder")),
            {}};
    if (db_routines::data_file_part(chosen) == db_routines::DataFilePart::DataFile) {
        return {false, localized(kIsDataFile), {}};
    }
    const QString data = real_data_file(name);
    const QString folder = QFileInfo(data).absolutePath();
    if (QString why = check_chosen(chosen, folder); !why.isNull()) return {false, why, {}};

    int rc = SQLITE_OK;
    const QString temp = file_steps::temp_path_for(data);
    {
        Connection source = open(chosen, SQLITE_OPEN_READONLY, rc);
        if (rc != SQLITE_OK)
            return {false, localized(kCannotRestore).arg(open_error(source, rc)), {}};
        if (QString why = file_steps::create_private(temp); !why.isNull()) {
            return {false, localized(kRestoreFailed).arg(why), {}};
        }
        rc = copy_database(source, temp);
    }
    const auto fail = [&](const QString& message) {
        file_steps::discard(temp);
        return RestoreOutcome{false, message, {}};
    };
    switch (rc & 0xff) {
        case SQLITE_DONE:
            break;
        case SQLITE_NOTADB:
            return fail(localized(kNotADatabase));
        case SQLITE_CORRUPT:
            return fail(localized(kDamaged).arg(sqlite_text(rc)));
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return fail(localized(kRestoreFailed).arg(sqlite_text(rc)));
        default:
            return fail(localized(kCannotRestore).arg(sqlite_text(rc)));
    }
    if (QString why = check_data_file(temp); !why.isNull()) return fail(why);
    if (QString why = file_steps::sync_file(temp); !why.isNull()) {
        return fail(localized(kRestoreFailed).arg(why));
    }
    // Asked once the backup is known to be restorable, and of the checked copy itself: what is
    // confirmed is what takes the data file's place.
    if (confirm && QFileInfo(data).isFile()) {
        const QString question = localized(kConfirmRestore)
                                     .arg(summary_text(read_summary(data)), chosen,
                                          summary_text(read_summary(temp)), kept_path(folder, now));
        if (!confirm(question)) return fail(QString());
    }

    // While the restore holds the data file shut, no other copy of the program is in the middle
    // of a write, so no journal of the earlier file can be left to be played into the new one.
    // A data file that is not a database at all cannot be locked this way, and holds nothing a
    // journal could belong to.
    const bool earlier = QFileInfo(data).isFile();
    Connection lock = open(data, SQLITE_OPEN_READWRITE, rc);
    bool locked = false;
    if (earlier && rc == SQLITE_OK) {
        locked = lock.exec("BEGIN EXCLUSIVE");
        const int code = sqlite3_errcode(lock.handle()) & 0xff;
        if (!locked && (code == SQLITE_BUSY || code == SQLITE_LOCKED)) {
            return fail(localized(kRestoreFailed).arg(lock.error_text()));
        }
    }

    QString kept;
    if (earlier) {
        kept = kept_path(folder, now);
        if (QString why = file_steps::keep_as(data, kept); !why.isNull()) {
            return fail(localized(kRestoreFailed).arg(why));
        }
        const QString journal = data + QStringLiteral("-journal");
        if (!locked && QFileInfo::exists(journal)) {
            QFile::rename(journal, kept + QStringLiteral("-journal"));
        }
    }
    if (QString why = file_steps::place(temp, data); !why.isNull()) {
        if (!kept.isEmpty()) QFile::remove(kept);
        return fail(localized(kRestoreFailed).arg(why));
    }
    if (locked) lock.exec("ROLLBACK");
    if (kept.isEmpty()) return {true, localized(kRestoredNoEarlier).arg(chosen), {}};
    return {true, localized(kRestored).arg(chosen, kept), kept};
}

}  // namespace backup
