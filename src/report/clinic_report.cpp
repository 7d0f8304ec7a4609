#include "report/clinic_report.h"

#include "app/dates.h"
#include "app/languages.h"
#include "calc/number.h"
#include "db/db_routines.h"
#include "db/private_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace clinic_report {

namespace {

// Figures as a person reads them: one decimal, never "-0", with the user's decimal separator.
QString shown(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    return number::shown(rounded == 0.0 ? 0.0 : rounded);
}

// A blood level in `unit` as the report shows it.
QString level_shown(double umol, blood::Acid acid, blood::Unit unit) {
    return number::shown(blood::level_text(umol, acid, unit));
}

// Where a sample stands, in the words the blood table and the summary use.
QString standing_words(blood::Standing standing) {
    switch (standing) {
        case blood::Standing::Below:
            //: A blood sample's place against the target range: below it. A table cell.
            return QCoreApplication::translate("clinic_report", "below");
        case blood::Standing::Within:
            //: A blood sample's place against the target range: within it. A table cell.
            return QCoreApplication::translate("clinic_report", "within");
        case blood::Standing::Above:
            //: A blood sample's place against the target range: above it. A table cell.
            return QCoreApplication::translate("clinic_report", "above");
        case blood::Standing::NoTarget:
            break;
    }
    return {};
}

QString signed_shown(double value) {
    const QString text = shown(value);
    return value > 0.0 && text != QLatin1String("0") ? QLatin1Char('+') + text : text;
}

QDate date_of(const QString& day) { return QDate::fromString(day, Qt::ISODate); }

// The ends of the period: as asked, or reaching to what is recorded.
std::pair<QDate, QDate> period(const Range& range, const std::vector<diary::DayTotal>& totals,
                               const std::vector<blood::Sample>& samples, QDate today) {
    QDate earliest, latest;
    const auto see = [&](const QDate& d) {
        if (!d.isValid()) return;
        if (!earliest.isValid() || d < earliest) earliest = d;
        if (!latest.isValid() || d > latest) latest = d;
    };
    for (const diary::DayTotal& t : totals) see(date_of(t.day));
    for (const blood::Sample& s : samples) see(date_of(s.day));

    QDate last = range.to.value_or(latest.isValid() && latest > today ? latest : today);
    QDate first = range.from.value_or(earliest.isValid() && earliest < last ? earliest : last);
    if (last < first) last = first;  // only a start was given, after everything recorded
    return {first, last};
}

// A day's isoleucine or valine in the daily table: empty when no entry has it, and "120 (2 of
// 3)" when only some do, so a part is never read as the whole day's.
QString amino_acid_cell(double sum, int known, int entries) {
    if (known <= 0) return {};
    if (known >= entries) return shown(sum);
    //: A day's isoleucine or valine in mg (%1) from %2 of its %3 diary entries. A table cell.
    return QCoreApplication::translate("clinic_report", "%1 (%2 of %3)")
        .arg(shown(sum))
        .arg(known)
        .arg(entries);
}

// The logged days of the period, oldest first.
Table totals_table(QDate first, QDate last, const std::vector<diary::DayTotal>& totals) {
    Table table;
    //: A column heading of the report's table of daily totals.
    table.header = QStringList{QCoreApplication::translate("clinic_report", "Date"),
                               //: A column heading of the report's table of daily totals.
                               QCoreApplication::translate("clinic_report", "Leucine (mg)"),
                               //: A column heading of the report's table of daily totals.
                               QCoreApplication::translate("clinic_report", "Allowance (mg)"),
                               //: A column heading: leucine eaten less the day's allowance.
                               QCoreApplication::translate("clinic_report", "Difference (mg)"),
                               //: A column heading: whether the day went over its allowance.
                               QCoreApplication::translate("clinic_report", "Over")};
    table.empty_text = QCoreApplication::translate(
        "clinic_report", "Nothing was logged in the diary in this period.");
    std::vector<std::pair<QDate, const diary::DayTotal*>> logged;
    for (const diary::DayTotal& t : totals) {
        const QDate date = date_of(t.day);
        if (date.isValid() && date >= first && date <= last) logged.emplace_back(date, &t);
    }
    std::stable_sort(logged.begin(), logged.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Isoleucine and valine only when a day of the period has them: most diaries have none.
    const bool acids = std::any_of(logged.begin(), logged.end(), [](const auto& day) {
        return day.second->isoleucine_entries > 0 || day.second->valine_entries > 0;
    });
    if (acids) {
        table.header << QCoreApplication::translate("clinic_report", "Isoleucine (mg)")
                     << QCoreApplication::translate("clinic_report", "Valine (mg)");
    }
    for (const auto& [date, total] : logged) {
        const diary::DayTotal& t = *total;
        QStringList row{dates::short_text(date), shown(t.leucine)};
        if (t.allowance) {
            const bool over = t.leucine > *t.allowance;
            row << number::shown(*t.allowance)
                << signed_shown(t.leucine - *t.allowance)
                //: The "Over" column's cell of a day that went over its allowance.
                << (over ? QCoreApplication::translate("clinic_report", "over") : QString());
        } else {
            //: The "Allowance (mg)" column's cell of a day without an allowance.
            row << QCoreApplication::translate("clinic_report", "not set") << QString()
                << QString();
        }
        if (acids) {
            row << amino_acid_cell(t.isoleucine, t.isoleucine_entries, t.entries)
                << amino_acid_cell(t.valine, t.valine_entries, t.entries);
        }
        table.rows.push_back(row);
    }
    return table;
}

QString target_text(const blood::Target& target, blood::Unit unit) {
    const QString u = blood::unit_text(unit);
    const auto level = [&](double umol) { return level_shown(umol, blood::Acid::Leucine, unit); };
    QString range;
    if (target.low && target.high) {
        //: The target range's lower end (%1), upper end (%2) and unit (%3).
        range = QCoreApplication::translate("clinic_report", "%1 to %2 %3")
                    .arg(level(*target.low), level(*target.high), u);
    } else if (target.low) {
        //: A target range with a lower end only: %1 the level, %2 its unit.
        range = QCoreApplication::translate("clinic_report", "at least %1 %2")
                    .arg(level(*target.low), u);
    } else if (target.high) {
        //: A target range with an upper end only: %1 the level, %2 its unit.
        range = QCoreApplication::translate("clinic_report", "at most %1 %2")
                    .arg(level(*target.high), u);
    } else {
        //: Follows "Leucine target range:".
        range = QCoreApplication::translate("clinic_report", "not set");
    }
    //: %1 the range ("100 to 300 µmol/L", "at least ...", "not set").
    return QCoreApplication::translate("clinic_report", "Leucine target range: %1").arg(range);
}

QString blood_summary(const std::vector<blood::Sample>& samples, const blood::Target& target,
                      blood::Unit unit) {
    if (samples.empty()) {
        return QCoreApplication::translate("clinic_report", "No blood samples in this period.");
    }
    int counts[4] = {};
    double sum = 0.0;
    for (const blood::Sample& s : samples) {
        ++counts[int(blood::standing(s.leucine, target))];
        sum += s.leucine;
    }
    const int n = int(samples.size());
    QStringList parts;
    for (blood::Standing st :
         {blood::Standing::Below, blood::Standing::Within, blood::Standing::Above}) {
        const int count = counts[int(st)];
        if (count == 0) continue;
        switch (st) {
            case blood::Standing::Below:
                //: How many samples (%1) lie below the target range; part of "Samples: %1, %2 the
                //: target range".
                parts << QCoreApplication::translate("clinic_report", "%1 below").arg(count);
                break;
            case blood::Standing::Within:
                //: How many samples (%1) lie within the target range.
                parts << QCoreApplication::translate("clinic_report", "%1 within").arg(count);
                break;
            default:
                //: How many samples (%1) lie above the target range.
                parts << QCoreApplication::translate("clinic_report", "%1 above").arg(count);
                break;
        }
    }
    //: The number of blood samples in the period.
    const QString samples_text =
        parts.isEmpty()
            ? QCoreApplication::translate("clinic_report", "Samples: %1").arg(n)
            //: %1 the number of blood samples, %2 how many lie where ("1 below, 2 within").
            : QCoreApplication::translate("clinic_report", "Samples: %1, %2 the target range")
                  .arg(QString::number(n), parts.join(QStringLiteral(", ")));
    const double mean = sum / n;
    //: %1 the samples ("Samples: 3, ..."), %2 their mean leucine level, %3 its unit.
    return QCoreApplication::translate("clinic_report", "%1. Average leucine: %2 %3")
        .arg(samples_text, level_shown(mean, blood::Acid::Leucine, unit), blood::unit_text(unit));
}

Table blood_table(const std::vector<blood::Sample>& samples, const blood::Target& target,
                  blood::Unit unit) {
    Table table;
    const QString u = QStringLiteral(" (%1)").arg(blood::unit_text(unit));
    //: A column heading of the report's table of blood samples.
    table.header = QStringList{QCoreApplication::translate("clinic_report", "Date"),
                               //: A column heading of the report's table of blood samples.
                               QCoreApplication::translate("clinic_report", "Time")};
    for (blood::Acid acid : blood::kAcids) table.header << blood::acid_name(acid) + u;
    //: A column heading: where the sample stands against the target range.
    table.header << QCoreApplication::translate("clinic_report", "Target range")
                 //: A column heading: the note kept with a blood sample.
                 << QCoreApplication::translate("clinic_report", "Note");
    table.empty_text =
        QCoreApplication::translate("clinic_report", "No blood samples in this period.");
    for (const blood::Sample& s : samples) {
        const QDate day = date_of(s.day);
        QStringList row{day.isValid() ? dates::short_text(day) : s.day, s.time};
        for (blood::Acid acid : blood::kAcids) {
            const std::optional<double> umol = blood::level(s, acid);
            row << (umol ? level_shown(*umol, acid, unit) : QString());
        }
        row << standing_words(blood::standing(s.leucine, target)) << note_text(s.note);
        table.rows.push_back(row);
    }
    return table;
}

// The earliest valid day of `sql`'s one value, a min(day) of a table that may not exist yet.
QDate earliest_day(brevanto::Connection& conn, const char* sql) {
    brevanto::Statement stmt(conn, sql);
    if (!stmt.prepared() || stmt.step() != brevanto::Statement::Step::Row) return {};
    return date_of(stmt.column_text(0));
}

}  // namespace

QString note_text(const QString& note) {
    QString text = note;
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    }
    text = text.simplified();
    if (text.size() <= kNoteShown) return text;
    // Cut where a reader sees one character end and the next begin: never inside a pair of
    // surrogates, a letter with its accents or an emoji of several code points.
    text.truncate(kNoteShown + 32);  // a character of many code points ends well before this
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(kNoteShown);
    if (!characters.isAtBoundary()) characters.toPreviousBoundary();
    const qsizetype cut = std::max<qsizetype>(characters.position(), 0);
    return text.left(cut).trimmed() + QChar(0x2026);
}

