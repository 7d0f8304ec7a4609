#include "history/history.h"

#include "app/dates.h"
#include "calc/number.h"
#include "db/db_routines.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace history {

namespace {

// Sums kept to a whole number of micrograms-worth, as the diary's day totals are: adding many
// doubles such as 0.1 would otherwise leave 0.30000000000000004.
double tidy(double value) {
    const double rounded = std::round(value * 1e6) / 1e6;
    return std::isfinite(rounded) ? rounded : value;
}

// Averages are read, not reused: one decimal is what a person compares.
QString shown(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    // -0.04 rounds to -0, which would read "-0".
    return number::text(rounded == 0.0 ? 0.0 : rounded);
}

}  // namespace

RangeData read_range(QDate first, QDate last) {
    RangeData data;
    auto conn = db_routines::open_db(data.message);
    if (!conn) return data;
    const QString from = diary::day_text(first), to = diary::day_text(last);
    // One read transaction: the file is locked and checked once, not for each read, and the
    // totals and the samples come from the same moment.
    const bool together = conn->exec("BEGIN");
    diary::RangeRead totals = diary::read_totals(*conn, from, to);
    const blood::SettingsRead settings = blood::read_settings(*conn);
    blood::SamplesRead samples = blood::read_samples(*conn, from, to);
    if (together) conn->exec("COMMIT");
    data.totals = std::move(totals.days);
    data.unit = settings.unit;
    data.target = settings.target;
    data.samples = std::move(samples.samples);
    // One message is enough when the file cannot be read at all.
    for (const QString& message : {totals.message, settings.message, samples.message}) {
        if (data.message.isEmpty()) data.message = message;
    }
    return data;
}

QDate first_of(QDate last, int days) { return last.addDays(-(std::max(days, 1) - 1)); }

namespace {

bool over_allowance(const diary::DayTotal& t) { return t.allowance && t.leucine > *t.allowance; }

// The days from `first` to `last`, both included; none when they are not a range.
int days_between(QDate first, QDate last) {
    if (!first.isValid() || !last.isValid() || last < first) return 0;
    return int(std::min<qint64>(first.daysTo(last) + 1, std::numeric_limits<int>::max()));
}

}  // namespace

bool Day::over() const { return total && over_allowance(*total); }

ChartSpan chart_span(QDate first, QDate last, const std::vector<diary::DayTotal>& totals,
                     const std::vector<blood::Sample>& samples) {
    ChartSpan span{first, last, true, {}, {}};
    QString note;  // on the day axis, when not the whole range
    if (days_between(first, last) > kMostChartDays) {
        span.whole = false;
        // The days with anything recorded in the range, in order, as day numbers.
        std::vector<qint64> recorded;
        const auto see = [&](const QString& day) {
            const QDate d = QDate::fromString(day, Qt::ISODate);
            if (d.isValid() && d >= first && d <= last) recorded.push_back(d.toJulianDay());
        };
        for (const diary::DayTotal& t : totals) see(t.day);
        for (const blood::Sample& s : samples) see(s.day);
        std::sort(recorded.begin(), recorded.end());
        recorded.erase(std::unique(recorded.begin(), recorded.end()), recorded.end());
        const auto from_to = [](QDate a, QDate b) {
            return QStringLiteral("%1 to %2").arg(dates::long_text(a), dates::long_text(b));
        };
        if (recorded.empty()) {
            span.first = first_of(last, kMostChartDays);
            span.text = QStringLiteral(
                            "Nothing is recorded in these days; the chart shows the "
                            "last %1 of them, %2.")
                            .arg(kMostChartDays)
                            .arg(from_to(span.first, span.last));
            note = QStringLiteral("nothing recorded");
        } else if (recorded.back() - recorded.front() < kMostChartDays) {
            span.first = QDate::fromJulianDay(recorded.front());
            span.last = QDate::fromJulianDay(recorded.back());
            span.text = QStringLiteral(
                            "The chart shows %1, from the first to the last day with "
                            "anything recorded.")
                            .arg(from_to(span.first, span.last));
            note = QStringLiteral("first to last day recorded");
        } else {
            // The stretch of at most kMostChartDays days that holds the most days recorded, the
            // latest of equals: a stray day years away (a year mistyped) leaves the diary's
            // own years drawn.
            size_t best_from = 0, best_to = 0, from = 0;
            for (size_t to = 0; to < recorded.size(); ++to) {
                while (recorded[to] - recorded[from] >= kMostChartDays) ++from;
                if (to - from >= best_to - best_from) {
                    best_from = from;
                    best_to = to;
                }
            }
            span.first = QDate::fromJulianDay(recorded[best_from]);
            span.last = QDate::fromJulianDay(recorded[best_to]);
            span.text = QStringLiteral(
                            "The chart shows %1, where most is recorded: the days "
                            "recorded lie too far apart to draw them all.")
                            .arg(from_to(span.first, span.last));
            note = QStringLiteral("where most is recorded");
        }
    }
    const int from = span.first.year(), to = span.last.year();
    span.title = from == to ? QStringLiteral("Day (%1)").arg(from)
                            : QStringLiteral("Day (%1–%2)").arg(from).arg(to);
    if (!note.isEmpty()) span.title += QStringLiteral(", ") + note;
    return span;
}

