#include "blood/blood.h"

#include "app/dates.h"
#include "app/languages.h"

#include "calc/number.h"
#include "db/db_routines.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTime>

#include <charconv>
#include <cmath>
#include <functional>

namespace blood {

using brevanto::Binding;
using brevanto::Connection;
using brevanto::Statement;
using brevanto::WriteStep;

const schema::Feature kBloodSchema{
    kBloodVersion,
    {
        {"blood_samples",
         "CREATE TABLE IF NOT EXISTS blood_samples (ID INTEGER NOT NULL PRIMARY KEY "
         "AUTOINCREMENT, day TEXT NOT NULL, time TEXT NOT NULL, leucine REAL NOT NULL, isoleucine "
         "REAL NULL, valine REAL NULL, alloisoleucine REAL NULL, note TEXT NOT NULL)"},
        {"blood_samples_day_idx",
         "CREATE INDEX IF NOT EXISTS blood_samples_day_idx ON blood_samples(day, time)"},
        {"blood_settings",
         "CREATE TABLE IF NOT EXISTS blood_settings (ID INTEGER NOT NULL PRIMARY KEY, unit TEXT "
         "NULL, target_low REAL NULL, target_high REAL NULL)"},
    },
};

const char* const kRangeQuery =
    "SELECT ID, day, time, leucine, isoleucine, valine, alloisoleucine, note FROM blood_samples "
    "WHERE day BETWEEN ? AND ? ORDER BY day, time, ID";

namespace {

constexpr const char* kInsertSample =
    "INSERT INTO blood_samples (ID, day, time, leucine, isoleucine, valine, alloisoleucine, note) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kUpdateSample =
    "UPDATE blood_samples SET day = ?, time = ?, leucine = ?, isoleucine = ?, valine = ?, "
    "alloisoleucine = ?, note = ? WHERE ID = ?";
// The settings row is made by the first change of a setting; each change then sets its columns.
constexpr const char* kSettingsRow = "INSERT OR IGNORE INTO blood_settings (ID) VALUES (1)";

// How the unit is written in the settings row.
constexpr const char* kUnitKeys[] = {"umol/L", "mg/dL"};

Sample read_sample(const Statement& stmt) {
    Sample s;
    s.id = stmt.column_text(0).toLongLong();
    s.day = stmt.column_text(1);
    s.time = stmt.column_text(2);
    s.leucine = store::column_number(stmt, 3).value_or(0.0);
    s.isoleucine = store::column_number(stmt, 4);
    s.valine = store::column_number(stmt, 5);
    s.alloisoleucine = store::column_number(stmt, 6);
    s.note = stmt.column_text(7);
    return s;
}

std::vector<Binding> sample_values(const Sample& s, Binding id) {
    using store::figure;
    return store::values(id, s.day, s.time, s.leucine, figure(s.isoleucine), figure(s.valine),
                         figure(s.alloisoleucine), s.note);
}

// A level as typed: nothing for empty text when that is allowed, otherwise a finite number of
// 0 or more, in µmol/L.
struct Level {
    bool ok = true;
    std::optional<double> umol;
};
Level read_level(const QString& text, Acid acid, Unit unit, bool may_be_empty) {
    if (text.trimmed().isEmpty()) return {may_be_empty, std::nullopt};
    const auto value = number::parse(text);
    if (!value || *value < 0.0) return {false, std::nullopt};
    if (*value == 0.0) return {true, 0.0};  // no "-0"
    return {true, to_umol(*value, acid, unit)};
}

bool finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }

// A message blood levels keep as an English constant, in the language in force.
QString said(const QString& english) { return languages::translated("blood", english); }

// An amino acid's name as it reads inside a sentence, in the language in force: a translator
// may need it to differ from the name that heads a column by more than its first letter.
QString name_in_sentence(Acid acid) {
    // In the order of Acid.
    static const char* const kNames[] = {
        //: Amino acid, mid-sentence ("The leucine level must be ...").
        QT_TRANSLATE_NOOP("blood", "leucine"),
        //: Amino acid, mid-sentence ("The isoleucine level must be ...").
        QT_TRANSLATE_NOOP("blood", "isoleucine"),
        //: Amino acid, mid-sentence ("The valine level must be ...").
        QT_TRANSLATE_NOOP("blood", "valine"),
        //: Amino acid, mid-sentence ("The alloisoleucine level must be ...").
        QT_TRANSLATE_NOOP("blood", "alloisoleucine")};
    return QCoreApplication::translate("blood", kNames[int(acid)]);
}

QString other_message(Acid acid) { return said(kBadOther).arg(name_in_sentence(acid)); }

// A day as the list shows it (the locale's short form) or as files and fields write it (ISO).
std::optional<QString> checked_day(const QString& text) {
    QDate day = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!day.isValid()) day = QLocale().toDate(text.trimmed(), dates::short_format());
    if (!day.isValid()) return std::nullopt;
    return day.toString(Qt::ISODate);
}
std::optional<QString> checked_time(const QString& text) {
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid()) return std::nullopt;
    return time.toString(QStringLiteral("HH:mm"));
}