Report make(const Range& range, const std::vector<diary::DayTotal>& totals,
            const std::vector<blood::Sample>& samples, const blood::SettingsRead& settings,
            std::optional<double> allowance, QDate today) {
    Report r;
    std::tie(r.first, r.last) = period(range, totals, samples, today);
    //: The report's title, on its first page and atop every later one.
    r.title = QCoreApplication::translate("clinic_report", "Clinic report");
    const qint64 count = r.first.daysTo(r.last) + 1;
    const QString count_text = QString::number(count);
    //: %1 the first day, %2 the last (written in full), %3 the number of days (1).
    r.period_text = count == 1
                        ? QCoreApplication::translate("clinic_report", "Period: %1 to %2 (%3 day)")
                              .arg(dates::long_text(r.first), dates::long_text(r.last), count_text)
                        //: %1 the first day, %2 the last, %3 the number of days.
                        : QCoreApplication::translate("clinic_report", "Period: %1 to %2 (%3 days)")
                              .arg(dates::long_text(r.first), dates::long_text(r.last), count_text);
    //: %1 the day the report was made, written in full.
    r.made_text = QCoreApplication::translate("clinic_report", "Made with Brevanto on %1")
                      .arg(dates::long_text(today));
    r.allowance_text =
        allowance
            //: The daily leucine allowance the clinic set, as it stands now; %1 milligrams.
            ? QCoreApplication::translate("clinic_report", "Daily leucine allowance now: %1 mg")
                  .arg(number::shown(*allowance))
            : QCoreApplication::translate("clinic_report", "Daily leucine allowance now: not set");

    r.chart = history::chart_span(r.first, r.last, totals, samples);
    r.chart_days = history::days_of(r.chart.first, r.chart.last, totals);
    r.summary = history::summarise(r.first, r.last, totals);
    r.summary_lines = QStringList{r.summary.logged_text, r.summary.average_text,
                                  r.summary.over_text, r.summary.deviation_text};
    r.totals = totals_table(r.first, r.last, totals);

    r.unit = settings.unit;
    r.target = settings.target;
    const QString first = diary::day_text(r.first), last = diary::day_text(r.last);
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(r.samples),
                 [&](const blood::Sample& s) { return s.day >= first && s.day <= last; });
    r.target_text = target_text(r.target, r.unit);
    r.blood_summary_text = blood_summary(r.samples, r.target, r.unit);
    r.blood = blood_table(r.samples, r.target, r.unit);
    return r;
}

