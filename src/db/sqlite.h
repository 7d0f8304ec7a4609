#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brevanto {

// A value bound to a statement parameter. User input only ever reaches SQL this way. A double
// goes in as a REAL, bit for bit.
using Binding = std::variant<std::nullptr_t, qint64, double, QString>;

// Outcome of a write or a read: ok, or the one message for the user ("Error: " and SQLite's text).
struct DbOutcome {
    bool ok = true;
    QString message;
    explicit operator bool() const { return ok; }
};

class Statement;

// One statement of a write with its bound values. `changes`, when given, receives the number
// of rows the statement changed (0 when the write as a whole fails).
struct WriteStep {
    QByteArray sql;
    std::vector<Binding> values;
    int* changes = nullptr;
};

class Connection;

// Makes a write's statements once its transaction holds the write lock, from what the file holds
// then (a table that may not exist yet, the schema version). Gives nothing when a read it needs
// fails; the connection's error text then tells why.
using WritePlan = std::function<std::optional<std::vector<WriteStep>>(Connection&)>;

// One connection to an SQLite file, closed when the object goes.
class Connection {
  public:
    Connection() = default;
    explicit Connection(sqlite3* db) : db_(db) {}
    Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    sqlite3* handle() const { return db_; }
    bool is_open() const { return db_ != nullptr; }

    // SQLite's text for the last failure on this connection.
    QString error_text() const;

    // Runs one statement without rows; false on failure (error_text() tells why).
    bool exec(const char* sql);

    // The one write path: BEGIN, the statement with its bound values, COMMIT; on any failure
    // the transaction is rolled back and the outcome carries "Error: " and SQLite's text.
    // `changes` receives the number of rows the statement changed.
    DbOutcome write(const char* sql, std::initializer_list<Binding> values, int* changes = nullptr);

    // Several statements in one transaction, all or none, as the single-statement write. The
    // transaction takes the write lock at once (BEGIN IMMEDIATE): a plan reads before it writes,
    // and a reader that has to wait for the write lock later could only give up, where waiting at
    // BEGIN lets the busy timeout do its work.
    DbOutcome write(const WritePlan& plan);

  private:
    sqlite3* db_ = nullptr;
};

// A prepared statement, finalised when the object goes.
class Statement {
  public:
    enum class Step { Row, Done, Error };

    Statement(Connection& conn, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool prepared() const { return stmt_ != nullptr; }
    bool bind(int index, const Binding& value);  // index from 1, as SQLite counts
    bool bind_all(std::initializer_list<Binding> values);
    Step step();
    int column_count() const;
    int column_index(const char* name) const;  // -1 when absent
    bool column_is_null(int column) const;
    // The column as text, byte for byte as stored (embedded NULs included); NULL reads as empty.
    QString column_text(int column) const;
    // The column as a number: a REAL exactly as stored; text as SQLite converts it.
    double column_double(int column) const;
    // The same bytes without a copy, UTF-8 as SQLite gives them; valid until the next step.
    QByteArrayView column_utf8(int column) const;

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

QString error_message(const QString& sqlite_text);  // "Error: " + text, in the language in force

// Connection::error_text for the failures SQLite words as "attempt to write a readonly
// database" that are not about the file being read-only: the data file replaced by a restore
// while a connection had it open, a save cut off that cannot be undone on a read-only file or
// folder, and a write-ahead log whose files cannot be written.
// They are the English texts; error_text() gives them in the language in force.
inline const QString kReplacedWhileOpen = QString::fromUtf8(
    //: Follows "Error: ", hence the small first letter.
    QT_TRANSLATE_NOOP("brevanto",
                      "the data file was replaced (restored from a backup) while saving; nothing "
                      "was saved. Please try again."));
inline const QString kCutOffSaveReadOnly = QString::fromUtf8(
    //: Follows "Error: ", hence the small first letter.
    QT_TRANSLATE_NOOP("brevanto",
                      "an earlier save was cut off, and it cannot be undone while the data file "
                      "or its folder is read-only; nothing was changed. Make them writable and "
                      "try again."));
inline const QString kLogReadOnly = QString::fromUtf8(
    //: Follows "Error: ", hence the small first letter. The write-ahead log is SQLite's journal
    //: file beside the data file.
    QT_TRANSLATE_NOOP("brevanto",
                      "the data file's write-ahead log cannot be used while the data folder is "
                      "read-only; nothing was changed. Make the folder writable and try again."));

}  // namespace brevanto
