#include "export/export.h"

#include "app/languages.h"
#include "calc/number.h"
#include "db/db_routines.h"
#include "db/private_files.h"
#include "db/store.h"
#include "diary/diary.h"
#include "export/csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <functional>
#include <vector>

namespace data_export {

namespace {

using brevanto::Connection;
using brevanto::Statement;

using store::column_number;

// One of the messages of export.h in the language in force.
QString in_force(const QString& english) { return languages::translated("data_export", english); }

bool has_table(Connection& conn, const char* table) {
    Statement stmt(conn, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    stmt.bind(1, QString::fromLatin1(table));
    return stmt.step() == Statement::Step::Row;
}

struct File {
    QString name;
    QByteArray bytes;
};

// How a column of a query becomes a cell of the file.
csv::Cell text(const Statement& row, int i) { return csv::text(row.column_text(i)); }
csv::Cell stored(const Statement& row, int i) { return csv::stored_figure(row.column_text(i)); }
csv::Cell real(const Statement& row, int i) { return csv::figure(row.column_double(i)); }
csv::Cell maybe(const Statement& row, int i) { return csv::figure(column_number(row, i)); }

// A column's heading, in English as the code writes it, and marked for the translators: the
// header row is in the language in force, the values below it are the same in every language.
struct Heading {
    const char* source;
    const char* comment;
};

struct Column {
    Heading name;
    csv::Cell (*cell)(const Statement&, int);
};

// One file of an export: its one query and its columns, one to one with the query's. A feature
// with records adds its file here. A query of dated records takes the range as ?1 and ?2 and
// runs only where the file has every one of its tables: a file whose user never used the
// feature exports the header alone.
struct Query {
    QString name;
    std::vector<const char*> tables;  // none: not dated, always there
    const char* sql;
    std::vector<Column> columns;
    // The cells of a row, where they are worked out rather than taken column by column.
    QList<csv::Cell> (*cells)(const Statement&) = nullptr;
    // Columns a later version added to the tables (`added`'s): on a file without them, the
    // same query with them read as NULL.
    const schema::Feature* added = nullptr;
    const char* sql_without_added = nullptr;
    // Records without days (recipes): every one, whatever the range, where the tables are.
    bool undated = false;
};

// A day's totals against its allowance: what remains of it and whether the day went over.
QList<csv::Cell> day_cells(const Statement& row) {
    const double leucine = row.column_double(1);
    const std::optional<double> allowance = number::parse(row.column_text(2));
    QList<csv::Cell> cells{text(row, 0), csv::figure(leucine), csv::figure(allowance)};
    if (allowance) {
        cells << csv::figure(*allowance - leucine)
              << csv::text(leucine > *allowance ? "yes" : "no");
    } else {
        cells << csv::figure(std::nullopt) << csv::text({});
    }
    cells << maybe(row, 3) << real(row, 4) << real(row, 5);
    // Isoleucine and valine: the sums of the entries that have them, and how many those are, so
    // a sum of some of the day's entries is not read as the whole day's.
    for (const int sum : {6, 8}) {
        const int known = row.column_text(sum + 1).toInt();
        cells << (known > 0 ? real(row, sum) : csv::figure(std::nullopt)) << real(row, sum + 1);
    }
    return cells;
}

const std::vector<Query>& queries() {
    static const std::vector<Query> all = {
        {kSavedFoods,
         {},
         "SELECT food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc, entry_dt FROM foods "
         "ORDER BY ID",
         {{QT_TRANSLATE_NOOP3("data_export", "food", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "category", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "servings", "CSV column heading"), stored},
          {QT_TRANSLATE_NOOP3("data_export", "leucine_mg", "CSV column heading"), stored},
          {QT_TRANSLATE_NOOP3("data_export", "protein_g", "CSV column heading"), stored},
          {QT_TRANSLATE_NOOP3("data_export", "exchanges", "CSV column heading"), stored},
          {QT_TRANSLATE_NOOP3("data_export", "saved_on", "CSV column heading"), text}}},
        // Columns that came later go at the end, so a reader of the earlier files still finds
        // every column where it was.
        {kDiaryEntries,
         {"diary_entries"},
         "SELECT day, time, meal, food_nm, servings, protein, leucine, exchanges, isoleucine, "
         "valine FROM diary_entries WHERE day >= ?1 AND day <= ?2 ORDER BY day, time, ID",
         {{QT_TRANSLATE_NOOP3("data_export", "date", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "time", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "meal", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "food", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "servings", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "protein_g", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "leucine_mg", "CSV column heading"), real},
          {QT_TRANSLATE_NOOP3("data_export", "exchanges", "CSV column heading"), real},
          {QT_TRANSLATE_NOOP3("data_export", "isoleucine_mg", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "valine_mg", "CSV column heading"), maybe}},
         nullptr,
         &diary::kAminoAcidsSchema,
         "SELECT day, time, meal, food_nm, servings, protein, leucine, exchanges, NULL, NULL "
         "FROM diary_entries WHERE day >= ?1 AND day <= ?2 ORDER BY day, time, ID"},
        {kDailyTotals,
         {"diary_entries", "diary_days"},
         "SELECT e.day, sum(e.leucine), d.rec_daily_leuc, sum(e.protein), sum(e.exchanges), "
         "count(*), total(e.isoleucine), count(e.isoleucine), total(e.valine), count(e.valine) "
         "FROM diary_entries e LEFT JOIN diary_days d ON d.day = e.day "
         "WHERE e.day >= ?1 AND e.day <= ?2 GROUP BY e.day ORDER BY e.day",
         {{QT_TRANSLATE_NOOP3("data_export", "date", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "leucine_mg", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "allowance_mg", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "remaining_mg", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "over_allowance", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "protein_g", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "exchanges", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "entries", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "isoleucine_mg", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "entries_with_isoleucine", "CSV column heading"),
           nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "valine_mg", "CSV column heading"), nullptr},
          {QT_TRANSLATE_NOOP3("data_export", "entries_with_valine", "CSV column heading"),
           nullptr}},
         day_cells,
         &diary::kAminoAcidsSchema,
         "SELECT e.day, sum(e.leucine), d.rec_daily_leuc, sum(e.protein), sum(e.exchanges), "
         "count(*), 0, 0, 0, 0 FROM diary_entries e LEFT JOIN diary_days d ON d.day = e.day "
         "WHERE e.day >= ?1 AND e.day <= ?2 GROUP BY e.day ORDER BY e.day"},
        // The levels as stored, in µmol/L: the unit the laboratory reports in and the one that
        // keeps every stored digit; a clinic that wants mg/dL converts the whole column at once.
        {kBloodLevels,
         {"blood_samples"},
         "SELECT day, time, leucine, isoleucine, valine, alloisoleucine, note "
         "FROM blood_samples WHERE day >= ?1 AND day <= ?2 ORDER BY day, time, ID",
         {{QT_TRANSLATE_NOOP3("data_export", "date", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "time", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "leucine_umol_l", "CSV column heading"), real},
          {QT_TRANSLATE_NOOP3("data_export", "isoleucine_umol_l", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "valine_umol_l", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "alloisoleucine_umol_l", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "note", "CSV column heading"), text}}},
        // A recipe without ingredients still has its row, with the ingredient's cells empty.
        {kRecipes,
         {"recipes", "recipe_ingredients"},
         "SELECT r.name, r.portions, i.name, i.amount, i.measure, i.grams, i.leucine, i.protein, "
         "i.isoleucine, i.valine, i.source FROM recipes r LEFT JOIN recipe_ingredients i ON "
         "i.recipe_id = r.ID ORDER BY r.name COLLATE NOCASE, r.ID, i.position, i.ID",
         {{QT_TRANSLATE_NOOP3("data_export", "recipe", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "makes", "CSV column heading"), real},
          {QT_TRANSLATE_NOOP3("data_export", "ingredient", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "amount", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "measure", "CSV column heading"), text},
          {QT_TRANSLATE_NOOP3("data_export", "grams", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "leucine_mg", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "protein_g", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "isoleucine_mg", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "valine_mg", "CSV column heading"), maybe},
          {QT_TRANSLATE_NOOP3("data_export", "source", "CSV column heading"), text}},
         nullptr,
         nullptr,
         nullptr,
         true},
    };
    return all;
}

// Reads one file of the export; false when its query fails.
bool read_file(Connection& conn, const Query& query, const QString& from, const QString& to,
               File& file) {
    QStringList header;
    for (const Column& column : query.columns) {
        header << QCoreApplication::translate("data_export", column.name.source,
                                              column.name.comment);
    }
    csv::Writer out(header);
    bool read = true;
    bool present = true;
    for (const char* table : query.tables) present = present && has_table(conn, table);
    const char* sql = query.sql;
    if (present && query.added) {
        const std::optional<bool> added = schema::has_columns(conn, *query.added);
        if (!added) return false;
        if (!*added) sql = query.sql_without_added;
    }
    if (present) {
        const auto add = [&](const Statement& row) {
            if (query.cells) return out.row(query.cells(row));
            QList<csv::Cell> cells;
            for (int i = 0; i < int(query.columns.size()); ++i) {
                cells << query.columns[std::size_t(i)].cell(row, i);
            }
            out.row(cells);
        };
        const bool dated = !query.tables.empty() && !query.undated;
        const store::Rows rows = dated ? store::each_row(conn, sql, {from, to}, add)
                                       : store::each_row(conn, sql, {}, add);
        read = !rows.failed();
    }
    file = {query.name, out.bytes()};
    return read;
}

// A second name `kept` for the file at `target`, which is about to be replaced, so that it can be
// put back: a hard link (the very file, mode and all), or on a file system without them (a
// memory stick's FAT, say) a private copy of its bytes with its mode. `kept` stays empty when
// nothing is there. The system's reason on failure, else a null string.
QString keep(const QString& target, QString& kept) {
    const QString name = private_files::temp_path_for(target);
    const QByteArray from = QFile::encodeName(target);
    if (::link(from.constData(), QFile::encodeName(name).constData()) == 0) {
        kept = name;
        return {};
    }
    const int error = errno;
    struct stat old {};
    if (::lstat(from.constData(), &old) != 0) {
        return errno == ENOENT ? QString() : qt_error_string(errno);  // nothing there: new
    }
    // A folder cannot be replaced by a file: the placement refuses it.
    if (S_ISDIR(old.st_mode)) return {};
    if (!S_ISREG(old.st_mode)) return qt_error_string(error);
    QFile in(target);
    QFile out(name);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    if (!private_files::create_file(out)) return out.errorString();
    kept = name;
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) return in.errorString();
        if (out.write(block) != block.size()) return out.errorString();
    }
    if (!out.flush()) return out.errorString();
    if (::fchmod(out.handle(), old.st_mode & 07777) != 0) return qt_error_string(errno);
    return {};
}