Read read(const Range& range, QDate today) {
    // Open ends read everything: the period is then found from what is recorded.
    const QString first = range.from ? diary::day_text(*range.from) : QStringLiteral("0000-00-00");
    const QString last = range.to ? diary::day_text(*range.to) : QStringLiteral("9999-99-99");
    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return {std::nullopt, message};
    // One read transaction: the figures and the allowance are of one moment.
    const bool together = conn->exec("BEGIN");
    diary::RangeRead totals = diary::read_totals(*conn, first, last);
    blood::SamplesRead samples = blood::read_samples(*conn, first, last);
    const blood::SettingsRead settings = blood::read_settings(*conn);
    const db_routines::DailyLeuc daily = db_routines::read_daily_leuc(*conn);
    if (together) conn->exec("COMMIT");
    for (const QString& failure :
         {totals.message, samples.message, settings.message, daily.message}) {
        if (!failure.isEmpty()) return {std::nullopt, failure};
    }
    // The allowance as the Diary takes it: a number of 0 or more, else none set.
    std::optional<double> allowance = daily.value ? number::parse(*daily.value) : std::nullopt;
    if (allowance && *allowance < 0.0) allowance.reset();
    Read read;
    read.report = make(range, totals.days, samples.samples, settings, allowance, today);
    return read;
}

