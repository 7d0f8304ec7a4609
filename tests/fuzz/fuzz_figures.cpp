// libFuzzer target for the figures every food passes through: the number parse, the number
// text, the leucine calculation and the meal-total tick. Besides crashes and sanitizer reports
// it stops on a broken promise: a finite number whose text reads back as another number, a
// result text that is not the result, a tick and untick that leave the totals changed.

#include "calc/calc_leucine.h"
#include "calc/number.h"
#include "meals/meal_totals.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

void require(bool ok, const char* what, const QString& detail = {}) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s [%s]\n", what, detail.toUtf8().constData());
    std::abort();
}

// The text of a finite double must read back as the very same double, sign of zero included.
void round_trip(double value) {
    const QString text = number::text(value);
    if (!std::isfinite(value)) {
        require(text == QStringLiteral("0"), "non-finite value has a text of its own", text);
        return;
    }
    const auto back = number::parse(text);
    require(back.has_value(), "number text does not parse", text);
    require(std::bit_cast<std::uint64_t>(*back) == std::bit_cast<std::uint64_t>(value),
            "number text reads back as another number", text);
}

void parse_any(QStringView text) {
    const auto parsed = number::parse(text);
    if (!parsed) {
        require(number::value(text) == 0.0, "text that is not a number reads as non-zero");
        return;
    }
    require(std::isfinite(*parsed), "parse gave a non-finite number", text.toString());
    require(number::value(text) == *parsed, "value differs from parse", text.toString());
    round_trip(*parsed);
}

void calculate(const QString& protein, const QString& servings, const QString& daily) {
    const LeucineResult r = calc_leucine(protein, servings, daily);
    if (!r.has_result) {
        require(r.output_text == QStringLiteral("0"), "no result but output is not 0",
                r.output_text);
        return;
    }
    require(std::isfinite(r.leucine) && std::isfinite(r.exchanges) && std::isfinite(r.remaining),
            "result holds a non-finite figure");
    for (const auto& [figure, text] :
         {std::pair{r.leucine, r.leucine_text}, std::pair{r.exchanges, r.exchanges_text},
          std::pair{r.remaining, r.remaining_text}}) {
        const auto back = number::parse(text);
        require(back && std::bit_cast<std::uint64_t>(*back) == std::bit_cast<std::uint64_t>(figure),
                "result text is not the result", text);
    }
    require(r.output_text == QStringLiteral("Leu. ") + r.leucine_text +
                                 QStringLiteral("mg, Exchange ") + r.exchanges_text,
            "output text", r.output_text);
}

bool in_range(qint64 value) {
    return value >= std::numeric_limits<qint32>::min() &&
           value <= std::numeric_limits<qint32>::max();
}

void tick_untick(qint32 leu, qint32 pro, qint32 exc, QStringView a, QStringView b, QStringView c) {
    const meals::MealTotals start{leu, pro, exc};
    meals::MealTotals totals = start;
    const meals::TotalLabels ticked = meals::apply_tick(true, a, b, c, totals);
    require(ticked.leucine == QString::number(totals.leucine) &&
                ticked.protein == QString::number(totals.protein) &&
                ticked.exchanges == QString::number(totals.exchanges),
            "labels differ from the totals");
    // Saturation at the 32-bit limits is the one case where an untick may not restore.
    const bool saturated = !in_range(qint64(leu) + meals::whole_number(a)) ||
                           !in_range(qint64(pro) + meals::whole_number(b)) ||
                           !in_range(qint64(exc) + meals::whole_number(c));
    meals::apply_tick(false, a, b, c, totals);
    if (saturated) return;
    require(totals.leucine == start.leucine && totals.protein == start.protein &&
                totals.exchanges == start.exchanges,
            "a tick and an untick did not restore the totals");
}

qint32 read_int32(const std::uint8_t* data) {
    std::uint32_t bits;
    std::memcpy(&bits, data, sizeof bits);
    return std::bit_cast<qint32>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* chars = reinterpret_cast<const char*>(data);

    // The bytes as UTF-8 text and as raw UTF-16 code units (lone surrogates and all, as a
    // clipboard paste may bring).
    const QString text = QString::fromUtf8(chars, qsizetype(size));
    parse_any(text);
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    parse_any(units);

    // Any bit pattern as a double.
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        round_trip(value);
    }

    // Three fields separated by '|': protein, servings and daily allowance; the same three as a
    // row's leucine, protein and exchange cells, ticked onto totals taken from the first bytes.
    const QStringList fields = text.split(QLatin1Char('|'));
    const QString f0 = fields.value(0), f1 = fields.value(1), f2 = fields.value(2);
    calculate(f0, f1, f2);
    if (size >= 12) {
        tick_untick(read_int32(data), read_int32(data + 4), read_int32(data + 8), f0, f1, f2);
    } else {
        tick_untick(0, 0, 0, f0, f1, f2);
    }
    return 0;
}
