/*
 * Keeps a food diary in SQLite: checks typed text, stores entries by day, and reads them back as
 * days, totals and suggestions. Typed input passes through make_entry, which yields either a
 * checked Entry or a message. The write functions turn entries into lists of SQL steps that the
 * store functions run. A database may lack the isoleucine and valine columns, so each entry query
 * has two forms with the same column positions, and has_amino_acids picks one before reading.
 * Dates and times are kept as fixed-width text, which the sorting and range tests rely on.
 */
#include "diary/diary.h"

#include "app/languages.h"
#include "calc/number.h"
#include "db/db_routines.h"
#include "dialogs/save_food.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>

namespace diary {

using brevanto::Binding;
using brevanto::Connection;
using brevanto::Statement;
using brevanto::WriteStep;

namespace {

// A message the diary keeps as an English constant, in the language in force.
QString said(const QString& english) { return languages::translated("diary", english); }

// The list is a function-local static, so it is built on the first call and is ready when the two
// schema constants below are initialised. IF NOT EXISTS lets the statements run on a file that
// already has the tables.
const std::vector<schema::Object>& diary_objects() {
    static const std::vector<schema::Object> objects{
        {"diary_days",
         "CREATE TABLE IF NOT EXISTS diary_days (day TEXT NOT NULL PRIMARY KEY, "
         "rec_daily_leuc TEXT NULL)"},
        {"diary_entries",
         "CREATE TABLE IF NOT EXISTS diary_entries (ID INTEGER NOT NULL PRIMARY KEY "
         "AUTOINCREMENT, day TEXT NOT NULL, time TEXT NOT NULL, meal TEXT NOT NULL, food_nm TEXT "
         "NOT NULL, servings REAL NULL, protein REAL NULL, leucine REAL NOT NULL, exchanges REAL "
         "NOT NULL, food_id INTEGER NULL)"},
        {"diary_entries_day_idx",
         "CREATE INDEX IF NOT EXISTS diary_entries_day_idx ON diary_entries(day, time)"},
    };
    return objects;
}

}  // namespace

const schema::Feature kDiarySchema{kDiaryVersion, diary_objects()};

// schema_for returns a reference to this object and table_for recognises it by address, so it must
// not be passed on as a copy.
const schema::Feature kAminoAcidsSchema{
    kAminoAcidsVersion,
    diary_objects(),
    {{"diary_entries", "isoleucine", "REAL NULL"}, {"diary_entries", "valine", "REAL NULL"}}};

// These exact strings are what the meal column holds. make_entry refuses any other text, and
// log_foods replaces it with a meal chosen by the time.
const QStringList kMeals = {QStringLiteral("Dinner"),  QStringLiteral("Lunch"),
                            QStringLiteral("Brunch"),  QStringLiteral("Breakfast"),
                            QStringLiteral("Snack"),   QStringLiteral("Desert"),
                            QStringLiteral("Beverage")};

// The entries' columns in the order read_entry reads them; on a file without isoleucine and
// valine columns, unknown in their place.
const char* const kDayQuery =
    "SELECT ID, day, time, meal, food_nm, servings, protein, leucine, exchanges, food_id, NULL, "
    "NULL FROM diary_entries WHERE day = ? ORDER BY time, ID";
// Times are zero-padded text, so 09:30 sorts before 10:05; the ID keeps entries of the same minute
// in a fixed order.
const char* const kDayQueryAminoAcids =
    "SELECT ID, day, time, meal, food_nm, servings, protein, leucine, exchanges, food_id, "
    "isoleucine, valine FROM diary_entries WHERE day = ? ORDER BY time, ID";

namespace {

// Selects the same columns in the same positions as the day queries, so read_entry can read the
// row of any of them.
constexpr const char* kEntryById =
    "SELECT ID, day, time, meal, food_nm, servings, protein, leucine, exchanges, food_id, NULL, "
    "NULL FROM diary_entries WHERE ID = ?";
constexpr const char* kEntryByIdAminoAcids =
    "SELECT ID, day, time, meal, food_nm, servings, protein, leucine, exchanges, food_id, "
    "isoleucine, valine FROM diary_entries WHERE ID = ?";

// An entry without isoleucine or valine is written without naming their columns, so a file
// that never had them keeps its table as it was; one with either names them, and its write
// adds the columns first (kAminoAcidsSchema).
constexpr const char* kInsertEntry =
    "INSERT INTO diary_entries (ID, day, time, meal, food_nm, servings, protein, leucine, "
    "exchanges, food_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The two extra columns come last because insert_entry appends their values to the list the
// shorter insert uses.
constexpr const char* kInsertEntryAminoAcids =
    "INSERT INTO diary_entries (ID, day, time, meal, food_nm, servings, protein, leucine, "
    "exchanges, food_id, isoleucine, valine) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// Day and food_id are not set, so an edit cannot move an entry to another day or tie it to another
// food.
constexpr const char* kUpdateEntry =
    "UPDATE diary_entries SET time = ?, meal = ?, food_nm = ?, servings = ?, protein = "
    "?, leucine = ?, exchanges = ? WHERE ID = ?";
constexpr const char* kUpdateEntryAminoAcids =
    "UPDATE diary_entries SET time = ?, meal = ?, food_nm = ?, servings = ?, protein = "
    "?, leucine = ?, exchanges = ?, isoleucine = ?, valine = ? WHERE ID = ?";

// Whether the file's entries have isoleucine and valine columns; nothing when it cannot be read.
std::optional<bool> has_amino_acids(Connection& conn) {
    // There are three answers: callers must test for an empty optional, a failed read, before they
    // look at the bool.
    return schema::has_columns(conn, kAminoAcidsSchema);
}

// The day's first entry records the allowance in force; a day that has one keeps it.
constexpr const char* kRecordDay =
    "INSERT OR IGNORE INTO diary_days (day, rec_daily_leuc) VALUES (?, (SELECT rec_daily_leuc "
    "FROM options WHERE ID = 1))";

// Reads by position, so a change to the column order of any entry query must be made here too.
// Servings, protein, isoleucine and valine can stay unknown, while leucine and exchanges fall back
// to 0.
Entry read_entry(const Statement& stmt) {
    Entry e;
    e.id = stmt.column_text(0).toLongLong();
    e.day = stmt.column_text(1);
    e.time = stmt.column_text(2);
    e.meal = stmt.column_text(3);
    e.food = stmt.column_text(4);
    e.servings = store::column_number(stmt, 5);
    e.protein = store::column_number(stmt, 6);
    e.leucine = store::column_number(stmt, 7).value_or(0.0);
    e.exchanges = store::column_number(stmt, 8).value_or(0.0);
    // NULL means the entry belongs to no saved food; reading it as a number would give a food ID
    // of 0 instead.
    if (!stmt.column_is_null(9)) e.food_id = stmt.column_text(9).toLongLong();
    e.isoleucine = store::column_number(stmt, 10);
    e.valine = store::column_number(stmt, 11);
    return e;
}

// The allowance text as the options dialog stored it, read as a figure.
std::optional<double> allowance_value(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const auto value = number::parse(*text);
    // An allowance of 0 is kept as a real allowance; only absent, unreadable or negative text
    // counts as none.
    if (!value || *value < 0.0) return std::nullopt;
    return value;
}

// The insert of an entry, under `id` (NULL: a new ID).
WriteStep insert_entry(const Entry& e, Binding id) {
    using store::figure;
    // The order must match the placeholders of both inserts. A NULL id makes SQLite assign the
    // next one, and restore_entry passes the old one to get it back.
    std::vector<Binding> values =
        store::values(id, e.day, e.time, e.meal, e.food, figure(e.servings), figure(e.protein),
                      figure(e.leucine), figure(e.exchanges), store::id_binding(e.food_id));
    if (!e.has_amino_acids()) return {kInsertEntry, std::move(values)};
    values.push_back(figure(e.isoleucine));
    values.push_back(figure(e.valine));
    return {kInsertEntryAminoAcids, std::move(values)};
}

// The schema a write of these entries needs.
const schema::Feature& schema_for(std::initializer_list<const Entry*> entries) {
    // One entry with either figure is enough. An update passes both the old and the new entry,
    // because clearing a stored isoleucine still has to write to its column.
    for (const Entry* e : entries) {
        if (e->has_amino_acids()) return kAminoAcidsSchema;
    }
    return kDiarySchema;
}

// Whether the stored entry is the one a window read (or wrote), figure for figure.
bool same_entry(const Entry& stored, const Entry& e) {
    using store::as_stored;
    // Figures are compared exactly, with no tolerance. Two unknown figures are equal, but an
    // unknown one differs from 0, so a protein changed from empty to 0 counts as a different
    // entry.
    return stored.id == e.id && stored.day == as_stored(e.day) &&
           stored.time == as_stored(e.time) && stored.meal == as_stored(e.meal) &&
           stored.food == as_stored(e.food) && stored.servings == e.servings &&
           stored.protein == e.protein && stored.leucine == e.leucine &&
           stored.exchanges == e.exchanges && stored.food_id == e.food_id &&
           stored.isoleucine == e.isoleucine && stored.valine == e.valine;
}

// Chooses the query by the columns the file has now, not by the entry at hand, so stored amino
// acids are read back and compared even when the caller's entry has none.
std::optional<QByteArray> entry_by_id(Connection& conn) {
    const std::optional<bool> acids = has_amino_acids(conn);
    if (!acids) return std::nullopt;
    return QByteArray(*acids ? kEntryByIdAminoAcids : kEntryById);
}

// Initialised after kDiarySchema because that constant stands earlier in the same source file;
// keep that order.
const store::Table<Entry> kEntries{kDiarySchema, "diary_",   kEntryById,
                                   read_entry,   same_entry, entry_by_id};
// The same for a write that stores isoleucine or valine, which adds their columns first.
const store::Table<Entry> kEntriesAminoAcids{kAminoAcidsSchema, "diary_",   kEntryById,
                                             read_entry,        same_entry, entry_by_id};

const store::Table<Entry>& table_for(std::initializer_list<const Entry*> entries) {
    // Compares addresses, not contents, to turn the schema choice into the matching table.
    return &schema_for(entries) == &kAminoAcidsSchema ? kEntriesAminoAcids : kEntries;
}

// A figure as the user typed it: nothing for empty text when that is allowed, otherwise a
// finite number of 0 or more.
struct Figure {
    // False means the text is refused. True without a value means it was empty and allowed to be,
    // so callers that do not allow empty text may dereference the value once ok is true.
    bool ok = true;
    std::optional<double> value;
};
Figure read_figure(const QString& text, bool may_be_empty) {
    if (text.trimmed().isEmpty()) return {may_be_empty, std::nullopt};
    const auto value = number::parse(text);
    // Minus zero passes this test, as -0.0 is not less than 0.0; the next line turns it into plain
    // 0.
    if (!value || *value < 0.0) return {false, std::nullopt};
    return {true, *value == 0.0 ? 0.0 : *value};  // no "-0" in the diary
}

}  // namespace

// Gives year-month-day text, whose alphabetical order is date order; the BETWEEN in read_totals
// and the comparison with today depend on that.
QString day_text(QDate day) { return day.toString(Qt::ISODate); }
QString time_text(QTime time) { return time.toString(QStringLiteral("HH:mm")); }

QString meal_for_time(QTime time) {
    // Each range includes its start and excludes its end, in minutes since midnight: 10:30 is 630,
    // so it is Brunch and no longer Breakfast. Times outside the ranges, such as 15:00 or 23:00,
    // are Snack.
    const int minutes = time.hour() * 60 + time.minute();
    if (minutes >= 4 * 60 && minutes < 10 * 60 + 30) return QStringLiteral("Breakfast");
    if (minutes >= 10 * 60 + 30 && minutes < 11 * 60 + 30) return QStringLiteral("Brunch");
    if (minutes >= 11 * 60 + 30 && minutes < 14 * 60 + 30) return QStringLiteral("Lunch");
    if (minutes >= 17 * 60 && minutes < 21 * 60) return QStringLiteral("Dinner");
    return QStringLiteral("Snack");
}

namespace {

DayRead read_day_from_file(const QString& day, const QString& today) {
    DayRead read;
    // A failed open leaves its reason in the message, and the day comes back without entries.
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;

    const std::optional<bool> acids = has_amino_acids(*conn);
    if (!acids) {
        read.message = brevanto::error_message(conn->error_text());
        return read;
    }
    const store::Rows entries = store::each_row(
        *conn, *acids ? kDayQueryAminoAcids : kDayQuery, {day},
        [&](const Statement& row) { read.entries.push_back(read_entry(row)); }, kEntries.prefix);
    if (entries.failed()) {
        read.message = entries.message;
        return read;
    }
    // An end that is neither a failure nor Done skips the recorded allowance and goes on to the
    // one in force.
    if (entries.end == store::Rows::End::Done) {
        bool recorded = false;
        const store::Rows days = store::each_row(
            *conn, "SELECT rec_daily_leuc FROM diary_days WHERE day = ?", {day},
            [&](const Statement& row) {
                // Set even when the recorded value is NULL: a day begun without an allowance stays
                // without one and does not pick up an allowance set later.
                recorded = true;
                if (!row.column_is_null(0)) read.allowance = allowance_value(row.column_text(0));
            },
            kEntries.prefix);
        if (days.failed()) read.message = days.message;
        // A failed read must stop here, since the code below assigns the message again and would
        // lose the error.
        if (recorded || days.failed()) return read;
    }
    // A day not begun yet will record the allowance in force; a past day without entries had
    // none recorded.
    if (day >= today) {
        const db_routines::DailyLeuc daily = db_routines::read_daily_leuc(*conn);
        read.message = daily.message;
        read.allowance = allowance_value(daily.value);
    }
    return read;
}

}  // namespace

DayRead read_day(const QString& day, const QString& today) {
    // Created before the database is opened and settled after read_day_from_file has returned and
    // dropped its connection, so it spans the whole read.
    const data_identity::Reading reading;
    DayRead read = read_day_from_file(day, today);
    read.file = reading.settle();
    return read;
}

RangeRead read_totals(const QString& first, const QString& last) {
    RangeRead read;
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;
    return read_totals(*conn, first, last);
}

// Gives one DayTotal for each day that has entries, in date order, with both end days included.
// Days without entries are absent, so callers must not index the result by date.
RangeRead read_totals(Connection& conn, const QString& first, const QString& last) {
    RangeRead read;
    const std::optional<bool> acids = has_amino_acids(conn);
    if (!acids) {
        read.message = brevanto::error_message(conn.error_text());
        return read;
    }
    // total() gives 0 where sum() would give NULL for a day whose figures are all unknown. count()
    // of a column skips NULLs, which lets a caller tell 2 of 3 entries from all 3. The left join
    // keeps days that have no diary_days row, and cannot double any entry because day is that
    // table's primary key.
    const store::Rows rows = store::each_row(
        conn,
        *acids ? "SELECT e.day, total(e.leucine), total(e.protein), total(e.exchanges), count(*), "
                 "d.rec_daily_leuc, total(e.isoleucine), count(e.isoleucine), total(e.valine), "
                 "count(e.valine) FROM diary_entries e LEFT JOIN diary_days d ON d.day = e.day "
                 "WHERE e.day BETWEEN ? AND ? GROUP BY e.day ORDER BY e.day"
               : "SELECT e.day, total(e.leucine), total(e.protein), total(e.exchanges), count(*), "
                 "d.rec_daily_leuc, 0, 0, 0, 0 FROM diary_entries e LEFT JOIN diary_days d ON "
                 "d.day = e.day WHERE e.day BETWEEN ? AND ? GROUP BY e.day ORDER BY e.day",
        {first, last},
        [&](const Statement& row) {
            DayTotal t;
            t.day = row.column_text(0);
            t.leucine = row.column_double(1);
            t.protein = row.column_double(2);
            t.exchanges = row.column_double(3);
            t.entries = row.column_text(4).toInt();
            if (!row.column_is_null(5)) t.allowance = allowance_value(row.column_text(5));
            t.isoleucine = row.column_double(6);
            t.isoleucine_entries = row.column_text(7).toInt();
            t.valine = row.column_double(8);
            t.valine_entries = row.column_text(9).toInt();
            read.days.push_back(t);
        },
        kEntries.prefix);
    // Copied whatever the outcome; after a failure, days may already hold the rows read before it,
    // so check the message first.
    read.message = rows.message;
    return read;
}

// Lists logged names first, newest first, then saved foods not yet logged. With Rice logged and
// Rice and Apple saved, the result is Rice with the saved food's figures, then Apple.
SuggestionsRead read_suggestions() {
    SuggestionsRead read;
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;
    QSet<QString> seen;

    const std::optional<bool> acids = has_amino_acids(*conn);
    if (!acids) {
        read.message = brevanto::error_message(conn->error_text());
        return read;
    }
    // Each name's last entry, most recent first.
    std::vector<Suggestion> logged;
    // The highest ID for a name is the entry added last, which need not be the one with the latest
    // day or time.
    const store::Rows entries = store::each_row(
        *conn,
        *acids ? "SELECT food_nm, meal, servings, leucine, protein, exchanges, food_id, "
                 "isoleucine, valine FROM diary_entries WHERE ID IN (SELECT max(ID) FROM "
                 "diary_entries GROUP BY food_nm) ORDER BY ID DESC"
               : "SELECT food_nm, meal, servings, leucine, protein, exchanges, food_id, NULL, "
                 "NULL FROM diary_entries WHERE ID IN (SELECT max(ID) FROM diary_entries GROUP "
                 "BY food_nm) ORDER BY ID DESC",
        {},
        [&](const Statement& row) {
            const auto text_of = [&](int column) {
                // An unknown figure becomes empty text, not 0, so it still reads as unknown.
                const auto value = store::column_number(row, column);
                return value ? number::text(*value) : QString();
            };
            Suggestion s{row.column_text(0), row.column_text(1), text_of(2), text_of(3), text_of(4),
                         text_of(5),         std::nullopt,       text_of(7), text_of(8)};
            seen.insert(s.food);
            logged.push_back(s);
        },
        kEntries.prefix);
    // Failing here gives no suggestions at all, whereas a failure reading the saved foods below
    // still returns the logged ones along with its message.
    if (entries.failed()) {
        read.message = entries.message;
        return read;
    }

    // Saved foods, most recently saved first; a name saved more than once offers its latest.
    std::vector<Suggestion> saved;
    {
        QSet<QString> saved_names;
        const store::Rows foods = store::each_row(
            *conn,
            "SELECT ID, food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc "
            "FROM foods ORDER BY ID DESC",
            {}, [&](const Statement& row) {
                const QString name = row.column_text(1);
                // Rows arrive newest first, so the first row with a name is its latest save and
                // later ones are dropped. The return only skips this row.
                if (name.isEmpty() || saved_names.contains(name)) return;
                saved_names.insert(name);
                Suggestion s;
                s.food = name;
                s.meal = row.column_text(2);
                s.food_id = row.column_text(0).toLongLong();
                const auto servings = number::parse(row.column_text(3));
                const auto protein = number::parse(row.column_text(5));
                // Unreadable servings are offered as empty text and also leave the protein empty,
                // as it is their product: 2 servings of 1.5 g give 3.
                s.servings = servings ? number::text(*servings) : QString();
                s.leucine = row.column_text(4);
                // The protein eaten in this food: its servings times the label's
                // protein per serving.
                s.protein = servings && protein ? number::text(*servings * *protein) : QString();
                s.exchanges = row.column_text(6);
                saved.push_back(s);
            });
        if (foods.failed()) read.message = foods.message;
        // A logged name that is a saved food offers the saved food's figures.
        for (Suggestion& s : logged) {
            // The set lookup spares names that were never saved a walk through the whole list.
            if (!saved_names.contains(s.food)) continue;
            for (const Suggestion& f : saved) {
                if (f.food == s.food) {
                    // Replaces the whole suggestion, meal and food_id included, but leaves its
                    // place in the list, so recently logged names stay first.
                    s = f;
                    break;
                }
            }
        }
    }
    read.suggestions = std::move(logged);
    // Saved suggestions are moved out here, so this must come after the loop above, which copies
    // from them.
    for (Suggestion& s : saved) {
        if (!seen.contains(s.food)) read.suggestions.push_back(std::move(s));
    }
    return read;
}

// Checks the fields in a fixed order and reports the first that fails. The typed figures are per
// portion and are multiplied by it: portion 1.5, servings 2, leucine 60 and empty exchanges store
// servings 3, leucine 90 and exchanges 3.
EntryCheck make_entry(const LogInput& in) {
    const QDate day = QDate::fromString(in.day, Qt::ISODate);
    if (!day.isValid()) return {std::nullopt, said(kBadDay)};
    // Accepts a one-digit hour such as 9:05; time_text below stores it as 09:05, which the
    // ordering by time needs.
    const QTime time = QTime::fromString(in.time.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid()) return {std::nullopt, said(kBadTime)};
    if (!kMeals.contains(in.meal)) return {std::nullopt, said(kBadMeal)};
    // Trimmed only for the test; the name is stored with its spaces as typed.
    if (in.food.trimmed().isEmpty()) return {std::nullopt, said(kNoFood)};

    const Figure portion = read_figure(in.portion, false);
    // read_figure lets 0 through, but a portion of 0 would wipe out every figure, so it is refused
    // here.
    if (!portion.ok || *portion.value <= 0.0) return {std::nullopt, said(kBadPortion)};
    const Figure servings = read_figure(in.servings, true);
    // Empty servings are allowed and count as 1 further down, but a typed 0 is refused.
    if (!servings.ok || (servings.value && *servings.value <= 0.0))
        return {std::nullopt, said(kBadServings)};
    const Figure leucine = read_figure(in.leucine, false);
    if (!leucine.ok) return {std::nullopt, said(kBadLeucine)};
    const Figure protein = read_figure(in.protein, true);
    if (!protein.ok) return {std::nullopt, said(kBadProtein)};
    const Figure exchanges = read_figure(in.exchanges, true);
    if (!exchanges.ok) return {std::nullopt, said(kBadExchanges)};
    const Figure isoleucine = read_figure(in.isoleucine, true);
    if (!isoleucine.ok) return {std::nullopt, said(kBadIsoleucine)};
    const Figure valine = read_figure(in.valine, true);
    if (!valine.ok) return {std::nullopt, said(kBadValine)};

    const double p = *portion.value;
    Entry e;
    e.day = day_text(day);
    e.time = time_text(time);
    e.meal = in.meal;
    e.food = in.food;
    e.servings = p * servings.value.value_or(1.0);
    e.leucine = p * *leucine.value;
    if (protein.value) e.protein = p * *protein.value;
    // The fallback divides leucine that is already multiplied by the portion, so it must not be
    // multiplied again: 45 mg times portion 2 is 90 mg, or 3 exchanges.
    e.exchanges = exchanges.value ? p * *exchanges.value : e.leucine / 30.0;
    e.food_id = in.food_id;
    if (isoleucine.value) e.isoleucine = p * *isoleucine.value;
    if (valine.value) e.valine = p * *valine.value;
    const auto finite_or_none = [](const std::optional<double>& v) {
        return !v || std::isfinite(*v);
    };
    // Figures that are finite by themselves can still overflow once multiplied: a portion of 1e200
    // and leucine of 1e200 give infinity.
    const bool finite = std::isfinite(*e.servings) && std::isfinite(e.leucine) &&
                        std::isfinite(e.exchanges) && finite_or_none(e.protein) &&
                        finite_or_none(e.isoleucine) && finite_or_none(e.valine);
    if (!finite) return {std::nullopt, said(kTooLarge)};
    return {e, {}};
}

Result log_entry(const LogInput& input, qint64* id) {
    const EntryCheck check = make_entry(input);
    // Nothing is written unless the whole input passes.
    if (!check.entry) return {Outcome::Rejected, check.message};
    const Entry& e = *check.entry;
    return store::write(schema_for({&e}), {{kRecordDay, {e.day}}, insert_entry(e, nullptr)}, id);
}

// Logs a batch under one day and time, taking the foods' figures as they are, without a portion.
// All foods are checked before the write, so one unreadable leucine figure rejects the whole
// batch.
Result log_foods(const std::vector<FoodCells>& foods, const QString& day, const QString& time) {
    if (foods.empty()) return {Outcome::Rejected, said(kNothingTicked)};
    if (!QDate::fromString(day, Qt::ISODate).isValid()) return {Outcome::Rejected, said(kBadDay)};
    // The text itself is stored, not a reformatted time as in make_entry, so it has to arrive in
    // the stored form.
    const QTime at = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!at.isValid()) return {Outcome::Rejected, said(kBadTime)};
    std::vector<Entry> entries;
    for (const FoodCells& f : foods) {
        const auto leucine = number::parse(f.leucine);
        if (!leucine || *leucine < 0.0) {
            return {Outcome::Rejected, said(kBadFoodLeucine).arg(f.name)};
        }
        Entry e;
        e.day = day;
        e.time = time;
        // A category that is not a meal falls back to the clock: at 12:15 the entry becomes Lunch.
        e.meal = kMeals.contains(f.category) ? f.category : meal_for_time(at);
        e.food = f.name;
        e.servings = number::parse(f.servings);
        e.leucine = *leucine;
        // The protein eaten: the food's servings times its protein per serving.
        const auto protein = number::parse(f.protein);
        // If either factor is unreadable the protein stays unknown, which is different from 0.
        if (e.servings && protein) e.protein = *e.servings * *protein;
        const auto exchanges = number::parse(f.exchanges);
        e.exchanges = exchanges ? *exchanges : e.leucine / 30.0;
        bool whole = false;
        // The flag turns false for text that is not a whole number, and the entry is then logged
        // without a food ID.
        const qint64 food_id = f.id.toLongLong(&whole);
        if (whole) e.food_id = food_id;
        entries.push_back(e);
    }
    // One day record serves the batch because its entries share the day.
    std::vector<WriteStep> steps{{kRecordDay, {day}}};
    for (const Entry& e : entries) steps.push_back(insert_entry(e, nullptr));
    // The plain schema is enough, as these entries never get isoleucine or valine.
    return store::write(kDiarySchema, steps);
}

