/*
 * Turns two tab-separated texts, foods and their measures, into the SQLite file that
 * Reference::open reads. The foods are parsed first, because each measure must belong to a food
 * already read; both lists then go into a new database in one write. Errors travel as QString,
 * where null means success, and the first problem ends the build. The words stored come from the
 * same words() that splits a typed search, and the totals put in meta are the ones the reader
 * checks, so a change on one side needs the same change on the other.
 */
#include "reference/reference_build.h"

#include "calc/number.h"
#include "db/sqlite.h"
#include "reference/food_reference.h"
#include "reference/reference_format.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>
#include <vector>

namespace food_reference {

namespace {

// A food as read, plus what is derived from its name for searching. rank stays 0 until every food
// has been read and sorted.
struct Row {
    qint64 number = 0;
    QString group;
    QString name;
    std::optional<double> protein_g;
    double leucine_mg = 0.0;
    std::optional<double> isoleucine_mg;
    std::optional<double> valine_mg;
    QStringList words;  // distinct, in the name's order
    bool plain = false;
    qint64 rank = 0;
};

// position counts from 0 within one food and, with number, forms the key of the measures table.
struct MeasureRow {
    qint64 number = 0;
    qint64 position = 0;
    double amount = 0.0;
    QString name;
    double grams = 0.0;
};

// The rows of a tab-separated file after its header, each with its line number; null `error`
// unless the file is not as expected.
std::vector<std::pair<int, QStringList>> rows_of(const QByteArray& bytes, const char* file,
                                                 const QString& header, int fields,
                                                 QString& error) {
    std::vector<std::pair<int, QStringList>> rows;
    QList<QByteArray> lines = bytes.split('\n');
    // A file ending in a newline splits into one empty piece too many, which goes here. Only one
    // is dropped: a further blank line stays, counts as a single field and fails the check below.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.isEmpty() || QString::fromUtf8(lines.first()) != header) {
        error = QStringLiteral("%1: the first line is not \"%2\"")
                    .arg(QLatin1String(file), QString(header).replace('\t', QStringLiteral("\\t")));
        return {};
    }
    // Index 0 is the header, so the row at index i stands on line i + 1 of the file.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = QString::fromUtf8(lines[i]).split(QLatin1Char('\t'));
        if (cells.size() != fields) {
            error = QStringLiteral("%1 line %2: %3 fields where %4 belong")
                        .arg(QLatin1String(file))
                        .arg(i + 1)
                        .arg(cells.size())
                        .arg(fields);
            return {};
        }
        rows.emplace_back(int(i + 1), cells);
    }
    return rows;
}

// A figure of the files: the program's own number parse, never negative; empty is no figure.
bool figure(const QString& text, bool may_be_empty, std::optional<double>& out) {
    // With may_be_empty false, a true result means that out holds a value, so callers dereference
    // it without another test.
    if (text.isEmpty()) {
        out.reset();
        return may_be_empty;
    }
    out = number::parse(text);
    return out && *out >= 0.0;
}

