/*
 * Carries out the features' reads and guarded writes on a SQLite connection. Both forms of
 * row_write end in write, which opens the connection and gives it a plan; the plan checks the
 * file, asks the caller for steps and puts the schema's steps before them. A plan returns only
 * steps or nothing, so the reason for an empty list travels out in a captured local (replaced,
 * found), read once the write has returned.
 */
#include "db/store.h"

#include "app/languages.h"
#include "db/db_routines.h"

#include <QStringEncoder>

#include <sqlite3.h>

namespace store {

using brevanto::Binding;
using brevanto::Connection;
using brevanto::Statement;
using brevanto::WriteStep;

Binding figure(const std::optional<double>& value) {
    if (!value) return nullptr;
    return *value;
}

std::optional<double> column_number(const Statement& stmt, int column) {
    // Tested first because SQLite hands out NULL as 0.0 when asked for a double, which would turn
    // a missing figure into a real zero.
    if (stmt.column_is_null(column)) return std::nullopt;
    return stmt.column_double(column);
}

Binding id_binding(const std::optional<qint64>& id) {
    if (!id) return nullptr;
    return *id;
}

QString as_stored(const QString& text) {
    // Stateless finishes the text in one call: a high surrogate at its very end becomes U+FFFD
    // instead of being held back for a next call.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    return QString::fromUtf8(encoder(text));
}

Rows each_row(Connection& conn, const char* sql, std::initializer_list<Binding> values,
              const std::function<void(const Statement&)>& row, const char* prefix) {
    Statement stmt(conn, sql);
    bool any = false;
    if (stmt.prepared() && stmt.bind_all(values)) {
        for (;;) {
            const auto step = stmt.step();
            if (step == Statement::Step::Done) return {};
            // A failed prepare, bind or step all end at the error text below; Done is the one way
            // out with success.
            if (step == Statement::Step::Error) break;
            any = true;
            row(stmt);
        }
    }
    const QString error = conn.error_text();
    // With prefix "diary_", a missing table whose name starts so is Missing, while "no such table:
    // foods" is Failed. Once a row has been handed over, the same error counts as a failure, since
    // the caller already holds part of the result.
    if (prefix && !any &&
        error.startsWith(QLatin1String("no such table: ") + QLatin1String(prefix))) {
        return {Rows::End::Missing, {}};
    }
    return {Rows::End::Failed, brevanto::error_message(error)};
}

Result write(const schema::Feature& feature, const brevanto::WritePlan& make, qint64* last_id) {
    QString message;
    const data_identity::Reading opening;
    auto conn = db_routines::open_db(message);
    if (!conn) return {Outcome::CannotOpen, message};
    const data_identity::Identity opened = opening.settle();
    bool replaced = false;
    const brevanto::DbOutcome written =
        conn->write([&](Connection& c) -> std::optional<std::vector<WriteStep>> {
            if (!data_identity::still(opened)) {
                replaced = true;
                return std::vector<WriteStep>{};
            }
            // Asked before the tables are made, so its queries may meet a file without them;
            // each_row's prefix covers that case.
            auto more = make(c);
            if (!more || more->empty()) return more;
            auto steps = schema::ensure_schema(c, feature);
            if (!steps) return std::nullopt;
            for (auto& step : *more) steps->push_back(std::move(step));
            return steps;
        });
    if (!written) return {Outcome::Failed, written.message};
    if (replaced)
        return {Outcome::Replaced,
                languages::translated("data_identity", data_identity::kReplaced)};
    // SQLite keeps this ID per connection, so other connections' inserts do not change it. An
    // empty plan gets here too: the value is this write's only if its steps inserted a row.
    if (last_id) *last_id = sqlite3_last_insert_rowid(conn->handle());
    return {};
}

Result write(const schema::Feature& feature, const std::vector<WriteStep>& steps, qint64* last_id) {
    return write(
        feature, [&](Connection&) { return std::optional<std::vector<WriteStep>>(steps); },
        last_id);
}

Result row_write(const schema::Feature& feature, const char* prefix,
                 const data_identity::Identity& seen, const ByIdQuery& by_id, qint64 id,
                 const std::function<bool(const Statement&)>& same,
                 const std::vector<WriteStep>& steps) {
    Outcome found = Outcome::Done;
    const Result result =
        write(feature, [&](Connection& c) -> std::optional<std::vector<WriteStep>> {
            // Not the same test as in write, which compares with the file it opened itself. A file
            // replaced between the window's read and that open passes there and is caught here.
            if (!data_identity::still(seen)) {
                found = Outcome::Replaced;
                return std::vector<WriteStep>{};
            }
            bool stored = false;
            bool as_shown = false;
            const std::optional<QByteArray> query = by_id(c);
            if (!query) return std::nullopt;
            const Rows rows = each_row(
                c, query->constData(), {id},
                [&](const Statement& row) {
                    stored = true;
                    as_shown = same && same(row);
                },
                prefix);
            if (rows.failed()) return std::nullopt;
            // If the table is missing, each_row reports no rows and no failure, so stored stays
            // false: an expected row then gives Changed, while a row to be put back goes ahead.
            const bool as_expected = same ? stored && as_shown : !stored;
            if (!as_expected) {
                found = Outcome::Changed;
                return std::vector<WriteStep>{};
            }
            return steps;
        });
    if (!result) return result;
    if (found == Outcome::Replaced)
        return {found, languages::translated("data_identity", data_identity::kReplaced)};
    if (found == Outcome::Changed)
        return {found, languages::translated("data_identity", data_identity::kRowChanged)};
    return result;
}

}  // namespace store
