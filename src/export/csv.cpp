/*
 * Turns cells into CSV records and collects them as UTF-8 bytes in memory. Each cell's flag
 * decides whether field() may guard it; quoting applies to both kinds. Writer adds its header on
 * construction, so rows always follow it.
 */
#include "export/csv.h"

#include "calc/number.h"

#include <QStringEncoder>

namespace csv {

namespace {

bool needs_guard(const QString& value) {
    if (value.isEmpty()) return false;
    switch (value.front().unicode()) {
        case '=':
        case '+':
        case '-':
        case '@':
        case '\t':
        case '\r':
        case '\'':
            return true;
        default:
            return false;
    }
}

bool needs_quotes(const QString& value) {
    for (const QChar c : value) {
        switch (c.unicode()) {
            case ',':
            case '"':
            case '\r':
            case '\n':
            case 0:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

Cell text(const QString& value) { return {value, false}; }

Cell figure(std::optional<double> value) {
    return {value ? number::text(*value) : QString(), true};
}

// The flag is chosen per value, so one column can mix unguarded numbers with guarded texts.
Cell stored_figure(const QString& stored) {
    if (const auto value = number::parse(stored)) return figure(*value);
    return text(stored);
}

QString field(const Cell& cell) {
    QString value = cell.text;
    // The guard goes in before quoting, so it lands inside the quotes: =a,b becomes "'=a,b".
    if (!cell.figure && needs_guard(value)) value.prepend(QLatin1Char('\''));
    if (!needs_quotes(value)) return value;
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// The headings are texts like any other: a translated one may hold a comma or start with a
// formula's character.
Writer::Writer(const QStringList& header) {
    QStringList fields;
    fields.reserve(header.size());
    for (const QString& heading : header) fields << field(text(heading));
    line(fields);
}

void Writer::row(const QList<Cell>& cells) {
    QStringList fields;
    fields.reserve(cells.size());
    for (const Cell& cell : cells) fields << field(cell);
    line(fields);
}

void Writer::line(const QStringList& fields) {
    // The same UTF-8 as the data file holds: a lone surrogate becomes U+FFFD there as here.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    bytes_ += utf8(fields.join(QLatin1Char(',')));
    // The last record gets its CRLF too, so a file with only a header still ends in one.
    bytes_ += "\r\n";
}

// Expects a cell whose CSV quoting is already undone. One apostrophe comes off, so ''a gives 'a;
// an empty cell stays empty.
QString unguard(const QString& cell) {
    return cell.startsWith(QLatin1Char('\'')) ? cell.mid(1) : cell;
}

}  // namespace csv
