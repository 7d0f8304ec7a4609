#include "db/schema.h"

#include <QSet>

namespace schema {

namespace {

// The columns `table` has now, lower-case (SQLite's names are case-insensitive); none for a
// table the file lacks. Nothing when reading fails.
std::optional<QSet<QString>> columns_of(brevanto::Connection& conn, const char* table) {
    brevanto::Statement stmt(conn, "SELECT name FROM pragma_table_info(?1)");
    if (!stmt.prepared() || !stmt.bind(1, QString::fromUtf8(table))) return std::nullopt;
    QSet<QString> names;
    for (;;) {
        const auto step = stmt.step();
        if (step == brevanto::Statement::Step::Error) return std::nullopt;
        if (step == brevanto::Statement::Step::Done) return names;
        names.insert(stmt.column_text(0).toLower());
    }
}

}  // namespace

std::optional<int> user_version(brevanto::Connection& conn) {
    brevanto::Statement stmt(conn, "PRAGMA user_version");
    if (stmt.step() != brevanto::Statement::Step::Row) return std::nullopt;
    return stmt.column_text(0).toInt();
}

std::optional<bool> has_columns(brevanto::Connection& conn, const Feature& feature) {
    for (const Column& column : feature.columns) {
        const auto present = columns_of(conn, column.table);
        if (!present) return std::nullopt;
        if (!present->contains(QString::fromUtf8(column.name).toLower())) return false;
    }
    return true;
}

std::optional<std::vector<brevanto::WriteStep>> ensure_schema(brevanto::Connection& conn,
                                                              const Feature& feature) {
    const std::optional<int> version = user_version(conn);
    if (!version) return std::nullopt;

    QSet<QString> present;
    {
        brevanto::Statement stmt(conn, "SELECT name FROM sqlite_master");
        for (;;) {
            const auto step = stmt.step();
            if (step == brevanto::Statement::Step::Error) return std::nullopt;
            if (step == brevanto::Statement::Step::Done) break;
            present.insert(stmt.column_text(0));
        }
    }
    std::vector<brevanto::WriteStep> steps;
    for (const Object& object : feature.objects) {
        if (!present.contains(QString::fromUtf8(object.name))) steps.push_back({object.create, {}});
    }
    // A table made just above has only the columns of its CREATE: each added column is missing
    // from it too.
    for (const Column& column : feature.columns) {
        const auto columns = columns_of(conn, column.table);
        if (!columns) return std::nullopt;
        if (columns->contains(QString::fromUtf8(column.name).toLower())) continue;
        // The names are the program's own; ALTER TABLE takes no bound values.
        steps.push_back({QByteArray("ALTER TABLE ") + column.table + " ADD COLUMN " + column.name +
                             ' ' + column.definition,
                         {}});
    }
    if (*version < feature.version) {
        // PRAGMA takes no bound values; the version is the program's own number.
        steps.push_back({"PRAGMA user_version = " + QByteArray::number(feature.version), {}});
    }
    return steps;
}

}  // namespace schema
