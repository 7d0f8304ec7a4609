/*
 * Puts a test's data file in a temporary folder and brings about the conditions a test needs
 * there: broken files, held locks, a small or read-only disk, a marked language. TempDataHome
 * redirects XDG_DATA_HOME, from which the other helpers' paths follow, and makeSchema() has to run
 * before exec() or dropTable(). Several types save a process-wide setting when made and restore it
 * when destroyed, so nested ones must end in reverse order. A failed QVERIFY here leaves only the
 * helper; the calling test is marked failed but runs on.
 */
#include "support/test_support.h"

#include "db/db_routines.h"
#include "db/private_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTranslator>

#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

TempDataHome::TempDataHome() {
    // Unset and empty are kept apart: previous_ stays without a value only if the variable did not
    // exist, and the destructor then removes it instead of setting it to an empty string.
    if (qEnvironmentVariableIsSet("XDG_DATA_HOME")) previous_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
}

TempDataHome::~TempDataHome() {
    if (previous_) {
        qputenv("XDG_DATA_HOME", *previous_);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

QString TempDataHome::dataFolder() const {
    return QDir(dir_.path()).filePath(QString::fromLatin1(db_routines::kAppId));
}

QString TempDataHome::dataFile() const {
    return QDir(dataFolder()).filePath(QStringLiteral("data.sqlite"));
}

void TempDataHome::makeSchema() const {
    // A null string from create_db() means success; anything else is the error text.
    const QString message = db_routines::create_db();
    QVERIFY2(message.isNull(), qPrintable(message));
}

void TempDataHome::putFolderAtDataFile() const { QVERIFY(QDir().mkpath(dataFile())); }

void TempDataHome::putNonDatabaseAtDataFile() const {
    QDir().mkpath(dataFolder());
    QFile file(dataFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // SQLite looks for its own signature at the start of the file and finds text, hence "file is
    // not a database". The 36-byte line repeated 64 times gives 2304 bytes, well past the 100-byte
    // database header.
    file.write(QByteArray("These are my notes, not a database.\n").repeated(64));
}

void TempDataHome::dropTable(const char* table) const {
    exec(QStringLiteral("DROP TABLE %1;").arg(QString::fromLatin1(table)));
}

void TempDataHome::exec(const QString& sql) const {
    sqlite3* raw = nullptr;
    // Without SQLITE_OPEN_CREATE a missing data file is an error and is not quietly created empty.
    sqlite3_open_v2(QFile::encodeName(dataFile()).constData(), &raw, SQLITE_OPEN_READWRITE,
                    nullptr);
    brevanto::Connection conn(raw);
    QVERIFY2(conn.exec(sql.toUtf8().constData()), qPrintable(conn.error_text()));
}

QByteArray TempDataHome::fileBytes() const {
    QFile file(dataFile());
    // A file that cannot be opened gives the same empty result as an empty file, so a
    // before-and-after comparison needs a data file that exists.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Swaps in a changed copy under the same name. The rename gives the path a different file, so a
// connection already open stays on the old one, which is what distinguishes this from exec().
void TempDataHome::putCopyInPlace(const QString& sql) const {
    const QString copy = dataFile() + QStringLiteral(".copy");
    // QFile::copy() refuses to overwrite, so a leftover copy has to go first.
    QFile::remove(copy);
    QVERIFY(QFile::copy(dataFile(), copy));
    if (!sql.isEmpty()) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(copy).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        brevanto::Connection conn(raw);
        QVERIFY2(conn.exec(sql.toUtf8().constData()), qPrintable(conn.error_text()));
    }
    // std::rename() replaces the existing data file in one step, where QFile::rename() would
    // refuse. The block above has ended its connection to the copy by now.
    QVERIFY(std::rename(QFile::encodeName(copy).constData(),
                        QFile::encodeName(dataFile()).constData()) == 0);
}

HeldLock::HeldLock(const QString& file, bool exclusive) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    conn_ = brevanto::Connection(raw);
    // A write lock taken and held: other writers wait for it, then give up with "database is
    // locked". EXCLUSIVE keeps readers out as well.
    held_ = conn_.exec(exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
}

// Mounts a tmpfs of `size` over the folder and carries its files across. Mounting needs root;
// without it, or if a file cannot be read or the mount fails, mounted_ stays false and the folder
// is as before. Subfolders are not carried over.
OwnDisk::OwnDisk(const QString& folder, const char* size) : folder_(folder) {
    if (::geteuid() != 0) return;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    // The contents are read into memory before mounting, because the mount hides the files
    // underneath. They reappear after the unmount, without the changes made on the tmpfs.
    QList<QByteArray> contents;
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return;
        contents << file.readAll();
    }
    const QByteArray options = QByteArray("size=") + size + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) !=
        0) {
        return;
    }
    // Set before the files are written back, so the destructor still unmounts if a check below
    // returns early.
    mounted_ = true;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QFile file(dir.filePath(names[i]));
        QVERIFY(private_files::create_file(file));
        QVERIFY(file.write(contents[i]) == contents[i].size());
    }
}

