#include "calc/calc_leucine.h"

#include "calc/number.h"

#include <QCoreApplication>

#include <cmath>

LeucineResult calc_leucine(const QString& protein_text, const QString& servings_text,
                           const QString& daily_text) {
    const double protein = number::value(protein_text);
    const double servings = number::value(servings_text);
    const double daily = number::value(daily_text);

    LeucineResult r;
    if (protein == 0.0 || servings == 0.0) return r;

    // Each step is stored in a double before the next uses it, so no wider intermediate
    // precision can change the figures.
    const double product = servings * protein;
    const double milligrams = product * kGramsToMilligrams;
    const double leucine = milligrams * kLeucineShare;
    const double remaining = daily - leucine;
    const double exchanges = leucine / kLeucinePerExchange;
    // Figures beyond the double range have no text that reads back; showing them as some
    // number would be a wrong figure, so they give no result, like input that is no number.
    if (!std::isfinite(leucine) || !std::isfinite(remaining)) return r;

    r.has_result = true;
    r.leucine = leucine;
    r.exchanges = exchanges;
    r.remaining = remaining;
    r.leucine_text = number::text(leucine);
    r.exchanges_text = number::text(exchanges);
    r.remaining_text = number::text(remaining);
    // The texts above are kept and stored; the line the calculator shows is in the user's
    // language and decimal separator.
    r.output_text =
        //: The calculator's result in a box of about 250 pixels: "Leu." is leucine, %1 its
        //: milligrams, %2 the leucine exchanges (30 mg of leucine each). Keep it short.
        QCoreApplication::translate("calc_leucine", "Leu. %1mg, Exchange %2")
            .arg(number::shown(leucine), number::shown(exchanges));
    return r;
}