QString shown(double figure) {
    const double rounded = std::round(figure * 100.0) / 100.0;
    // Too large to round this way: the figure as it is.
    if (!std::isfinite(rounded)) return number::shown(figure);
    // A tiny negative figure such as -0.001 rounds to minus zero; the comparison replaces it with
    // plain 0 so no minus sign shows.
    return number::shown(rounded == 0.0 ? 0.0 : rounded);
}

// The formatter is a plain function pointer, so a lambda passed here must not capture anything.
QString amino_acid_text(const QString& name, double sum, int known, int entries,
                        QString (*figure)(double)) {
    // Without this, a day where no entry gives the figure would show 0 mg, as if it were known.
    if (known <= 0) return {};
    // The names callers pass, in the language in force; %1 below is one of them.
    static const char* const kNames[] = {
        //: Amino acid, at the start of a day's total such as "Isoleucine 120 mg".
        QT_TRANSLATE_NOOP("diary", "Isoleucine"),
        //: Amino acid, at the start of a day's total such as "Valine 120 mg".
        QT_TRANSLATE_NOOP("diary", "Valine"),
    };
    // A name not in the list is shown just as it was passed.
    QString shown_name = name;
    for (const char* english : kNames) {
        if (name == QLatin1String(english)) {
            shown_name = QCoreApplication::translate("diary", english);
        }
    }
    if (known >= entries) {
        //: A day's total of an amino acid: %1 its name, %2 the figure.
        return QCoreApplication::translate("diary", "%1 %2 mg").arg(shown_name, figure(sum));
    }
    //: A day's total of an amino acid that only some entries give: %1 its name, %2 the figure,
    //: %3 how many entries give it, %4 how many entries the day has.
    return QCoreApplication::translate("diary", "%1 %2 mg in %3 of %4 entries")
        .arg(shown_name, figure(sum))
        .arg(known)
        .arg(entries);
}

