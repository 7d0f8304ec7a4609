#include "history/history.h"

#include "app/dates.h"
#include "calc/number.h"
#include "db/db_routines.h"

#include <QCoreApplication>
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

// Averages are read, not reused: one decimal is what a person compares, with the user's
// decimal separator.
QString shown(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    // -0.04 rounds to -0, which would read "-0".
    return number::shown(rounded == 0.0 ? 0.0 : rounded);
}

// A day's sum as a tooltip shows it.
QString sum_shown(double value) { return number::shown(tidy(value)); }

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
            //: A stretch of days: %1 the first day, %2 the last, both written in full.
            return QCoreApplication::translate("history", "%1 to %2")
                .arg(dates::long_text(a), dates::long_text(b));
        };
        if (recorded.empty()) {
            span.first = first_of(last, kMostChartDays);
            //: %1 a number of days, %2 the stretch of days the chart shows ("... to ...").
            span.text = QCoreApplication::translate("history",
                                                    "Nothing is recorded in these days; the "
                                                    "chart shows the last %1 of them, %2.")
                            .arg(kMostChartDays)
                            .arg(from_to(span.first, span.last));
            //: Added to the day axis's title; keep it short.
            note = QCoreApplication::translate("history", "nothing recorded");
        } else if (recorded.back() - recorded.front() < kMostChartDays) {
            span.first = QDate::fromJulianDay(recorded.front());
            span.last = QDate::fromJulianDay(recorded.back());
            span.text = QCoreApplication::translate("history",
                                                    "The chart shows %1, from the first to the "
                                                    "last day with anything recorded.")
                            .arg(from_to(span.first, span.last));
            //: Added to the day axis's title; keep it short.
            note = QCoreApplication::translate("history", "first to last day recorded");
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
            span.text = QCoreApplication::translate("history",
                                                    "The chart shows %1, where most is "
                                                    "recorded: the days recorded lie too far "
                                                    "apart to draw them all.")
                            .arg(from_to(span.first, span.last));
            //: Added to the day axis's title; keep it short.
            note = QCoreApplication::translate("history", "where most is recorded");
        }
    }
    const int from = span.first.year(), to = span.last.year();
    //: The chart's day axis title; %1 the year.
    span.title = from == to
                     ? QCoreApplication::translate("history", "Day (%1)").arg(from)
                     //: The chart's day axis title; %1 the first year, %2 the last.
                     : QCoreApplication::translate("history", "Day (%1–%2)").arg(from).arg(to);
    //: The day axis's title (%1), then which of the days it shows (%2).
    if (!note.isEmpty())
        span.title = QCoreApplication::translate("history", "%1, %2").arg(span.title, note);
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

    s.logged_text =
        QCoreApplication::translate("history", "Days logged: %1 of %2").arg(s.logged).arg(s.days);
    s.over_text = QCoreApplication::translate("history", "Days over the allowance: %1").arg(s.over);
    s.average_text =
        s.average ? QCoreApplication::translate("history", "Average daily leucine: %1 mg")
                        .arg(shown(*s.average))
                  : QCoreApplication::translate("history", "Average daily leucine: nothing logged");
    QString deviation;
    if (!s.deviation_mg) {
        if (s.logged > 0) {
            //: Follows "Average deviation from the allowance:".
            deviation = QCoreApplication::translate("history", "no allowance set");
        } else {
            //: Follows "Average deviation from the allowance:".
            deviation = QCoreApplication::translate("history", "nothing logged");
        }
    } else {
        const QString mg = shown(std::abs(*s.deviation_mg));
        if (mg == QLatin1String("0")) {
            deviation = QCoreApplication::translate("history", "%1 mg").arg(mg);
        } else if (*s.deviation_mg > 0.0) {
            //: Follows "Average deviation from the allowance:"; %1 milligrams eaten above it.
            deviation = QCoreApplication::translate("history", "%1 mg over").arg(mg);
        } else {
            //: Follows "Average deviation from the allowance:"; %1 milligrams eaten below it.
            deviation = QCoreApplication::translate("history", "%1 mg under").arg(mg);
        }
        if (s.deviation_percent) {
            //: %1 the deviation in mg ("56 mg over"), %2 it as a share of the allowance.
            deviation = QCoreApplication::translate("history", "%1 (%2 %)")
                            .arg(deviation, shown(std::abs(*s.deviation_percent)));
        }
    }
    s.deviation_text =
        QCoreApplication::translate("history", "Average deviation from the allowance: %1")
            .arg(deviation);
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
        const QString level =
            number::shown(blood::level_text(sample.leucine, blood::Acid::Leucine, unit));
        if (p.standing == blood::Standing::NoTarget) {
            //: %1 the level, %2 its unit ("µmol/L").
            p.tip = QCoreApplication::translate("history", "Blood leucine %1 %2")
                        .arg(level, blood::unit_text(unit));
        } else {
            //: %1 the level, %2 its unit, %3 where it stands ("above the target range").
            p.tip = QCoreApplication::translate("history", "Blood leucine %1 %2, %3")
                        .arg(level, blood::unit_text(unit), blood::standing_text(p.standing));
        }
        p.tip += QLatin1Char('\n') + dates::long_text(day) + QLatin1Char(' ') + sample.time;
        points.push_back(p);
    }
    return points;
}