// The level of an acid other than leucine (alloisoleucine for leucine), in a sample or in a
// sample being made.
template <class S>
auto& slot(S& s, Acid acid) {
    // In the order of Acid, after leucine.
    static constexpr std::optional<double> Sample::*kSlots[] = {
        &Sample::isoleucine, &Sample::valine, &Sample::alloisoleucine};
    const int i = int(acid) - 1;
    return s.*kSlots[i >= 0 && i < 3 ? i : 2];
}

// Whether the stored sample is the one a window read (or wrote), level for level.
bool same_sample(const Sample& stored, const Sample& s) {
    using store::as_stored;
    return stored.id == s.id && stored.day == as_stored(s.day) &&
           stored.time == as_stored(s.time) && stored.leucine == s.leucine &&
           stored.isoleucine == s.isoleucine && stored.valine == s.valine &&
           stored.alloisoleucine == s.alloisoleucine && stored.note == as_stored(s.note);
}

const store::Table<Sample> kSamples{
    kBloodSchema, "blood_",
    "SELECT ID, day, time, leucine, isoleucine, valine, alloisoleucine, note FROM blood_samples "
    "WHERE ID = ?",
    read_sample, same_sample};

SamplesRead read_query(Connection& conn, const char* sql, std::initializer_list<Binding> values) {
    SamplesRead read;
    read.message = store::each_row(
                       conn, sql, values,
                       [&](const Statement& row) { read.samples.push_back(read_sample(row)); },
                       kSamples.prefix)
                       .message;
    return read;
}

SamplesRead read_query(const char* sql, std::initializer_list<Binding> values) {
    const data_identity::Reading reading;
    SamplesRead read;
    auto conn = db_routines::open_db(read.message);
    if (conn) read = read_query(*conn, sql, values);
    read.file = reading.settle();
    return read;
}

}  // namespace

QString acid_name(Acid acid) {
    // In the order of Acid.
    static const char* const kNames[] = {//: Amino acid, as a caption or column heading.
                                         QT_TRANSLATE_NOOP("blood", "Leucine"),
                                         //: Amino acid, as a caption or column heading.
                                         QT_TRANSLATE_NOOP("blood", "Isoleucine"),
                                         //: Amino acid, as a caption or column heading.
                                         QT_TRANSLATE_NOOP("blood", "Valine"),
                                         //: Amino acid, as a caption or column heading.
                                         QT_TRANSLATE_NOOP("blood", "Alloisoleucine")};
    return QCoreApplication::translate("blood", kNames[int(acid)]);
}

QString unit_text(Unit unit) {
    return unit == Unit::MicromolPerLitre ? QStringLiteral("µmol/L") : QStringLiteral("mg/dL");
}

double molar_mass(Acid acid) { return acid == Acid::Valine ? 117.15 : 131.17; }

double to_umol(double value, Acid acid, Unit unit) {
    if (unit == Unit::MicromolPerLitre) return value;
    return value * 10000.0 / molar_mass(acid);
}

double from_umol(double umol, Acid acid, Unit unit) {
    if (unit == Unit::MicromolPerLitre) return umol;
    return umol * molar_mass(acid) / 10000.0;
}