// Writes every file under a temporary name, keeps a second name for each file it replaces, then
// places them all. When one cannot be placed, those placed before it are put back as they
// were (or removed where there was none), so a failure places nothing. The system's reason on
// failure, else a null string.
QString write_all(const QString& folder, const std::vector<File>& files, QStringList& written) {
    struct Step {
        QString target, temp, kept;
        bool placed = false;
    };
    std::vector<Step> steps;
    const auto undo = [&](const QString& why) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (!step->placed) {
                QFile::remove(step->temp);
            } else if (step->kept.isEmpty()) {
                QFile::remove(step->target);
            } else if (::rename(QFile::encodeName(step->kept).constData(),
                                QFile::encodeName(step->target).constData()) == 0) {
                step->kept.clear();
            } else {
                continue;  // the earlier file stays under its second name rather than be lost
            }
            if (!step->kept.isEmpty()) QFile::remove(step->kept);
        }
        return why.isEmpty() ? QCoreApplication::translate("data_export", "Unknown error") : why;
    };
    for (const File& file : files) {
        const QString target = QDir(folder).filePath(file.name);
        QFile out(private_files::temp_path_for(target));
        if (!private_files::create_file(out)) return undo(out.errorString());
        steps.push_back({target, out.fileName(), {}});
        // Written straight to the file, so that a full disk's ENOSPC, which comes after a short
        // write, reaches the user as the system says it.
        for (qsizetype done = 0; done < file.bytes.size();) {
            const ssize_t n = ::write(out.handle(), file.bytes.constData() + done,
                                      size_t(file.bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return undo(qt_error_string(errno));
            done += n;
        }
        if (::fsync(out.handle()) != 0) return undo(qt_error_string(errno));
        out.close();
    }
    for (Step& step : steps) {
        if (QString why = keep(step.target, step.kept); !why.isNull()) {
            //: The reason an export failed; %1 a file, %2 the system's reason.
            return undo(
                QCoreApplication::translate("data_export", "cannot keep %1 to put it back: %2")
                    .arg(step.target, why));
        }
    }
    for (Step& step : steps) {
        if (QString why = private_files::place_file(step.temp, step.target); !why.isNull()) {
            //: The reason an export failed; %1 a file, %2 the system's reason.
            return undo(QCoreApplication::translate("data_export", "cannot replace %1: %2")
                            .arg(step.target, why));
        }
        step.placed = true;
    }
    for (Step& step : steps) {
        if (!step.kept.isEmpty()) QFile::remove(step.kept);
        written << step.target;
    }
    return {};
}

}  // namespace

