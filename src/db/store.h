#pragma once

#include "db/data_identity.h"
#include "db/schema.h"
#include "db/sqlite.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// What every feature's storage does alike: the outcome of a write, stepping through a query's
// rows, the figures and IDs that go in and come out, and the one write path that makes the
// feature's tables first and goes ahead only on the file it opened.
namespace store {

// Replaced: the data file was replaced since the rows were read; Changed: the row is no longer
// as they showed it. Neither writes anything; the window reads its rows again.
enum class Outcome { Done, Rejected, CannotOpen, Failed, Replaced, Changed };

struct Result {
    Outcome outcome = Outcome::Done;
    QString message;  // null when Done
    explicit operator bool() const { return outcome == Outcome::Done; }
};

// ---- Values -------------------------------------------------------------------------------

// A REAL that may be NULL, bound and read back bit for bit.
brevanto::Binding figure(const std::optional<double>& value);
std::optional<double> column_number(const brevanto::Statement& stmt, int column);
brevanto::Binding id_binding(const std::optional<qint64>& id);

// A statement's values, in the order of its parameters.
template <class... Values>
std::vector<brevanto::Binding> values(Values&&... each) {
    std::vector<brevanto::Binding> all;
    all.reserve(sizeof...(each));
    (all.emplace_back(std::forward<Values>(each)), ...);
    return all;
}

// A text as the file keeps it: a lone surrogate, which has no UTF-8 form, is stored as U+FFFD.
QString as_stored(const QString& text);

// ---- Reading ------------------------------------------------------------------------------

// How stepping through a query's rows ended. Missing: the query found none of the feature's
// tables (those whose names start with `prefix`, e.g. "diary_") before any row, as in a
// file the feature never wrote to; that reads as no rows, with no message.
struct Rows {
    enum class End { Done, Missing, Failed };
    End end = End::Done;
    QString message;  // "Error: " and SQLite's text when Failed
    bool failed() const { return end == End::Failed; }
};

// Runs `sql` with `values` bound and hands each row to `row`.
Rows each_row(brevanto::Connection& conn, const char* sql,
              std::initializer_list<brevanto::Binding> values,
              const std::function<void(const brevanto::Statement&)>& row,
              const char* prefix = nullptr);

// ---- Writing ------------------------------------------------------------------------------

// Runs a write of `feature`: its missing tables first, then `make`'s steps, in one transaction;
// a write that finds nothing to do makes no tables either. `last_id` receives the ID of the
// last row inserted.
//
// A connection keeps the file it opened. When another copy of the program restores a backup
// while this write waits for the lock, the file it opened is no longer the data file once the
// lock comes, and SQLite would refuse to write to it ("attempt to write a readonly database").
// The write then writes nothing and is Replaced, which says why and has the windows read the
// new file.
Result write(const schema::Feature& feature, const brevanto::WritePlan& make,
             qint64* last_id = nullptr);

// The same for steps that need nothing read from the file first.
Result write(const schema::Feature& feature, const std::vector<brevanto::WriteStep>& steps,
             qint64* last_id = nullptr);

// A feature's table of rows that windows list, edit and remove by ID.
template <class Row>
struct Table {
    const schema::Feature& feature;
    const char* prefix;  // the start of the feature's table names, e.g. "diary_"
    const char* by_id;   // the row by its ID, bound as the one value
    Row (*read)(const brevanto::Statement&);
    // Whether the stored row is the one a window read (or wrote): texts as the file keeps them
    // (as_stored), figures bit for bit.
    bool (*same)(const Row& stored, const Row& shown);
    // For a table whose added columns a file may lack: by_id's query as the file the write holds
    // needs it (nothing when the file cannot be read). Without it, by_id is the query.
    std::optional<QByteArray> (*by_id_on)(brevanto::Connection&) = nullptr;
};

// The query that reads a row by its ID on the file a write holds; nothing when it cannot be made.
using ByIdQuery = std::function<std::optional<QByteArray>(brevanto::Connection&)>;

// A write to a row a window read from the file `seen`, that expects `expected` under `id` or,
// with `expected` empty, no row there (a removed row put back under its own ID). Once the write
// holds the lock, the data path must still name that file (otherwise Replaced with
// data_identity::kReplaced) and the row must be as expected (otherwise Changed with
// data_identity::kRowChanged); only then are `steps` written. A row deleted in another
// copy of the program, whose ID came back with another row after a restore, is never touched.
Result row_write(const schema::Feature& feature, const char* prefix,
                 const data_identity::Identity& seen, const ByIdQuery& by_id, qint64 id,
                 const std::function<bool(const brevanto::Statement&)>& same,
                 const std::vector<brevanto::WriteStep>& steps);

template <class Row>
Result row_write(const Table<Row>& table, const data_identity::Identity& seen, qint64 id,
                 const std::optional<std::type_identity_t<Row>>& expected,
                 const std::vector<brevanto::WriteStep>& steps) {
    std::function<bool(const brevanto::Statement&)> same;
    if (expected) {
        same = [&](const brevanto::Statement& row) {
            return table.same(table.read(row), *expected);
        };
    }
    ByIdQuery by_id = [&table](brevanto::Connection& c) -> std::optional<QByteArray> {
        if (table.by_id_on) return table.by_id_on(c);
        return QByteArray(table.by_id);
    };
    return row_write(table.feature, table.prefix, seen, by_id, id, same, steps);
}

// Stores `after` in place of `before` with `steps`; never under another ID than before's.
template <class Row>
Result update(const Table<Row>& table, const data_identity::Identity& seen, const Row& before,
              const Row& after, const std::vector<brevanto::WriteStep>& steps) {
    if (after.id != before.id) return {Outcome::Changed, data_identity::kRowChanged};
    return row_write(table, seen, before.id, before, steps);
}

}  // namespace store
