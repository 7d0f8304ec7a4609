#include "diary/day_totals.h"

#include "calc/number.h"

#include <QCoreApplication>

#include <cmath>

namespace diary {

namespace {

// Sums kept to a whole number of micrograms-worth: adding many doubles such as 0.1 would
// otherwise show 0.30000000000000004 where the user expects 0.3.
double tidy(double value) {
    const double rounded = std::round(value * 1e6) / 1e6;
    return std::isfinite(rounded) ? rounded : value;
}

}  // namespace

DayTotals day_totals(const std::vector<Entry>& entries, std::optional<double> allowance) {
    DayTotals t;
    double isoleucine = 0.0, valine = 0.0;
    int with_isoleucine = 0, with_valine = 0;
    for (const Entry& e : entries) {
        t.leucine += e.leucine;
        t.protein += e.protein.value_or(0.0);
        t.exchanges += e.exchanges;
        if (e.isoleucine) {
            isoleucine += *e.isoleucine;
            ++with_isoleucine;
        }
        if (e.valine) {
            valine += *e.valine;
            ++with_valine;
        }
    }
    const int count = int(entries.size());
    const auto figure = [](double sum) { return shown(tidy(sum)); };
    t.isoleucine_text =
        amino_acid_text(QStringLiteral("Isoleucine"), isoleucine, with_isoleucine, count, figure);
    t.valine_text = amino_acid_text(QStringLiteral("Valine"), valine, with_valine, count, figure);
    t.leucine = tidy(t.leucine);
    t.protein = tidy(t.protein);
    t.exchanges = tidy(t.exchanges);
    t.allowance = allowance;
    //: The day's protein, %1 the figure in grams.
    t.protein_text = QCoreApplication::translate("diary", "Protein %1 g").arg(shown(t.protein));
    //: The day's leucine exchanges (30 mg of leucine each), %1 how many.
    t.exchanges_text = QCoreApplication::translate("diary", "Exchanges %1").arg(shown(t.exchanges));

    const QString eaten = shown(t.leucine);
    if (!allowance) {
        t.level = Level::NoAllowance;
        //: The day's leucine when no daily allowance has been set; %1 the mg eaten.
        t.leucine_text = QCoreApplication::translate("diary", "%1 mg, no allowance set").arg(eaten);
        return t;
    }
    //: The day's leucine: %1 mg eaten of the allowance of %2 mg.
    t.leucine_text =
        QCoreApplication::translate("diary", "%1 of %2 mg").arg(eaten, shown(*allowance));
    const double left = tidy(*allowance - t.leucine);
    if (*allowance > 0.0) {
        const double share = t.leucine / *allowance;
        t.percent = int(std::floor(std::min(share, 1e6) * 100.0));
    }
    if (left < 0.0) {
        t.level = Level::Over;
        t.remaining_text =
            QCoreApplication::translate("diary", "%1 mg over the limit").arg(shown(-left));
    } else if (t.leucine >= kNearShare * *allowance && t.leucine > 0.0) {
        t.level = Level::Near;
        t.remaining_text =
            QCoreApplication::translate("diary", "%1 mg left, near the limit").arg(shown(left));
    } else {
        t.level = Level::Within;
        t.remaining_text = QCoreApplication::translate("diary", "%1 mg left").arg(shown(left));
    }
    return t;
}

}  // namespace diary