OwnDisk::~OwnDisk() {
    // MNT_DETACH takes the mount out of the folder tree even while a file on it is still open.
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool OwnDisk::makeReadOnly() const {
    return mounted_ && ::mount("tmpfs", QFile::encodeName(folder_).constData(), nullptr,
                               MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// previous_ is read in the initialiser list, before the body changes the timeout.
BusyTimeout::BusyTimeout(int ms) : previous_(db_routines::busy_timeout_ms()) {
    db_routines::set_busy_timeout_ms(ms);
}

BusyTimeout::~BusyTimeout() { db_routines::set_busy_timeout_ms(previous_); }

// Gives one string per row with cells joined by "|": the values 1, NULL and Rice become
// "1|NULL|Rice". A stored text "NULL" looks the same as a real NULL, and an error ends the loop
// just as the last row does, so an empty list does not prove an empty table.
QStringList queryRows(const QString& file, const QString& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    brevanto::Connection conn(raw);
    brevanto::Statement stmt(conn, sql.toUtf8().constData());
    QStringList rows;
    while (stmt.step() == brevanto::Statement::Step::Row) {
        QStringList cells;
        for (int i = 0; i < stmt.column_count(); ++i) {
            cells << (stmt.column_is_null(i) ? QStringLiteral("NULL") : stmt.column_text(i));
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The lock is placed in the caller's optional so that it outlasts this call; the other breakages
// leave it untouched.
void break_data_file(const TempDataHome& home, Breakage breakage, std::optional<HeldLock>& lock) {
    const bool present = QFileInfo(home.dataFile()).isFile();
    switch (breakage) {
        case Breakage::None:
            return;
        case Breakage::FolderAtFile:
            // mkpath() cannot make a folder where a file of that name exists.
            if (present) QVERIFY(QFile::remove(home.dataFile()));
            home.putFolderAtDataFile();
            return;
        case Breakage::NotADatabase:
            home.putNonDatabaseAtDataFile();
            return;
        case Breakage::NoFoodsTable:
        case Breakage::NoOptionsTable:
            if (!present) home.makeSchema();
            home.dropTable(breakage == Breakage::NoFoodsTable ? "foods" : "options");
            return;
        case Breakage::LockHeld:
            if (!present) home.makeSchema();
            lock.emplace(home.dataFile());
            QVERIFY(lock->held());
            return;
    }
}

namespace {

class MarkingTranslator : public QTranslator {
  public:
    MarkingTranslator(QString open, QString close)
        : open_(std::move(open)), close_(std::move(close)) {}
    // A QTranslator with no catalogue loaded counts as empty, and installTranslator() returns
    // false for an empty one, which would end in the qFatal() below.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        // Context, disambiguation and plural count are ignored: with "[" and "]" as marks, "Save"
        // becomes "[Save]" wherever it is translated.
        return open_ + QString::fromUtf8(source) + close_;
    }

  private:
    const QString open_;
    const QString close_;
};

}  // namespace

BracketedLanguage::BracketedLanguage(Locale locale, const QString& open, const QString& close)
    : translator_(std::make_unique<MarkingTranslator>(open, close)) {
    if (locale == Locale::German) {
        // Saved only when the locale is changed, so the destructor leaves the default locale alone
        // in the other case.
        previous_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    if (!QCoreApplication::installTranslator(translator_.get())) {
        qFatal("The bracketing translator cannot be installed (no application object?)");
    }
}

BracketedLanguage::~BracketedLanguage() {
    QCoreApplication::removeTranslator(translator_.get());
    if (previous_) QLocale::setDefault(*previous_);
}