QString samples_name(blood::Standing standing) {
    //: The chart's legend, for the samples of blood leucine.
    if (standing == blood::Standing::NoTarget)
        return QCoreApplication::translate("history", "Blood leucine");
    //: The chart's legend; %1 where the samples stand ("above the target range").
    return QCoreApplication::translate("history", "Blood leucine %1")
        .arg(blood::standing_text(standing));
}

QString day_tip(const Day& day) {
    QString tip = dates::long_text(day.date) + QLatin1Char('\n');
    if (!day.total) return tip + QCoreApplication::translate("history", "Nothing logged");
    const diary::DayTotal& t = *day.total;
    const QString eaten = sum_shown(t.leucine);
    if (!t.allowance) {
        tip += QCoreApplication::translate("history", "Leucine %1 mg, no allowance set").arg(eaten);
    } else {
        const double left = tidy(*t.allowance - t.leucine);
        const QString allowance = number::shown(*t.allowance);
        //: %1 mg of leucine eaten, %2 the day's allowance, %3 the mg eaten above it.
        tip += left < 0.0
                   ? QCoreApplication::translate("history",
                                                 "Leucine %1 of %2 mg, %3 mg over the "
                                                 "allowance")
                         .arg(eaten, allowance, number::shown(-left))
                   //: %1 mg of leucine eaten, %2 the day's allowance, %3 the mg left.
                   : QCoreApplication::translate("history", "Leucine %1 of %2 mg, %3 mg left")
                         .arg(eaten, allowance, number::shown(left));
    }
    tip += QLatin1Char('\n');
    //: %1 grams of protein, %2 leucine exchanges, %3 the number of diary entries (1).
    tip += t.entries == 1
               ? QCoreApplication::translate("history", "Protein %1 g, exchanges %2, %3 entry")
                     .arg(sum_shown(t.protein), sum_shown(t.exchanges))
                     .arg(t.entries)
               //: %1 grams of protein, %2 leucine exchanges, %3 diary entries.
               : QCoreApplication::translate("history", "Protein %1 g, exchanges %2, %3 entries")
                     .arg(sum_shown(t.protein), sum_shown(t.exchanges))
                     .arg(t.entries);
    for (const QString& line :
         {diary::amino_acid_text(QCoreApplication::translate("history", "Isoleucine"), t.isoleucine,
                                 t.isoleucine_entries, t.entries, sum_shown),
          diary::amino_acid_text(QCoreApplication::translate("history", "Valine"), t.valine,
                                 t.valine_entries, t.entries, sum_shown)}) {
        if (!line.isEmpty()) tip += QLatin1Char('\n') + line;
    }
    return tip;
}

}  // namespace history