QString level_text(double umol, Acid acid, Unit unit) {
    const double value = from_umol(umol, acid, unit);
    if (!std::isfinite(value)) return number::shown(value);
    // Decimal rounding of the binary value, then the shortest text of what it rounds to.
    char buffer[400];
    const int decimals = unit == Unit::MicromolPerLitre ? 2 : 3;
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return number::shown(value);
    const auto rounded = number::parse(QString::fromLatin1(buffer, int(end - buffer)));
    const double shown = rounded.value_or(value);
    return number::shown(shown == 0.0 ? 0.0 : shown);
}

std::optional<double> level(const Sample& sample, Acid acid) {
    if (acid == Acid::Leucine) return sample.leucine;
    return slot(sample, acid);
}

SamplesRead read_samples(const QString& first, const QString& last) {
    return read_query(kRangeQuery, {first, last});
}

SamplesRead read_samples(Connection& conn, const QString& first, const QString& last) {
    return read_query(conn, kRangeQuery, {first, last});
}

SamplesRead read_all_samples() {
    return read_query(
        "SELECT ID, day, time, leucine, isoleucine, valine, alloisoleucine, note FROM "
        "blood_samples ORDER BY day, time, ID",
        {});
}

SettingsRead read_settings() {
    SettingsRead read;
    auto conn = db_routines::open_db(read.message);
    if (!conn) return read;
    return read_settings(*conn);
}

SettingsRead read_settings(Connection& conn) {
    SettingsRead read;
    read.message =
        store::each_row(
            conn, "SELECT unit, target_low, target_high FROM blood_settings WHERE ID = 1", {},
            [&](const Statement& row) {
                if (row.column_text(0) == QLatin1String(kUnitKeys[1])) {
                    read.unit = Unit::MilligramPerDecilitre;
                }
                read.target.low = store::column_number(row, 1);
                read.target.high = store::column_number(row, 2);
            },
            kSamples.prefix)
            .message;
    return read;
}

TargetRead read_target() {
    const SettingsRead read = read_settings();
    return {read.target, read.message};
}

Standing standing(double leucine_umol, const Target& target) {
    if (!target.low && !target.high) return Standing::NoTarget;
    if (target.low && leucine_umol < *target.low) return Standing::Below;
    if (target.high && leucine_umol > *target.high) return Standing::Above;
    return Standing::Within;
}

QString standing_text(Standing s) {
    // In the order of Standing.
    static const char* const kTexts[] = {
        "",
        //: A blood sample's leucine against the target range from the clinic's letter.
        QT_TRANSLATE_NOOP("blood", "below the target range"),
        //: A blood sample's leucine against the target range from the clinic's letter.
        QT_TRANSLATE_NOOP("blood", "within the target range"),
        //: A blood sample's leucine against the target range from the clinic's letter.
        QT_TRANSLATE_NOOP("blood", "above the target range")};
    return s == Standing::NoTarget ? QString()
                                   : QCoreApplication::translate("blood", kTexts[int(s)]);
}

SampleCheck make_sample(const SampleInput& in) {
    const auto day = checked_day(in.day);
    if (!day) return {std::nullopt, said(kBadDay)};
    const auto time = checked_time(in.time);
    if (!time) return {std::nullopt, said(kBadTime)};
    Sample s;
    s.day = *day;
    s.time = *time;
    const Level leucine = read_level(in.leucine, Acid::Leucine, in.unit, false);
    if (!leucine.ok) return {std::nullopt, said(kBadLeucine)};
    s.leucine = *leucine.umol;
    const QString* texts[] = {&in.isoleucine, &in.valine, &in.alloisoleucine};
    for (int i = 0; i < 3; ++i) {
        const Acid acid = kAcids[i + 1];
        const Level other = read_level(*texts[i], acid, in.unit, true);
        if (!other.ok) return {std::nullopt, other_message(acid)};
        slot(s, acid) = other.umol;
    }
    s.note = in.note;
    if (!std::isfinite(s.leucine) || !finite(s.isoleucine) || !finite(s.valine) ||
        !finite(s.alloisoleucine)) {
        return {std::nullopt, said(kTooLarge)};
    }
    return {s, {}};
}