std::vector<Day> days_of(QDate first, QDate last, const std::vector<diary::DayTotal>& totals) {
    std::vector<Day> days;
    if (!first.isValid() || !last.isValid() || last < first) return days;
    days.reserve(size_t(first.daysTo(last) + 1));
    for (QDate d = first; d <= last; d = d.addDays(1)) days.push_back({d, std::nullopt});
    for (const diary::DayTotal& t : totals) {
        const QDate date = QDate::fromString(t.day, Qt::ISODate);
        if (!date.isValid() || date < first || date > last) continue;
        days[size_t(first.daysTo(date))].total = t;
    }
    return days;
}

namespace {

// What a range of `days` days adds up to, from the totals of its logged days.
Summary summary_of(int days, const std::vector<const diary::DayTotal*>& logged) {
    Summary s;
    s.days = days;
    double eaten = 0.0, eaten_with = 0.0, allowed = 0.0;
    for (const diary::DayTotal* t : logged) {
        ++s.logged;
        eaten += t->leucine;
        if (t->allowance) {
            ++s.with_allowance;
            eaten_with += t->leucine;
            allowed += *t->allowance;
        }
        if (over_allowance(*t)) ++s.over;
    }
    if (s.logged > 0) s.average = tidy(eaten) / s.logged;
    if (s.with_allowance > 0) {
        const double excess = tidy(eaten_with - allowed);
        s.deviation_mg = excess / s.with_allowance;
        if (allowed > 0.0) s.deviation_percent = excess / allowed * 100.0;
    }

    s.logged_text = QStringLiteral("Days logged: %1 of %2").arg(s.logged).arg(s.days);
    s.over_text = QStringLiteral("Days over the allowance: %1").arg(s.over);
    s.average_text = s.average
                         ? QStringLiteral("Average daily leucine: %1 mg").arg(shown(*s.average))
                         : QStringLiteral("Average daily leucine: nothing logged");
    QString deviation;
    if (!s.deviation_mg) {
        deviation =
            s.logged > 0 ? QStringLiteral("no allowance set") : QStringLiteral("nothing logged");
    } else {
        const QString mg = shown(std::abs(*s.deviation_mg));
        const QString side = *s.deviation_mg > 0.0   ? QStringLiteral(" over")
                             : *s.deviation_mg < 0.0 ? QStringLiteral(" under")
                                                     : QString();
        deviation = QStringLiteral("%1 mg%2").arg(mg, mg == QLatin1String("0") ? QString() : side);
        if (s.deviation_percent) {
            deviation += QStringLiteral(" (%1 %)").arg(shown(std::abs(*s.deviation_percent)));
        }
    }
    s.deviation_text = QStringLiteral("Average deviation from the allowance: %1").arg(deviation);
    return s;
}

}  // namespace

