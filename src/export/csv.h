#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// CSV as RFC 4180 writes it: fields separated by commas, records ended by CRLF, a field quoted
// (its quotes doubled) when it holds a comma, a quote, a CR, an LF or a NUL; UTF-8 without a
// byte-order mark.
//
// A spreadsheet runs a cell that starts with "=", "+", "-" or "@" (and, in some, a tab or a CR
// before one of them) as a formula. A text cell that starts with any of these is therefore
// written with an apostrophe before it, which spreadsheets show as text. So that the apostrophe
// can always be taken off again, a text that itself starts with an apostrophe gets one more.
// A reader gets back exactly the stored text by this rule: in a text column, a cell that starts
// with an apostrophe loses that first apostrophe, and only it. Figures are written as numbers
// (the program's number text, "." as the decimal point), never guarded, so -120 stays a number.
namespace csv {

struct Cell {
    QString text;
    bool figure = false;  // written as it is: the number text of a figure, or empty
};

// A text as stored: a name, a note, and also a date or a time, which a restored file may hold
// as any text. A real ISO date or time never starts with a guarded character, so it is written
// as it is.
Cell text(const QString& value);
// A number in the program's number text; nothing gives an empty cell.
Cell figure(std::optional<double> value);
// A figure stored as text: its number in the program's number text when it reads as one,
// otherwise the stored text as a (guarded) text cell.
Cell stored_figure(const QString& stored);
// The text a cell is written as, quoted where needed.
QString field(const Cell& cell);

// A whole file: the header row, then the rows.
class Writer {
  public:
    explicit Writer(const QStringList& header);
    void row(const QList<Cell>& cells);
    QByteArray bytes() const { return bytes_; }

  private:
    void line(const QStringList& fields);
    QByteArray bytes_;
};

// The guard's reverse, for a reader of a text column: the stored text of a cell.
QString unguard(const QString& cell);

}  // namespace csv
