#include "calc/number.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace number {

std::optional<double> parse(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;

    // Check the grammar and copy the text into plain ASCII for from_chars, which reads the
    // decimal point only (never the locale's) and rounds correctly.
    std::string ascii;
    ascii.reserve(size_t(t.size()));
    qsizetype i = 0;
    bool negative = false;
    if (t[i] == u'+' || t[i] == u'-') {
        negative = t[i] == u'-';
        ++i;
    }
    if (negative) ascii.push_back('-');
    int digits = 0;
    bool separator = false;
    int leading_exponent = 0;  // decimal exponent of the first significant digit, before 'e'
    bool significant = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
            if (c != u'0' && !significant) significant = true;
            if (!separator && significant) ++leading_exponent;
            if (separator && !significant) --leading_exponent;
            ascii.push_back(char(c));
        } else if ((c == u'.' || c == u',') && !separator) {
            separator = true;
            ascii.push_back('.');
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        bool exp_negative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            exp_negative = t[i] == u'-';
            ascii.push_back(char(t[i].unicode()));
            ++i;
        }
        int exp_digits = 0;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, ++exp_digits) {
            ascii.push_back(char(t[i].unicode()));
            if (exponent < 100000) exponent = exponent * 10 + (t[i].unicode() - u'0');
        }
        if (exp_digits == 0) return std::nullopt;
        if (exp_negative) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;

    double result = 0.0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    if (end != ascii.data() + ascii.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        if (!significant) return negative ? -0.0 : 0.0;
        // Out of range towards zero is a tiny number; out of range upwards is no number.
        if (leading_exponent + exponent <= 0) return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(result)) return std::nullopt;
    return result;
}

double value(QStringView text) { return parse(text).value_or(0.0); }

double value_utf8(QByteArrayView utf8) {
    // A plain decimal is what parse() itself hands to from_chars unchanged; anything else
    // (spaces, a comma, an exponent, letters, non-ASCII) goes through parse().
    const char* const begin = utf8.data();
    const char* const end = begin + utf8.size();
    if (utf8.size() <= 32) {
        const char* p = begin;
        if (p != end && *p == '-') ++p;
        const char* const digits = p;
        while (p != end && *p >= '0' && *p <= '9') ++p;
        bool plain = p != digits;
        if (plain && p != end && *p == '.') {
            const char* const fraction = ++p;
            while (p != end && *p >= '0' && *p <= '9') ++p;
            plain = p != fraction;
        }
        double result = 0.0;
        if (plain && p == end && std::from_chars(begin, end, result).ptr == end) return result;
    }
    return value(QString::fromUtf8(utf8));
}

QString text(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(buffer, end - buffer);
}

QString shown(double value) { return shown(text(value)); }

QString shown(const QString& text) {
    const QString point = QLocale().decimalPoint();
    if (point == QLatin1String(".") || !text.contains(u'.') || !parse(text)) return text;
    QString local = text;
    local.replace(u'.', point);
    return local;
}

QString stored_form(const QString& typed) {
    // parse() reads a comma only as the one decimal separator, so replacing it keeps the value.
    if (QLocale().decimalPoint() == QLatin1String(".") || !typed.contains(u',') || !parse(typed)) {
        return typed;
    }
    QString point = typed;
    point.replace(u',', u'.');
    return point;
}

}  // namespace number
