#include "calc/calc_leucine.h"

#include "calc/number.h"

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
    r.output_text = QStringLiteral("Leu. ") + r.leucine_text + QStringLiteral("mg, Exchange ") +
                    r.exchanges_text;
    return r;
}