QString shown(const QString& figure_text) {
    const std::optional<double> figure = number::parse(figure_text);
    // Text that is not a number is returned unchanged, not blanked.
    return figure ? shown(*figure) : figure_text;
}

// Uses number::text and not shown, whose rounding to two decimals would alter the figures when
// edited_entry reads them back. Unknown figures become empty text.
EntryTexts texts_of(const Entry& e) {
    const auto text = [](const std::optional<double>& v) {
        return v ? number::text(*v) : QString();
    };
    return {e.time,
            e.meal,
            e.food,
            text(e.servings),
            text(e.protein),
            number::text(e.leucine),
            number::text(e.exchanges),
            text(e.isoleucine),
            text(e.valine)};
}

EntryCheck edited_entry(const Entry& before, const EntryTexts& t) {
    // The texts hold the entry's totals, so a portion of 1 keeps them unscaled. Day and food_id
    // come from the old entry, and exchanges left empty are worked out again from leucine.
    EntryCheck check =
        make_entry({before.day, t.time, t.meal, t.food, QStringLiteral("1"), t.servings, t.leucine,
                    t.protein, t.exchanges, before.food_id, t.isoleucine, t.valine});
    if (!check.entry) return check;
    // make_entry does not set an ID, and the update finds its row by it.
    check.entry->id = before.id;
    // Servings left empty stay unknown rather than becoming 1.
    if (t.servings.trimmed().isEmpty()) check.entry->servings = std::nullopt;
    return check;
}