// The digit test is stricter than toLongLong, which also accepts a sign: "+9040" would convert but
// is refused here. A number too large for 64 bits leaves ok false.
bool food_number(const QString& text, qint64& out) {
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && out > 0 && !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString read_foods(const QByteArray& bytes, std::vector<Row>& foods) {
    QString error;
    const auto rows = rows_of(
        bytes, "foods.tsv",
        QStringLiteral("number\tgroup\tname\tprotein_g\tleucine_mg\tisoleucine_mg\tvaline_mg"), 7,
        error);
    if (!error.isNull()) return error;
    QSet<qint64> seen;
    for (const auto& [line, cells] : rows) {
        const auto wrong = [line = line](const QString& what) {
            return QStringLiteral("foods.tsv line %1: %2").arg(line).arg(what);
        };
        Row row;
        if (!food_number(cells[0], row.number)) return wrong(QStringLiteral("no food number"));
        if (seen.contains(row.number)) return wrong(QStringLiteral("the food number repeats"));
        seen.insert(row.number);
        row.group = cells[1];
        row.name = cells[2];
        std::optional<double> leucine;
        if (!figure(cells[3], true, row.protein_g) || !figure(cells[4], false, leucine) ||
            !figure(cells[5], true, row.isoleucine_mg) || !figure(cells[6], true, row.valine_mg)) {
            return wrong(QStringLiteral("a figure is not a number"));
        }
        row.leucine_mg = *leucine;
        // Repeats are dropped because (word, number) is the primary key of the words table, so a
        // second "rice" from one name would make the insert fail. The list's size is then also the
        // number of rows the food adds there.
        for (const QString& word : words(row.name)) {
            if (!row.words.contains(word)) row.words << word;
        }
        // write_database takes words.first() as the food's first_word, so the list must not be
        // empty.
        if (row.words.isEmpty()) return wrong(QStringLiteral("the name has no word"));
        // Whole words are compared, so "Strawberries" does not count as raw.
        row.plain = row.words.contains(QStringLiteral("raw")) ||
                    row.words.contains(QStringLiteral("plain"));
        foods.push_back(std::move(row));
    }
    if (foods.empty()) return QStringLiteral("foods.tsv holds no food");

    // The order within a search's tiers does not depend on what was typed: raw and plain
    // forms, then shorter names, then by name.
    std::vector<Row*> order;
    // Sorting pointers leaves foods in file order while each rank is written back through them.
    // foods must not grow from here on, or the pointers would dangle.
    for (Row& row : foods) order.push_back(&row);
    std::sort(order.begin(), order.end(), [](const Row* a, const Row* b) {
        // false sorts before true, hence the negation: a raw food with a 12-character name gives
        // (false, 12) and comes before a food that is neither raw nor plain with a 4-character
        // name, (true, 4).
        return std::tuple(!a->plain, a->name.size(), a->name) <
               std::tuple(!b->plain, b->name.size(), b->name);
    });
    for (size_t i = 0; i < order.size(); ++i) order[i]->rank = qint64(i);
    return {};
}

QString read_measures(const QByteArray& bytes, const std::vector<Row>& foods,
                      std::vector<MeasureRow>& measures) {
    QString error;
    const auto rows =
        rows_of(bytes, "measures.tsv", QStringLiteral("number\tamount\tmeasure\tgrams"), 4, error);
    if (!error.isNull()) return error;
    // Serves two ends: its keys are the known food numbers, and its values the next free position
    // for each food.
    QHash<qint64, qint64> positions;
    for (const Row& food : foods) positions.insert(food.number, 0);
    for (const auto& [line, cells] : rows) {
        const auto wrong = [line = line](const QString& what) {
            return QStringLiteral("measures.tsv line %1: %2").arg(line).arg(what);
        };
        MeasureRow row;
        if (!food_number(cells[0], row.number) || !positions.contains(row.number)) {
            return wrong(QStringLiteral("no food of foods.tsv"));
        }
        std::optional<double> amount, grams;
        // figure() lets zero through, so zero amounts and weights are refused here.
        if (!figure(cells[1], false, amount) || !figure(cells[3], false, grams) || *amount <= 0 ||
            *grams <= 0) {
            return wrong(QStringLiteral("a figure is not a positive number"));
        }
        if (cells[2].trimmed().isEmpty()) return wrong(QStringLiteral("the measure has no name"));
        row.amount = *amount;
        row.name = cells[2];
        row.grams = *grams;
        // The first measure of a food gets 0, the next 1, in file order, even when rows of other
        // foods lie between them.
        row.position = positions[row.number]++;
        measures.push_back(std::move(row));
    }
    return {};
}

// The inserts in write_database name no columns, so the column order here must match the order of
// their values. meta.value has no type because it holds both integers and the source text.
const char* const kSchema[] = {
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID",
    // first_word and rank order a search's matches: the tier comes from the first word, the
    // rest from rank.
    ("CREATE TABLE foods (number INTEGER PRIMARY KEY, name TEXT NOT NULL, "
     "food_group TEXT NOT NULL, protein_g REAL, leucine_mg REAL NOT NULL, isoleucine_mg REAL, "
     "valine_mg REAL, first_word TEXT NOT NULL, rank INTEGER NOT NULL)"),
    ("CREATE TABLE measures (number INTEGER NOT NULL, position INTEGER NOT NULL, "
     "amount REAL NOT NULL, name TEXT NOT NULL, grams REAL NOT NULL, "
     "PRIMARY KEY (number, position)) WITHOUT ROWID"),
    // Each distinct word of each name: a search reads the range of the words a typed word
    // starts, straight from this table's key.
    ("CREATE TABLE words (word TEXT NOT NULL, number INTEGER NOT NULL, "
     "PRIMARY KEY (word, number)) WITHOUT ROWID"),
};

// A missing figure is stored as null rather than 0, so the reader can tell "no figure" from a
// measured zero.
brevanto::Binding optional(const std::optional<double>& value) {
    if (!value) return nullptr;
    return *value;
}

QString write_database(const QString& file, const std::vector<Row>& foods,
                       const std::vector<MeasureRow>& measures) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    brevanto::Connection conn(raw);
    if (rc != SQLITE_OK) {
        // SQLite leaves the handle null only when it could not allocate one; the text then has to
        // come from the result code.
        return raw ? conn.error_text() : QString::fromUtf8(sqlite3_errstr(rc));
    }
    // For two names of 2 and 5 distinct words, word_rows is 7 and most_words 5. make_query uses
    // the latter to rule out a search that needs more words than any name has.
    qsizetype word_rows = 0, most_words = 0;
    for (const Row& row : foods) {
        word_rows += row.words.size();
        most_words = std::max(most_words, row.words.size());
    }
    // The lambda executes nothing itself: it lists the statements in order, tables before rows,
    // and returns them for conn.write.
    const brevanto::DbOutcome written = conn.write([&](brevanto::Connection&) {
        std::vector<brevanto::WriteStep> steps;
        steps.push_back(
            {"PRAGMA application_id = " + QByteArray::number(format::kApplicationId), {}});
        for (const char* create : kSchema) steps.push_back({create, {}});
        // These keys are looked up by name in Reference::open. "words" is the row count of the
        // words table, not the number of different words across all foods.
        const std::pair<const char*, qint64> meta[] = {{"format", format::kNumber},
                                                       {"foods", qint64(foods.size())},
                                                       {"measures", qint64(measures.size())},
                                                       {"words", qint64(word_rows)},
                                                       {"most_words", qint64(most_words)}};
        for (const auto& [key, value] : meta) {
            steps.push_back({"INSERT INTO meta VALUES (?, ?)", {QString::fromLatin1(key), value}});
        }
        steps.push_back({"INSERT INTO meta VALUES ('source', ?)",
                         {QStringLiteral("USDA National Nutrient Database for Standard "
                                         "Reference, Release 24 (public domain)")}});
        for (const Row& row : foods) {
            steps.push_back({"INSERT INTO foods VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {row.number, row.name, row.group, optional(row.protein_g),
                              row.leucine_mg, optional(row.isoleucine_mg), optional(row.valine_mg),
                              row.words.first(), row.rank}});
            for (const QString& word : row.words) {
                steps.push_back({"INSERT INTO words VALUES (?, ?)", {word, row.number}});
            }
        }
        for (const MeasureRow& m : measures) {
            steps.push_back({"INSERT INTO measures VALUES (?, ?, ?, ?, ?)",
                             {m.number, m.position, m.amount, m.name, m.grams}});
        }
        return std::optional(std::move(steps));
    });
    // VACUUM cannot run inside a transaction, so the packing below waits until the write is over.
    if (!written) return written.message;
    // Packed tight and its statistics taken, so the planner picks the indexes from the start.
    if (!conn.exec("ANALYZE") || !conn.exec("VACUUM")) return conn.error_text();
    return {};
}

}  // namespace