QDate default_from(QDate today) {
    const QDate months = today.addMonths(-3);
    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) return months;
    QDate earliest;
    for (const char* sql :
         {"SELECT min(day) FROM diary_entries", "SELECT min(day) FROM blood_samples"}) {
        const QDate day = earliest_day(*conn, sql);
        if (day.isValid() && (!earliest.isValid() || day < earliest)) earliest = day;
    }
    if (!earliest.isValid() || earliest <= months) return months;
    return std::min(earliest, today);
}

QString default_file_name(QDate today) {
    return QStringLiteral("brevanto-clinic-report-%1.pdf").arg(today.toString(Qt::ISODate));
}

QString refusal(const QString& target) {
    switch (db_routines::data_file_part(target)) {
        case db_routines::DataFilePart::DataFile:
            return in_force(kReportIsDataFile);
        case db_routines::DataFilePart::Journal:
            return in_force(kReportIsJournal);
        case db_routines::DataFilePart::None:
            break;
    }
    return {};
}

QString write(const QString& target, const QByteArray& pdf) {
    if (QString refused = refusal(target); !refused.isNull()) return refused;
    const QString why = private_files::write_file(target, pdf);
    return why.isNull() ? QString()
                        : in_force(kReportFailed).arg(QFileInfo(target).absoluteFilePath(), why);
}

QString in_force(const QString& english) { return languages::translated("clinic_report", english); }

QString written_message(const QString& target) {
    //: %1 the report's file, as a full path.
    return QCoreApplication::translate("clinic_report", "The clinic report was written to %1.")
        .arg(QFileInfo(target).absoluteFilePath());
}

}  // namespace clinic_report
