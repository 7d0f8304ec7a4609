#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The one number parse and the one number text of the program. Figures are stored as text and
// parsed where they are used, so the text of every finite double must parse back to it exactly.
//
// The parse reads a decimal number, independent of the user's locale:
//   - surrounding white space is ignored;
//   - an optional sign ("+" or "-"), then digits with at most one decimal point ("2.5", ".5",
//     "5."), then an optional exponent ("1e3", "2.5E-2");
//   - a decimal comma is read like a decimal point ("2,5" is 2.5) when it is the only
//     separator; digit grouping ("1,000.5", "1 000") is not a number;
//   - only ASCII digits count; hexadecimal, "nan", "inf", and values beyond the double range
//     ("1e400") are not numbers. A value too small for a double ("1e-400") reads as zero.
namespace number {

std::optional<double> parse(QStringView text);

// The parse as the figures use it: empty text and text that is not a number read as 0.
double value(QStringView text);

// The same value for UTF-8 text as the data file stores it. Plain decimals ("120", "-2.5"),
// which is what the program itself writes, are read without widening the text to UTF-16, so
// ordering a long list by a figure column stays cheap.
double value_utf8(QByteArrayView utf8);

// Shortest text that parses back to the same double ("120", "0.1", "1e+22", "-0").
// Non-finite values have no text of their own and come out as "0".
QString text(double value);

// A figure as the user reads it: the number text with the decimal separator of the user's
// locale (QLocale()), and never digit grouping, so "2.5" in English is "2,5" in German and
// parse() reads either back. Only the window and the report show it; files keep text().
QString shown(double value);
// The same for a figure already written as number text ("2.5" or "1e+22"); text that is not a
// plain number comes back as it is.
QString shown(const QString& text);

// A figure as the user typed it, in the form the data file keeps; the way back from shown().
// Where the user's locale writes a decimal comma, a number written with it ("2,5") gets the
// point ("2.5"), so such a user's figures never reach the file with a comma. Under a locale
// with the decimal point (English, C) and for text that is not a number, the text comes back
// exactly as typed, as it was always stored.
QString stored_form(const QString& typed);

}  // namespace number