Result add_sample(const SampleInput& input, qint64* id) {
    const SampleCheck check = make_sample(input);
    if (!check.sample) return {Outcome::Rejected, check.message};
    return store::write(kBloodSchema, {{kInsertSample, sample_values(*check.sample, nullptr)}}, id);
}

QString field_text(const Sample& s, Field field, Unit unit) {
    switch (field) {
        case Field::Day: {
            const QDate day = QDate::fromString(s.day, Qt::ISODate);
            return day.isValid() ? dates::short_text(day) : s.day;
        }
        case Field::Time:
            return s.time;
        case Field::Note:
            return s.note;
        default:
            break;
    }
    const Acid acid = kAcids[int(field) - int(Field::Leucine)];
    const auto value = level(s, acid);
    return value ? level_text(*value, acid, unit) : QString();
}

SampleCheck edited_sample(const Sample& before, Field field, const QString& text, Unit unit) {
    Sample s = before;
    switch (field) {
        case Field::Day: {
            const auto day = checked_day(text);
            if (!day) return {std::nullopt, said(kBadDay)};
            s.day = *day;
            break;
        }
        case Field::Time: {
            const auto time = checked_time(text);
            if (!time) return {std::nullopt, said(kBadTime)};
            s.time = *time;
            break;
        }
        case Field::Note:
            s.note = text;
            break;
        case Field::Leucine: {
            const Level l = read_level(text, Acid::Leucine, unit, false);
            if (!l.ok) return {std::nullopt, said(kBadLeucine)};
            s.leucine = *l.umol;
            break;
        }
        default: {
            const Acid acid = kAcids[int(field) - int(Field::Leucine)];
            const Level l = read_level(text, acid, unit, true);
            if (!l.ok) return {std::nullopt, other_message(acid)};
            slot(s, acid) = l.umol;
            break;
        }
    }
    if (!std::isfinite(s.leucine) || !finite(s.isoleucine) || !finite(s.valine) ||
        !finite(s.alloisoleucine)) {
        return {std::nullopt, said(kTooLarge)};
    }
    return {s, {}};
}

Result update_sample(const Sample& before, const Sample& s, const data_identity::Identity& seen) {
    using store::figure;
    return store::update(
        kSamples, seen, before, s,
        {{kUpdateSample, store::values(s.day, s.time, s.leucine, figure(s.isoleucine),
                                       figure(s.valine), figure(s.alloisoleucine), s.note, s.id)}});
}

Result remove_sample(const Sample& s, const data_identity::Identity& seen) {
    return store::row_write(kSamples, seen, s.id, s,
                            {{"DELETE FROM blood_samples WHERE ID = ?", {s.id}}});
}

Result restore_sample(const Sample& s, const data_identity::Identity& seen) {
    return store::row_write(kSamples, seen, s.id, std::nullopt,
                            {{kInsertSample, sample_values(s, s.id)}});
}

Result save_unit(Unit unit) {
    const QString key = QString::fromLatin1(kUnitKeys[unit == Unit::MicromolPerLitre ? 0 : 1]);
    return store::write(kBloodSchema, {{kSettingsRow, {}},
                                       {"UPDATE blood_settings SET unit = ? WHERE ID = 1", {key}}});
}

Result save_target(const QString& low, const QString& high, Unit unit) {
    const Level l = read_level(low, Acid::Leucine, unit, true);
    const Level h = read_level(high, Acid::Leucine, unit, true);
    if (!l.ok || !h.ok) return {Outcome::Rejected, said(kBadTarget)};
    if (!finite(l.umol) || !finite(h.umol)) return {Outcome::Rejected, said(kTooLarge)};
    if (l.umol && h.umol && *l.umol > *h.umol) return {Outcome::Rejected, said(kTargetReversed)};
    return store::write(kBloodSchema,
                        {{kSettingsRow, {}},
                         {"UPDATE blood_settings SET target_low = ?, target_high = ? WHERE ID = 1",
                          store::values(store::figure(l.umol), store::figure(h.umol))}});
}

}  // namespace blood
