#include "diary/diary.h"

#include "calc/number.h"
#include "db/db_routines.h"
#include "dialogs/save_food.h"

#include <QSet>

#include <cmath>

namespace diary {

using brevanto::Binding;
using brevanto::Connection;
using brevanto::Statement;
using brevanto::WriteStep;

const schema::Feature kDiarySchema{
    kDiaryVersion,
    {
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
    },
};

const QStringList kMeals = {QStringLiteral("Dinner"),  QStringLiteral("Lunch"),
                            QStringLiteral("Brunch"),  QStringLiteral("Breakfast"),
                            QStringLiteral("Snack"),   QStringLiteral("Desert"),
                            QStringLiteral("Beverage")};

const char* const kDayQuery =
    "SELECT ID, day, time, meal, food_nm, servings, protein, leucine, exchanges, food_id "
    "FROM diary_entries WHERE day = ? ORDER BY time, ID";

namespace {

constexpr const char* kInsertEntry =
    "INSERT INTO diary_entries (ID, day, time, meal, food_nm, servings, protein, leucine, "
    "exchanges, food_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kUpdateEntry =
    "UPDATE diary_entries SET time = ?, meal = ?, food_nm = ?, servings = ?, protein = "
    "?, leucine = ?, exchanges = ? WHERE ID = ?";
// The day's first entry records the allowance in force; a day that has one keeps it.
constexpr const char* kRecordDay =
    "INSERT OR IGNORE INTO diary_days (day, rec_daily_leuc) VALUES (?, (SELECT rec_daily_leuc "
    "FROM options WHERE ID = 1))";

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
    if (!stmt.column_is_null(9)) e.food_id = stmt.column_text(9).toLongLong();
    return e;
}

// The allowance text as the options dialog stored it, read as a figure.
std::optional<double> allowance_value(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const auto value = number::parse(*text);
    if (!value || *value < 0.0) return std::nullopt;
    return value;
}

std::vector<Binding> entry_values(const Entry& e, Binding id) {
    using store::figure;
    return store::values(id, e.day, e.time, e.meal, e.food, figure(e.servings), figure(e.protein),
                         figure(e.leucine), figure(e.exchanges), store::id_binding(e.food_id));
}

// Whether the stored entry is the one a window read (or wrote), figure for figure.
bool same_entry(const Entry& stored, const Entry& e) {
    using store::as_stored;
    return stored.id == e.id && stored.day == as_stored(e.day) &&
           stored.time == as_stored(e.time) && stored.meal == as_stored(e.meal) &&
           stored.food == as_stored(e.food) && stored.servings == e.servings &&
           stored.protein == e.protein && stored.leucine == e.leucine &&
           stored.exchanges == e.exchanges && stored.food_id == e.food_id;
}

const store::Table<Entry> kEntries{
    kDiarySchema, "diary_",
    "SELECT ID, day, time, meal, food_nm, servings, protein, leucine, exchanges, food_id "
    "FROM diary_entries WHERE ID = ?",
    read_entry, same_entry};

// A figure as the user typed it: nothing for empty text when that is allowed, otherwise a
// finite number of 0 or more.
struct Figure {
    bool ok = true;
    std::optional<double> value;
};
Figure read_figure(const QString& text, bool may_be_empty) {
    if (text.trimmed().isEmpty()) return {may_be_empty, std::nullopt};
    const auto value = number::parse(text);
    if (!value || *value < 0.0) return {false, std::nullopt};
    return {true, *value == 0.0 ? 0.0 : *value};  // no "-0" in the diary
}

}  // namespace

QString day_text(QDate day) { return day.toString(Qt::ISODate); }
QString time_text(QTime time) { return time.toString(QStringLiteral("HH:mm")); }

