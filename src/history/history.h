#pragma once

#include "blood/blood.h"
#include "diary/diary.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// History: the diary's days over weeks or a year, each day's leucine against that day's
// allowance. The window draws what these give and does no arithmetic of its own.
namespace history {

// The ranges offered, in days up to and including the last day; 14 unless the user picks another.
inline constexpr int kRanges[] = {7, 14, 30, 90, 365};
inline constexpr int kDefaultRange = 14;

// The first day of a range of `days` days that ends on `last`.
QDate first_of(QDate last, int days);

// What History shows of a range, read on one connection: the days' totals, the blood settings
// and the samples. `message` is the first failure's, for the user; what could be read is kept.
struct RangeData {
    std::vector<diary::DayTotal> totals;
    blood::Unit unit = blood::Unit::MicromolPerLitre;
    blood::Target target;
    std::vector<blood::Sample> samples;
    QString message;
};
RangeData read_range(QDate first, QDate last);

// One day of a range: logged, with its totals, or a gap. A gap is not a day of 0 mg: nothing
// is known about it, so it is left out of every average.
struct Day {
    QDate date;
    std::optional<diary::DayTotal> total;  // none when nothing was logged that day

    bool logged() const { return total.has_value(); }
    // Logged with an allowance, and more eaten than it.
    bool over() const;
};

// Every day from `first` to `last`, in order, each with its totals where `totals` (as
// diary::read_totals gives them) holds the day. Totals outside the range are ignored.
std::vector<Day> days_of(QDate first, QDate last, const std::vector<diary::DayTotal>& totals);

// The most days a chart draws, one bar each: ten years.
inline constexpr int kMostChartDays = 3653;

// The days a chart of the range from `first` to `last` draws. A range of at most
// kMostChartDays days is drawn whole. A longer one is drawn from the first to the last day with
// anything recorded in it (a diary day of `totals`, a sample of `samples`), and where those lie
// further apart, over the stretch of at most kMostChartDays days that holds the most of them;
// with nothing recorded, over its own last days. So a range reaching over centuries costs what
// its records cost, not its days.
struct ChartSpan {
    QDate first, last;
    bool whole = true;  // the whole range
    // Which days are drawn when not the whole range, for the chart's reader; else empty:
    // "The chart shows Sun 1 Jan 2017 to Thu 17 Dec 2026, from the first to the last day with
    // anything recorded."
    QString text;
    // The day axis's title: "Day (2026)", "Day (2017–2026)"; "Day (2017–2026), first to last day
    // recorded" when not the whole range.
    QString title;
};
ChartSpan chart_span(QDate first, QDate last, const std::vector<diary::DayTotal>& totals,
                     const std::vector<blood::Sample>& samples);

// What the range adds up to.
struct Summary {
    int days = 0;                   // in the range
    int logged = 0;                 // days with entries
    int over = 0;                   // logged days above their allowance
    int with_allowance = 0;         // logged days with an allowance recorded
    std::optional<double> average;  // mg per logged day
    // Over the logged days with an allowance: the mean of (eaten - allowance) in mg, and that
    // mean as a share of their mean allowance (so the sum of the excesses over the sum of the
    // allowances, in %). Positive is over, negative under.
    std::optional<double> deviation_mg;
    std::optional<double> deviation_percent;

    QString logged_text;     // "Days logged: 12 of 14"
    QString over_text;       // "Days over the allowance: 3"
    QString average_text;    // "Average daily leucine: 1234.5 mg"
    QString deviation_text;  // "Average deviation from the allowance: 56 mg over (3.7 %)"
};
Summary summarise(const std::vector<Day>& days);
// The same for the range from `first` to `last` from its logged days' `totals` alone (others are
// ignored), without a Day for each day of the range.
Summary summarise(QDate first, QDate last, const std::vector<diary::DayTotal>& totals);

// A day as the chart's tooltip tells it: the date, then the figures or that nothing was logged.
QString day_tip(const Day& day);

// A blood sample on the chart, beside the day's bar.
struct SamplePoint {
    // The bar's index plus the time of day: bar i spans i - 0.5 (midnight) to i + 0.5.
    double x = 0.0;
    double level = 0.0;  // leucine in the unit shown
    blood::Standing standing = blood::Standing::NoTarget;
    QString tip;  // "Blood leucine 350 µmol/L, above the target range" and when it was taken
};
// The leucine of the samples that fall in the range starting on `first` with `days` days, in
// `unit`, each placed on its day and placed against the target range.
std::vector<SamplePoint> sample_points(QDate first, int days,
                                       const std::vector<blood::Sample>& samples,
                                       const blood::Target& target, blood::Unit unit);

// The legend's words for the samples of one standing: "Blood leucine above the target range".
QString samples_name(blood::Standing standing);

}  // namespace history
