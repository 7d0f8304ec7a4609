#pragma once

#include "db/sqlite.h"

#include <QByteArray>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QTranslator;

// A data folder of the test's own: points XDG_DATA_HOME at a fresh temporary folder for the
// lifetime of the object, so no test ever touches a real user's data.
class TempDataHome {
  public:
    TempDataHome();
    ~TempDataHome();
    TempDataHome(const TempDataHome&) = delete;
    TempDataHome& operator=(const TempDataHome&) = delete;

    QString root() const { return dir_.path(); }
    QString dataFolder() const;  // <root>/org.brevanto.Brevanto
    QString dataFile() const;    // <root>/org.brevanto.Brevanto/data.sqlite

    // Ways to make the data file fail for real.
    void makeSchema() const;                  // the data file with its tables, as at first start
    void putFolderAtDataFile() const;         // a folder where data.sqlite should be
    void putNonDatabaseAtDataFile() const;    // a text file in data.sqlite's place
    void dropTable(const char* table) const;  // the data file without one of its tables
    void exec(const QString& sql) const;      // runs SQL on the data file (fails the test on error)
    QByteArray fileBytes() const;             // the data file's bytes, for "unchanged" checks
    // Renames a copy of the data file, changed by `sql`, into its place, as a restore in another
    // running copy of the program does: the same path now names another file.
    void putCopyInPlace(const QString& sql = {}) const;

  private:
    QTemporaryDir dir_;
    std::optional<QByteArray> previous_;
};

// Another connection that holds the data file's write lock until it goes, as a second running
// copy of the program might.
class HeldLock {
  public:
    explicit HeldLock(const QString& file, bool exclusive = false);
    bool held() const { return held_; }

  private:
    brevanto::Connection conn_;
    bool held_ = false;
};

// A folder put on a small file system of its own (tmpfs) with the files it held, until the
// object goes, so that "full" and "read-only" are the kernel's own answers. Mounting needs
// root; without it mounted() is false and the folder is left as it was.
class OwnDisk {
  public:
    OwnDisk(const QString& folder, const char* size);
    ~OwnDisk();
    OwnDisk(const OwnDisk&) = delete;
    OwnDisk& operator=(const OwnDisk&) = delete;
    bool mounted() const { return mounted_; }
    bool makeReadOnly() const;

  private:
    QString folder_;
    bool mounted_ = false;
};

// Sets the busy timeout for the lifetime of the object (a held lock then fails quickly).
class BusyTimeout {
  public:
    explicit BusyTimeout(int ms);
    ~BusyTimeout();

  private:
    int previous_;
};

// Rows of a query on the data file, each row's columns joined by '|', for compact assertions.
QStringList queryRows(const QString& file, const QString& sql);

// The real failures of the data file that the failure tests choose from, one per table row.
enum class Breakage { None, FolderAtFile, NotADatabase, NoFoodsTable, NoOptionsTable, LockHeld };
Q_DECLARE_METATYPE(Breakage)

// Breaks the data file in `home` as `breakage` says: a file already there is replaced or
// altered; a table is dropped from, or a lock taken on, the file with its tables (made first
// when missing). A held lock stays in `lock` for the caller's scope.
void break_data_file(const TempDataHome& home, Breakage breakage, std::optional<HeldLock>& lock);

// For as long as it lives, every text a translation function gives back is the English text in
// brackets, "[" + text + "]", and numbers and dates are German (Germany): a text shown without
// its brackets never went through translation, a figure with a decimal point never through the
// locale. Locale::Unchanged leaves the default locale alone; `open` and `close` are other marks
// for a test that needs them. When it goes, the translator goes and the default locale it found
// comes back.
class BracketedLanguage {
  public:
    enum class Locale { German, Unchanged };
    explicit BracketedLanguage(Locale locale = Locale::German,
                               const QString& open = QStringLiteral("["),
                               const QString& close = QStringLiteral("]"));
    ~BracketedLanguage();
    BracketedLanguage(const BracketedLanguage&) = delete;
    BracketedLanguage& operator=(const BracketedLanguage&) = delete;

  private:
    std::unique_ptr<QTranslator> translator_;
    std::optional<QLocale> previous_;
};