Result update_entry(const Entry& before, const Entry& e, const data_identity::Identity& seen) {
    using store::figure;
    // The order follows the SET clause of both update statements.
    std::vector<Binding> values =
        store::values(e.time, e.meal, e.food, figure(e.servings), figure(e.protein),
                      figure(e.leucine), figure(e.exchanges));
    // Where neither has isoleucine or valine, the stored entry has none either (the row check
    // compares them), so the columns are left as they are, or absent.
    const bool acids = before.has_amino_acids() || e.has_amino_acids();
    if (acids) {
        values.push_back(figure(e.isoleucine));
        values.push_back(figure(e.valine));
    }
    // Must be added last, after the optional amino acids, because the WHERE placeholder ends both
    // statements.
    values.push_back(e.id);
    return store::update(table_for({&before, &e}), seen, before, e,
                         {{acids ? kUpdateEntryAminoAcids : kUpdateEntry, std::move(values)}});
}

Result remove_entry(const Entry& e, const data_identity::Identity& seen) {
    // The plain table serves every entry here, since a delete names no amino acid columns and so
    // need not add them.
    return store::row_write(kEntries, seen, e.id, e,
                            {{"DELETE FROM diary_entries WHERE ID = ?", {e.id}}});
}

Result restore_entry(const Entry& e, const data_identity::Identity& seen) {
    // Passes nullopt where remove_entry passes the stored entry, as no row is expected under this
    // ID. The day record is written again in case it is gone; an existing one keeps its allowance.
    return store::row_write(table_for({&e}), seen, e.id, std::nullopt,
                            {{kRecordDay, {e.day}}, insert_entry(e, e.id)});
}

