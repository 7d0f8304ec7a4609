#include "db/db_routines.h"

#include "app/languages.h"
#include "db/private_files.h"
#include "db/replaced_file_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace db_routines {

namespace {

namespace fs = std::filesystem;

std::atomic<int> g_busy_timeout_ms{5000};

const QString kDataFileName = QStringLiteral("data.sqlite");

// The data folder's location, without making it; empty when the platform has none.
QString data_folder() {
    const auto space = system::user_space();
    if (!space) return {};
    return QDir(*space).filePath(QString::fromLatin1(kAppId));
}

fs::path native(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

// The name the kernel reaches through `path`: each symbolic link at its end followed, then its
// folder made canonical (links and ".." resolved as the kernel resolves them, not as text).
// Empty when the folder does not exist.
fs::path resolved(fs::path path) {
    std::error_code error;
    if (path.is_relative()) path = fs::current_path(error) / path;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
        const fs::path to = fs::read_symlink(path, error);
        if (error) break;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..") {
        path = fs::canonical(path, error);
        if (error) return {};
        name = path.filename();
    }
    const fs::path folder = fs::canonical(path.parent_path(), error);
    if (error) return {};
    return folder / name;
}

}  // namespace

std::optional<QString> system::user_space() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty()) return std::nullopt;
    return dir;
}

QString db_path() {
    const QString folder = data_folder();
    if (folder.isEmpty()) return {};
    // A failure here shows up as a data file that cannot be created or opened.
    private_files::make_folder(folder);
    return QDir(folder).filePath(kDataFileName);
}

DataFilePart data_file_part(const QString& target) {
    const QString folder = data_folder();
    if (folder.isEmpty() || target.isEmpty()) return DataFilePart::None;
    std::error_code error;
    // Without a data folder there is nothing of the data file's to replace.
    const fs::path home = fs::canonical(native(folder), error);
    if (error) return DataFilePart::None;
    const fs::path reached = resolved(native(target));
    struct stat at {};
    const bool exists = ::stat(native(target).c_str(), &at) == 0;
    // SQLite keeps the journals of a data file that is a link beside the file it leads to.
    const fs::path data = home / native(kDataFileName);
    const fs::path real = resolved(data);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const DataFilePart part = *suffix ? DataFilePart::Journal : DataFilePart::DataFile;
        for (const fs::path& file : {data, real}) {
            if (file.empty()) continue;
            const fs::path own = fs::path(file.native() + suffix);
            if (!reached.empty() && reached == own) return part;
            struct stat st {};
            if (exists && ::stat(own.c_str(), &st) == 0 && st.st_dev == at.st_dev &&
                st.st_ino == at.st_ino) {
                return part;
            }
        }
    }
    return DataFilePart::None;
}

QString create_db() {
    const QString path = db_path();
    if (path.isEmpty()) return languages::translated("db_routines", kCreateFailed);
    if (QFileInfo::exists(path)) return {};

    const QString temp = private_files::temp_path_for(path);
    // SQLite would create the file with the umask's mode; an empty file of mode 0600 made first
    // opens as a new database, and its journal takes the same mode.
    if (!private_files::create_file(temp))
        return languages::translated("db_routines", kCreateFailed);
    bool built = false;
    {
        int rc = SQLITE_OK;
        brevanto::Connection conn = open_file(temp, SQLITE_OPEN_READWRITE, rc);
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
        return languages::translated("db_routines", kCreateFailed);
    }
    return {};
}

int busy_timeout_ms() { return g_busy_timeout_ms.load(); }
void set_busy_timeout_ms(int ms) { g_busy_timeout_ms.store(ms); }

brevanto::Connection open_file(const QString& file, int flags, int& rc) {
    // Another running copy may restore a backup under this connection.
    replaced_file_guard::install();
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, flags, nullptr);
    brevanto::Connection conn(raw);
    if (raw) {
        sqlite3_busy_timeout(raw, busy_timeout_ms());
        sqlite3_extended_result_codes(raw, 1);
        // A data file comes from the user's disk and may have been made by anything: what its
        // schema names runs only as plain computation, and the schema itself stays SQLite's.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    }
    return conn;
}

std::optional<brevanto::Connection> open_db(QString& message) {
    int rc = SQLITE_OK;
    brevanto::Connection conn = open_file(db_path(), SQLITE_OPEN_READWRITE, rc);
    if (rc != SQLITE_OK) {
        message = languages::translated("db_routines", kOpenFailedPrefix) +
                  (conn.is_open() ? conn.error_text() : QString::fromUtf8(sqlite3_errstr(rc)));
        return std::nullopt;
    }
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
