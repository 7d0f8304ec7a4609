#pragma once

#include "db/sqlite.h"

#include <optional>
#include <vector>

// Tables beyond the original schema (the diary's, and those of later features) are made by the
// first write that needs them, inside that write's transaction, never at start-up: a data file
// whose user never uses a feature stays exactly as the program first made it, and a file of an
// earlier version opens as before.
//
// A feature lists its tables and indexes and the schema version that has them. Each write of the
// feature puts ensure_schema's steps first in its plan (Connection::write with a WritePlan):
//
//     conn.write([&](brevanto::Connection& c) -> std::optional<std::vector<brevanto::WriteStep>> {
//         auto steps = schema::ensure_schema(c, kMyFeature);
//         if (!steps) return std::nullopt;
//         steps->push_back({"INSERT INTO my_table ...", {...}});
//         return steps;
//     });
//
// Columns added to a table that files of an earlier version hold come the same way: a feature
// that lists them (Feature::columns) is written only by the writes that store into them, which
// add them first; the table's other writes name only its earlier columns, and every read asks
// has_columns on its connection before naming them. The diary's isoleucine and valine are the
// first; a later feature's tables grow the same way.
//
// Features are independent: one may be used long before another, so a feature's tables and
// columns are looked up by name, not inferred from the version. PRAGMA user_version records the
// highest version whose tables the file has held; it is only ever raised, never lowered, so a file
// written by a newer program keeps its number.
namespace schema {

struct Object {
    const char* name;    // table or index name, as in sqlite_master
    const char* create;  // its CREATE ... IF NOT EXISTS statement
};

// A column a later version adds to a table that earlier files already hold
// (ALTER TABLE ... ADD COLUMN). An added column is NULL, or has a default, in the rows written
// before it came, and every read works on a file with or without it.
struct Column {
    const char* table;       // the table, as in sqlite_master
    const char* name;        // the column's name
    const char* definition;  // its type and constraints, e.g. "REAL NULL"
};

struct Feature {
    int version;  // the schema version that brought these objects; versions only grow
    std::vector<Object> objects;
    // Columns the feature adds to its own tables (or to earlier ones), made after its objects.
    std::vector<Column> columns = {};
};

// The statements that create the feature's missing objects, add its missing columns, and raise
// user_version to the feature's version when it is lower; none when the file has them all. Run
// inside the write's transaction. Nothing when reading the file fails (the connection's error text
// tells why).
std::optional<std::vector<brevanto::WriteStep>> ensure_schema(brevanto::Connection& conn,
                                                              const Feature& feature);

// Whether the file holds every column `feature` adds (tables it lacks hold none). Nothing when
// reading the file fails. A read looks this up once on its connection and names the columns
// only where they are.
std::optional<bool> has_columns(brevanto::Connection& conn, const Feature& feature);

// The file's schema version (PRAGMA user_version): 0 for a file no feature has written to yet.
std::optional<int> user_version(brevanto::Connection& conn);

}  // namespace schema