// A failure while parsing or writing leaves an existing file at out as it was, since only the
// rename touches it.
QString build_from_text(const QByteArray& foods_bytes, const QByteArray& measures_bytes,
                        const QString& out) {
    std::vector<Row> foods;
    std::vector<MeasureRow> measures;
    QString error = read_foods(foods_bytes, foods);
    if (error.isNull()) error = read_measures(measures_bytes, foods, measures);
    if (!error.isNull()) return error;

    // Under a temporary name, renamed into place only once whole.
    const QString temp = out + QStringLiteral(".part");
    // A leftover from an interrupted run would be opened as it is, and CREATE TABLE would fail on
    // tables already there. A stale journal has to go too, as SQLite could roll it back into the
    // new file.
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    // The connection is local to write_database, so it is gone before the file is renamed.
    error = write_database(temp, foods, measures);
    if (error.isNull() &&
        std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(out).constData()) != 0) {
        error = QStringLiteral("cannot put %1 in place").arg(out);
    }
    if (!error.isNull()) QFile::remove(temp);
    return error;
}

// Both inputs are read whole before anything is written, so an unreadable one leaves no trace on
// disk. Index 0 is the foods and 1 the measures, in names and contents alike.
QString build_file(const QString& foods_tsv, const QString& measures_tsv, const QString& out) {
    QByteArray contents[2];
    const QString names[2] = {foods_tsv, measures_tsv};
    for (int i = 0; i < 2; ++i) {
        QFile file(names[i]);
        if (!file.open(QIODevice::ReadOnly)) {
            return QStringLiteral("cannot read %1: %2").arg(names[i], file.errorString());
        }
        contents[i] = file.readAll();
    }
    return build_from_text(contents[0], contents[1], out);
}

}  // namespace food_reference