Summary summarise(const std::vector<Day>& days) {
    std::vector<const diary::DayTotal*> logged;
    for (const Day& d : days) {
        if (d.total) logged.push_back(&*d.total);
    }
    return summary_of(int(days.size()), logged);
}

Summary summarise(QDate first, QDate last, const std::vector<diary::DayTotal>& totals) {
    const int days = days_between(first, last);
    std::vector<const diary::DayTotal*> logged;
    for (const diary::DayTotal& t : totals) {
        const QDate date = QDate::fromString(t.day, Qt::ISODate);
        if (days > 0 && date.isValid() && date >= first && date <= last) logged.push_back(&t);
    }
    return summary_of(days, logged);
}

std::vector<SamplePoint> sample_points(QDate first, int days,
                                       const std::vector<blood::Sample>& samples,
                                       const blood::Target& target, blood::Unit unit) {
    std::vector<SamplePoint> points;
    for (const blood::Sample& sample : samples) {
        const QDate day = QDate::fromString(sample.day, Qt::ISODate);
        const qint64 index = first.daysTo(day);
        if (!day.isValid() || index < 0 || index >= days) continue;
        const QTime time = QTime::fromString(sample.time, QStringLiteral("H:mm"));
        const double of_day = time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.5;
        SamplePoint p;
        p.x = double(index) - 0.5 + of_day;
        p.level = blood::from_umol(sample.leucine, blood::Acid::Leucine, unit);
        p.standing = blood::standing(sample.leucine, target);
        p.tip = QStringLiteral("Blood leucine %1 %2")
                    .arg(blood::level_text(sample.leucine, blood::Acid::Leucine, unit),
                         blood::unit_text(unit));
        if (p.standing != blood::Standing::NoTarget) {
            p.tip += QStringLiteral(", ") + blood::standing_text(p.standing);
        }
        p.tip += QLatin1Char('\n') + dates::long_text(day) + QLatin1Char(' ') + sample.time;
        points.push_back(p);
    }
    return points;
}

QString samples_name(blood::Standing standing) {
    if (standing == blood::Standing::NoTarget) return QStringLiteral("Blood leucine");
    return QStringLiteral("Blood leucine ") + blood::standing_text(standing);
}

QString day_tip(const Day& day) {
    QString tip = dates::long_text(day.date) + QLatin1Char('\n');
    if (!day.total) return tip + QStringLiteral("Nothing logged");
    const diary::DayTotal& t = *day.total;
    const QString eaten = number::text(tidy(t.leucine));
    if (!t.allowance) {
        tip += QStringLiteral("Leucine %1 mg, no allowance set").arg(eaten);
    } else {
        const double left = tidy(*t.allowance - t.leucine);
        tip += QStringLiteral("Leucine %1 of %2 mg, ").arg(eaten, number::text(*t.allowance));
        tip += left < 0.0 ? QStringLiteral("%1 mg over the allowance").arg(number::text(-left))
                          : QStringLiteral("%1 mg left").arg(number::text(left));
    }
    tip += QStringLiteral("\nProtein %1 g, exchanges %2, %3 %4")
               .arg(number::text(tidy(t.protein)), number::text(tidy(t.exchanges)))
               .arg(t.entries)
               .arg(t.entries == 1 ? QStringLiteral("entry") : QStringLiteral("entries"));
    const auto figure = [](double sum) { return number::text(tidy(sum)); };
    for (const QString& line : {diary::amino_acid_text(QStringLiteral("Isoleucine"), t.isoleucine,
                                                       t.isoleucine_entries, t.entries, figure),
                                diary::amino_acid_text(QStringLiteral("Valine"), t.valine,
                                                       t.valine_entries, t.entries, figure)}) {
        if (!line.isEmpty()) tip += QLatin1Char('\n') + line;
    }
    return tip;
}

}  // namespace history