QString exported_message(const QString& folder, const QStringList& files, bool made_folder) {
    QStringList names;
    for (const QString& file : files) names << QFileInfo(file).fileName();
    //: %1 the names of the files written, %2 the folder.
    return (made_folder ? QCoreApplication::translate("data_export",
                                                      "Made the folder %2 and exported %1 to it.")
                        //: %1 the names of the files written, %2 the folder.
                        : QCoreApplication::translate("data_export", "Exported %1 to %2."))
        .arg(names.join(QStringLiteral(", ")), folder);
}

Outcome export_csv(const QString& folder, const Range& range) {
    const QString shown = QFileInfo(folder).absoluteFilePath();
    const auto failed = [&](const QString& why) {
        return Outcome{false, in_force(kExportFailed).arg(shown, why), {}};
    };
    for (const QString& name : {kSavedFoods, kDiaryEntries, kDailyTotals, kBloodLevels, kRecipes}) {
        // Only a link (or a second hard link) in the folder can lead a file of the export there.
        const QString target = QDir(folder).filePath(name);
        switch (db_routines::data_file_part(target)) {
            case db_routines::DataFilePart::DataFile:
                return {false, in_force(kExportIsDataFile).arg(target), {}};
            case db_routines::DataFilePart::Journal:
                return {false, in_force(kExportIsJournal).arg(target), {}};
            case db_routines::DataFilePart::None:
                break;
        }
    }
    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return {false, message, {}};
    const QString from = range.from ? range.from->toString(Qt::ISODate) : QStringLiteral("0000");
    const QString to = range.to ? range.to->toString(Qt::ISODate) : QStringLiteral("9999");

    // One read transaction: the files are one state of the data.
    if (!conn->exec("BEGIN")) return {false, brevanto::error_message(conn->error_text()), {}};
    std::vector<File> files(queries().size());
    bool read = true;
    for (std::size_t i = 0; read && i < files.size(); ++i) {
        read = read_file(*conn, queries()[i], from, to, files[i]);
    }
    const QString failure = read ? QString() : brevanto::error_message(conn->error_text());
    conn->exec("COMMIT");
    if (!read) return {false, failure, {}};

    Outcome outcome;
    if (!QFileInfo(folder).isDir()) {
        QString why;
        if (!private_files::make_folder(folder, &why)) return failed(why);
        outcome.made_folder = true;
    }
    const QString why = write_all(folder, files, outcome.files);
    if (!why.isNull()) {
        if (outcome.made_folder) QDir().rmdir(folder);
        return failed(why);
    }
    return outcome;
}

}  // namespace data_export
