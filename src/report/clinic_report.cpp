#include "report/clinic_report.h"

#include "app/dates.h"
#include "calc/number.h"
#include "db/db_routines.h"
#include "db/private_files.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace clinic_report {

namespace {

// Figures as a person reads them: one decimal, never "-0".
QString shown(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    return number::text(rounded == 0.0 ? 0.0 : rounded);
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
    return QStringLiteral("%1 (%2 of %3)").arg(shown(sum)).arg(known).arg(entries);
}

// The logged days of the period, oldest first.
Table totals_table(QDate first, QDate last, const std::vector<diary::DayTotal>& totals) {
    Table table;
    table.header = QStringList{QStringLiteral("Date"), QStringLiteral("Leucine (mg)"),
                               QStringLiteral("Allowance (mg)"), QStringLiteral("Difference (mg)"),
                               QStringLiteral("Over")};
    table.empty_text = QStringLiteral("Nothing was logged in the diary in this period.");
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
    if (acids) table.header << QStringLiteral("Isoleucine (mg)") << QStringLiteral("Valine (mg)");
    for (const auto& [date, total] : logged) {
        const diary::DayTotal& t = *total;
        QStringList row{dates::short_text(date), shown(t.leucine)};
        if (t.allowance) {
            const bool over = t.leucine > *t.allowance;
            row << number::text(*t.allowance) << signed_shown(t.leucine - *t.allowance)
                << (over ? QStringLiteral("over") : QString());
        } else {
            row << QStringLiteral("not set") << QString() << QString();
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
    const auto level = [&](double umol) {
        return blood::level_text(umol, blood::Acid::Leucine, unit);
    };
    QString range;
    if (target.low && target.high) {
        range = QStringLiteral("%1 to %2 %3").arg(level(*target.low), level(*target.high), u);
    } else if (target.low) {
        range = QStringLiteral("at least %1 %2").arg(level(*target.low), u);
    } else if (target.high) {
        range = QStringLiteral("at most %1 %2").arg(level(*target.high), u);
    } else {
        range = QStringLiteral("not set");
    }
    return QStringLiteral("Leucine target range: ") + range;
}

QString blood_summary(const std::vector<blood::Sample>& samples, const blood::Target& target,
                      blood::Unit unit) {
    if (samples.empty()) return QStringLiteral("No blood samples in this period.");
    int counts[4] = {};
    double sum = 0.0;
    for (const blood::Sample& s : samples) {
        ++counts[int(blood::standing(s.leucine, target))];
        sum += s.leucine;
    }
    const int n = int(samples.size());
    QString text = QStringLiteral("Samples: %1").arg(n);
    QStringList parts;
    for (blood::Standing st :
         {blood::Standing::Below, blood::Standing::Within, blood::Standing::Above}) {
        if (counts[int(st)] == 0) continue;
        QString words = blood::standing_text(st);
        words.chop(QStringLiteral(" the target range").size());
        parts << QStringLiteral("%1 %2").arg(counts[int(st)]).arg(words);
    }
    if (!parts.isEmpty()) {
        text += QStringLiteral(", ") + parts.join(QStringLiteral(", ")) +
                QStringLiteral(" the target range");
    }
    const double mean = sum / n;
    text += QStringLiteral(". Average leucine: %1 %2")
                .arg(blood::level_text(mean, blood::Acid::Leucine, unit), blood::unit_text(unit));
    return text;
}

Table blood_table(const std::vector<blood::Sample>& samples, const blood::Target& target,
                  blood::Unit unit) {
    Table table;
    const QString u = QStringLiteral(" (%1)").arg(blood::unit_text(unit));
    table.header = QStringList{QStringLiteral("Date"), QStringLiteral("Time")};
    for (blood::Acid acid : blood::kAcids) table.header << blood::acid_name(acid) + u;
    table.header << QStringLiteral("Target range") << QStringLiteral("Note");
    table.empty_text = QStringLiteral("No blood samples in this period.");
    for (const blood::Sample& s : samples) {
        const QDate day = date_of(s.day);
        QStringList row{day.isValid() ? dates::short_text(day) : s.day, s.time};
        for (blood::Acid acid : blood::kAcids) {
            const std::optional<double> umol = blood::level(s, acid);
            row << (umol ? blood::level_text(*umol, acid, unit) : QString());
        }
        QString standing = blood::standing_text(blood::standing(s.leucine, target));
        standing.chop(standing.isEmpty() ? 0 : QStringLiteral(" the target range").size());
        row << standing << note_text(s.note);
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
    r.title = QStringLiteral("Clinic report");
    const qint64 count = r.first.daysTo(r.last) + 1;
    r.period_text = QStringLiteral("Period: %1 to %2 (%3 %4)")
                        .arg(dates::long_text(r.first), dates::long_text(r.last))
                        .arg(count)
                        .arg(count == 1 ? QStringLiteral("day") : QStringLiteral("days"));
    r.made_text = QStringLiteral("Made with Brevanto on %1").arg(dates::long_text(today));
    r.allowance_text = QStringLiteral("Daily leucine allowance now: %1")
                           .arg(allowance ? QStringLiteral("%1 mg").arg(number::text(*allowance))
                                          : QStringLiteral("not set"));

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
            return kReportIsDataFile;
        case db_routines::DataFilePart::Journal:
            return kReportIsJournal;
        case db_routines::DataFilePart::None:
            break;
    }
    return {};
}

QString write(const QString& target, const QByteArray& pdf) {
    if (QString refused = refusal(target); !refused.isNull()) return refused;
    const QString why = private_files::write_file(target, pdf);
    return why.isNull() ? QString() : kReportFailed.arg(QFileInfo(target).absoluteFilePath(), why);
}

QString written_message(const QString& target) {
    return QStringLiteral("The clinic report was written to %1.")
        .arg(QFileInfo(target).absoluteFilePath());
}

}  // namespace clinic_report