QString meal_for_time(QTime time) {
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
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;

    const store::Rows entries = store::each_row(
        *conn, kDayQuery, {day},
        [&](const Statement& row) { read.entries.push_back(read_entry(row)); }, kEntries.prefix);
    if (entries.failed()) {
        read.message = entries.message;
        return read;
    }
    if (entries.end == store::Rows::End::Done) {
        bool recorded = false;
        const store::Rows days = store::each_row(
            *conn, "SELECT rec_daily_leuc FROM diary_days WHERE day = ?", {day},
            [&](const Statement& row) {
                recorded = true;
                if (!row.column_is_null(0)) read.allowance = allowance_value(row.column_text(0));
            },
            kEntries.prefix);
        if (days.failed()) read.message = days.message;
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

RangeRead read_totals(Connection& conn, const QString& first, const QString& last) {
    RangeRead read;
    const store::Rows rows = store::each_row(
        conn,
        "SELECT e.day, total(e.leucine), total(e.protein), total(e.exchanges), count(*), "
        "d.rec_daily_leuc FROM diary_entries e LEFT JOIN diary_days d ON d.day = e.day "
        "WHERE e.day BETWEEN ? AND ? GROUP BY e.day ORDER BY e.day",
        {first, last},
        [&](const Statement& row) {
            DayTotal t;
            t.day = row.column_text(0);
            t.leucine = row.column_double(1);
            t.protein = row.column_double(2);
            t.exchanges = row.column_double(3);
            t.entries = row.column_text(4).toInt();
            if (!row.column_is_null(5)) t.allowance = allowance_value(row.column_text(5));
            read.days.push_back(t);
        },
        kEntries.prefix);
    read.message = rows.message;
    return read;
}

SuggestionsRead read_suggestions() {
    SuggestionsRead read;
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;
    QSet<QString> seen;

    // Each name's last entry, most recent first.
    std::vector<Suggestion> logged;
    const store::Rows entries = store::each_row(
        *conn,
        "SELECT food_nm, meal, servings, leucine, protein, exchanges, food_id FROM diary_entries "
        "WHERE ID IN (SELECT max(ID) FROM diary_entries GROUP BY food_nm) ORDER BY ID DESC",
        {},
        [&](const Statement& row) {
            const auto text_of = [&](int column) {
                const auto value = store::column_number(row, column);
                return value ? number::text(*value) : QString();
            };
            Suggestion s{row.column_text(0), row.column_text(1), text_of(2),  text_of(3),
                         text_of(4),         text_of(5),         std::nullopt};
            seen.insert(s.food);
            logged.push_back(s);
        },
        kEntries.prefix);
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
                if (name.isEmpty() || saved_names.contains(name)) return;
                saved_names.insert(name);
                Suggestion s;
                s.food = name;
                s.meal = row.column_text(2);
                s.food_id = row.column_text(0).toLongLong();
                const auto servings = number::parse(row.column_text(3));
                const auto protein = number::parse(row.column_text(5));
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
            if (!saved_names.contains(s.food)) continue;
            for (const Suggestion& f : saved) {
                if (f.food == s.food) {
                    s = f;
                    break;
                }
            }
        }
    }
    read.suggestions = std::move(logged);
    for (Suggestion& s : saved) {
        if (!seen.contains(s.food)) read.suggestions.push_back(std::move(s));
    }
    return read;
}

EntryCheck make_entry(const LogInput& in) {
    const QDate day = QDate::fromString(in.day, Qt::ISODate);
    if (!day.isValid()) return {std::nullopt, kBadDay};
    const QTime time = QTime::fromString(in.time.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid()) return {std::nullopt, kBadTime};
    if (!kMeals.contains(in.meal)) return {std::nullopt, kBadMeal};
    if (in.food.trimmed().isEmpty()) return {std::nullopt, kNoFood};

    const Figure portion = read_figure(in.portion, false);
    if (!portion.ok || *portion.value <= 0.0) return {std::nullopt, kBadPortion};
    const Figure servings = read_figure(in.servings, true);
    if (!servings.ok || (servings.value && *servings.value <= 0.0))
        return {std::nullopt, kBadServings};
    const Figure leucine = read_figure(in.leucine, false);
    if (!leucine.ok) return {std::nullopt, kBadLeucine};
    const Figure protein = read_figure(in.protein, true);
    if (!protein.ok) return {std::nullopt, kBadProtein};
    const Figure exchanges = read_figure(in.exchanges, true);
    if (!exchanges.ok) return {std::nullopt, kBadExchanges};

    const double p = *portion.value;
    Entry e;
    e.day = day_text(day);
    e.time = time_text(time);
    e.meal = in.meal;
    e.food = in.food;
    e.servings = p * servings.value.value_or(1.0);
    e.leucine = p * *leucine.value;
    if (protein.value) e.protein = p * *protein.value;
    e.exchanges = exchanges.value ? p * *exchanges.value : e.leucine / 30.0;
    e.food_id = in.food_id;
    const bool finite = std::isfinite(*e.servings) && std::isfinite(e.leucine) &&
                        std::isfinite(e.exchanges) && (!e.protein || std::isfinite(*e.protein));
    if (!finite) return {std::nullopt, kTooLarge};
    return {e, {}};
}

