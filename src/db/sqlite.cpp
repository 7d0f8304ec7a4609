#include "db/sqlite.h"

#include "app/languages.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <sqlite3.h>

#include <utility>

namespace brevanto {

QString error_message(const QString& sqlite_text) {
    //: A failed read or save of the data file; %1 is the reason, often SQLite's own English
    //: text.
    return QCoreApplication::translate("brevanto", "Error: %1").arg(sqlite_text);
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

Connection::~Connection() { sqlite3_close_v2(db_); }

QString Connection::error_text() const {
    if (!db_) return QStringLiteral("out of memory");
    // SQLite says "attempt to write a readonly database" for these, though the file is not
    // read-only and what to do differs for each.
    switch (sqlite3_extended_errcode(db_)) {
        case SQLITE_READONLY_DBMOVED:
            return languages::translated("brevanto", kReplacedWhileOpen);
        case SQLITE_READONLY_ROLLBACK:
            return languages::translated("brevanto", kCutOffSaveReadOnly);
        case SQLITE_READONLY_CANTINIT:
        case SQLITE_READONLY_CANTLOCK:
        case SQLITE_READONLY_RECOVERY:
            return languages::translated("brevanto", kLogReadOnly);
        default:
            return QString::fromUtf8(sqlite3_errmsg(db_));
    }
}

bool Connection::exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

namespace {

// Ends a write: COMMIT when everything before succeeded, otherwise (or when COMMIT fails) a
// rollback and the one message.
DbOutcome finish_write(Connection& conn, QString failure, const std::vector<int*>& changes) {
    if (failure.isNull() && !conn.exec("COMMIT")) failure = conn.error_text();
    if (failure.isNull()) return {};
    // A failed COMMIT may leave the transaction open; after some errors SQLite has already
    // rolled back, and then this ROLLBACK fails harmlessly.
    if (!sqlite3_get_autocommit(conn.handle())) conn.exec("ROLLBACK");
    for (int* count : changes) {
        if (count) *count = 0;
    }
    return {false, error_message(failure)};
}

}  // namespace

DbOutcome Connection::write(const char* sql, std::initializer_list<Binding> values, int* changes) {
    if (changes) *changes = 0;
    if (!exec("BEGIN TRANSACTION")) return {false, error_message(error_text())};

    QString failure;
    {
        Statement stmt(*this, sql);
        if (!stmt.prepared() || !stmt.bind_all(values) || stmt.step() == Statement::Step::Error) {
            failure = error_text();
        } else if (changes) {
            *changes = sqlite3_changes(db_);
        }
    }
    return finish_write(*this, failure, {changes});
}

DbOutcome Connection::write(const WritePlan& plan) {
    if (!exec("BEGIN IMMEDIATE")) return {false, error_message(error_text())};

    const std::optional<std::vector<WriteStep>> steps = plan(*this);
    if (!steps) return finish_write(*this, error_text(), {});
    std::vector<int*> changes;
    for (const WriteStep& step : *steps) {
        changes.push_back(step.changes);
        if (step.changes) *step.changes = 0;
    }
    QString failure;
    for (const WriteStep& step : *steps) {
        Statement stmt(*this, step.sql.constData());
        bool bound = stmt.prepared();
        for (size_t i = 0; bound && i < step.values.size(); ++i) {
            bound = stmt.bind(int(i) + 1, step.values[i]);
        }
        if (!bound || stmt.step() == Statement::Step::Error) {
            failure = error_text();
            break;
        }
        if (step.changes) *step.changes = sqlite3_changes(db_);
    }
    return finish_write(*this, failure, changes);
}

Statement::Statement(Connection& conn, const char* sql) {
    if (conn.is_open()) sqlite3_prepare_v2(conn.handle(), sql, -1, &stmt_, nullptr);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

bool Statement::bind(int index, const Binding& value) {
    if (!stmt_) return false;
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (const auto* number = std::get_if<qint64>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(stmt_, index, *real);
    } else {
        // A lone surrogate (a broken paste) has no UTF-8 form; it is stored as U+FFFD, the mark
        // of a character that could not be kept, not as a '?' the user might have typed.
        QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        const QByteArray utf8 = encoder(std::get<QString>(value));
        // An empty text is stored as empty text, never as NULL: a null data pointer would bind
        // NULL.
        rc = sqlite3_bind_text64(stmt_, index, utf8.isEmpty() ? "" : utf8.constData(),
                                 sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return rc == SQLITE_OK;
}

bool Statement::bind_all(std::initializer_list<Binding> values) {
    int index = 1;
    for (const auto& value : values) {
        if (!bind(index++, value)) return false;
    }
    return true;
}

Statement::Step Statement::step() {
    if (!stmt_) return Step::Error;
    switch (sqlite3_step(stmt_)) {
        case SQLITE_ROW:
            return Step::Row;
        case SQLITE_DONE:
            return Step::Done;
        default:
            return Step::Error;
    }
}

int Statement::column_count() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

int Statement::column_index(const char* name) const {
    for (int i = 0; i < column_count(); ++i) {
        if (sqlite3_stricmp(sqlite3_column_name(stmt_, i), name) == 0) return i;
    }
    return -1;
}

bool Statement::column_is_null(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QString Statement::column_text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? QString::fromUtf8(text, bytes) : QStringLiteral("");
}

double Statement::column_double(int column) const { return sqlite3_column_double(stmt_, column); }

QByteArrayView Statement::column_utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? QByteArrayView(text, bytes) : QByteArrayView("", 0);
}

}  // namespace brevanto
