#include "db/db_routines.h"

#include "db/private_files.h"
#include "db/replaced_file_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <atomic>

namespace db_routines {

namespace {
std::atomic<int> g_busy_timeout_ms{5000};
}

std::optional<QString> system::user_space() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty()) return std::nullopt;
    return dir;
}

QString db_path() {
    const auto space = system::user_space();
    if (!space) return {};
    const QString folder = QDir(*space).filePath(QString::fromLatin1(kAppId));
    // A failure here shows up as a data file that cannot be created or opened.
    private_files::make_folder(folder);
    return QDir(folder).filePath(QStringLiteral("data.sqlite"));
}

QString create_db() {
    const QString path = db_path();
    if (path.isEmpty()) return kCreateFailed;
    if (QFileInfo::exists(path)) return {};

    const QString temp = private_files::temp_path_for(path);
    // SQLite would create the file with the umask's mode; an empty file of mode 0600 made first
    // opens as a new database, and its journal takes the same mode.
    if (!private_files::create_file(temp)) return kCreateFailed;
    bool built = false;
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &raw,
                                       SQLITE_OPEN_READWRITE, nullptr);
        brevanto::Connection conn(raw);
        if (rc == SQLITE_OK && conn.exec("BEGIN TRANSACTION")) {
            built = true;
            for (const char* statement : kSchema) built = built && conn.exec(statement);
            built = built && conn.exec("COMMIT");
        }
    }
    // The rename refuses to replace a file that appeared meanwhile (another copy of the
    // program starting at the same moment); that file is then the data file.
    const bool placed = built && QFile::rename(temp, path);
    if (!placed) {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
        if (QFileInfo::exists(path) && built) return {};
        return kCreateFailed;
    }
    return {};
}

int busy_timeout_ms() { return g_busy_timeout_ms.load(); }
void set_busy_timeout_ms(int ms) { g_busy_timeout_ms.store(ms); }

std::optional<brevanto::Connection> open_db(QString& message) {
    // Another running copy may restore a backup under this connection.
    replaced_file_guard::install();
    const QString path = db_path();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    brevanto::Connection conn(raw);
    if (rc != SQLITE_OK) {
        message =
            kOpenFailedPrefix + (raw ? conn.error_text() : QString::fromUtf8(sqlite3_errstr(rc)));
        return std::nullopt;
    }
    sqlite3_busy_timeout(raw, busy_timeout_ms());
    sqlite3_extended_result_codes(raw, 1);
    return conn;
}

DailyLeuc read_daily_leuc(brevanto::Connection& conn) {
    brevanto::Statement stmt(conn, "SELECT rec_daily_leuc FROM options;");
    switch (stmt.step()) {
        case brevanto::Statement::Step::Row:
            return {stmt.column_text(0), {}};
        case brevanto::Statement::Step::Done:
            return {QStringLiteral(""), {}};
        case brevanto::Statement::Step::Error:
            break;
    }
    return {std::nullopt, brevanto::error_message(conn.error_text())};
}

}  // namespace db_routines