Result log_entry(const LogInput& input, qint64* id) {
    const EntryCheck check = make_entry(input);
    if (!check.entry) return {Outcome::Rejected, check.message};
    const Entry& e = *check.entry;
    return store::write(kDiarySchema,
                        {{kRecordDay, {e.day}}, {kInsertEntry, entry_values(e, nullptr)}}, id);
}

Result log_foods(const std::vector<FoodCells>& foods, const QString& day, const QString& time) {
    if (foods.empty()) return {Outcome::Rejected, kNothingTicked};
    if (!QDate::fromString(day, Qt::ISODate).isValid()) return {Outcome::Rejected, kBadDay};
    const QTime at = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!at.isValid()) return {Outcome::Rejected, kBadTime};
    std::vector<Entry> entries;
    for (const FoodCells& f : foods) {
        const auto leucine = number::parse(f.leucine);
        if (!leucine || *leucine < 0.0) {
            return {Outcome::Rejected, kBadFoodLeucine.arg(f.name)};
        }
        Entry e;
        e.day = day;
        e.time = time;
        e.meal = kMeals.contains(f.category) ? f.category : meal_for_time(at);
        e.food = f.name;
        e.servings = number::parse(f.servings);
        e.leucine = *leucine;
        // The protein eaten: the food's servings times its protein per serving.
        const auto protein = number::parse(f.protein);
        if (e.servings && protein) e.protein = *e.servings * *protein;
        const auto exchanges = number::parse(f.exchanges);
        e.exchanges = exchanges ? *exchanges : e.leucine / 30.0;
        bool whole = false;
        const qint64 food_id = f.id.toLongLong(&whole);
        if (whole) e.food_id = food_id;
        entries.push_back(e);
    }
    std::vector<WriteStep> steps{{kRecordDay, {day}}};
    for (const Entry& e : entries) steps.push_back({kInsertEntry, entry_values(e, nullptr)});
    return store::write(kDiarySchema, steps);
}

QString shown(double figure) {
    const double rounded = std::round(figure * 100.0) / 100.0;
    // Too large to round this way: the figure as it is.
    if (!std::isfinite(rounded)) return number::text(figure);
    return number::text(rounded == 0.0 ? 0.0 : rounded);
}

QString shown(const QString& figure_text) {
    const std::optional<double> figure = number::parse(figure_text);
    return figure ? shown(*figure) : figure_text;
}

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
            number::text(e.exchanges)};
}

EntryCheck edited_entry(const Entry& before, const EntryTexts& t) {
    EntryCheck check = make_entry({before.day, t.time, t.meal, t.food, QStringLiteral("1"),
                                   t.servings, t.leucine, t.protein, t.exchanges, before.food_id});
    if (!check.entry) return check;
    check.entry->id = before.id;
    // Servings left empty stay unknown rather than becoming 1.
    if (t.servings.trimmed().isEmpty()) check.entry->servings = std::nullopt;
    return check;
}

Result update_entry(const Entry& before, const Entry& e, const data_identity::Identity& seen) {
    using store::figure;
    return store::update(
        kEntries, seen, before, e,
        {{kUpdateEntry, store::values(e.time, e.meal, e.food, figure(e.servings), figure(e.protein),
                                      figure(e.leucine), figure(e.exchanges), e.id)}});
}

Result remove_entry(const Entry& e, const data_identity::Identity& seen) {
    return store::row_write(kEntries, seen, e.id, e,
                            {{"DELETE FROM diary_entries WHERE ID = ?", {e.id}}});
}

Result restore_entry(const Entry& e, const data_identity::Identity& seen) {
    return store::row_write(kEntries, seen, e.id, std::nullopt,
                            {{kRecordDay, {e.day}}, {kInsertEntry, entry_values(e, e.id)}});
}

PanelFigures figures_from_calculation(const Calculation& calc) {
    PanelFigures f;
    if (calc.leucine.isEmpty()) {
        f.message = kNoCalculation;
        return f;
    }
    if (calc.servings != calc.calc_servings || calc.protein != calc.calc_protein) {
        f.message = kFoodChanged;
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

std::optional<std::vector<WriteStep>> allowance_steps(Connection& conn, const QString& allowance,
                                                      const QString& today) {
    bool diary = false;
    const store::Rows rows = store::each_row(
        conn, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'diary_days'", {},
        [&](const Statement&) { diary = true; });
    if (rows.failed()) return std::nullopt;
    if (!diary) return std::vector<WriteStep>{};
    return std::vector<WriteStep>{
        {"UPDATE diary_days SET rec_daily_leuc = ? WHERE day = ?", {allowance, today}}};
}

}  // namespace diary