PanelFigures figures_from_calculation(const Calculation& calc) {
    PanelFigures f;
    if (calc.leucine.isEmpty()) {
        f.message = said(kNoCalculation);
        return f;
    }
    // Compared as text, so changing 2 to 2.0 after calculating also counts as a change and asks
    // for a new calculation.
    if (calc.servings != calc.calc_servings || calc.protein != calc.calc_protein) {
        f.message = languages::translated("save_food", kFoodChanged);
        return f;
    }
    f.ok = true;
    f.servings = calc.servings.trimmed();
    f.leucine = calc.leucine;
    f.exchanges = calc.exchanges;
    // The calculation multiplied the same two figures, so leucine = this protein x 60.
    f.protein = number::text(number::value(calc.servings) * number::value(calc.protein));
    return f;
}

// Only builds the steps; the caller runs them. No value means the check failed, an empty list
// means there is no diary to update. The update touches today's row alone, so earlier days keep
// their allowance, and if today has no row yet its first entry will record one.
std::optional<std::vector<WriteStep>> allowance_steps(Connection& conn, const QString& allowance,
                                                      const QString& today) {
    bool diary = false;
    // An UPDATE on a missing table would be an error, so the table is looked up first.
    const store::Rows rows = store::each_row(
        conn, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'diary_days'", {},
        [&](const Statement&) { diary = true; });
    if (rows.failed()) return std::nullopt;
    if (!diary) return std::vector<WriteStep>{};
    return std::vector<WriteStep>{
        {"UPDATE diary_days SET rec_daily_leuc = ? WHERE day = ?", {allowance, today}}};
}

}  // namespace diary
