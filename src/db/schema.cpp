#include "db/schema.h"

#include <QSet>

namespace schema {

std::optional<int> user_version(brevanto::Connection& conn) {
    brevanto::Statement stmt(conn, "PRAGMA user_version");
    if (stmt.step() != brevanto::Statement::Step::Row) return std::nullopt;
    return stmt.column_text(0).toInt();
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
    if (*version < feature.version) {
        // PRAGMA takes no bound values; the version is the program's own number.
        steps.push_back({"PRAGMA user_version = " + QByteArray::number(feature.version), {}});
    }
    return steps;
}

}  // namespace schema
