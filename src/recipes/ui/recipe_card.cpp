/*
 * Lays a recipe out as a printable card and delivers it as a PDF file or through the print dialog.
 * Card::paint() does the drawing: it opens one painter on the device and sends text through Pages,
 * which keeps the vertical position, breaks pages and numbers them, while the ingredient table is
 * drawn row by row at that same position. write_card() and print_card() both hand paint() to
 * report_window as a callback, so one layout serves both. Functions that can fail return a message
 * for the user, and a null string means success. The data file and its journal are refused as
 * targets before anything is written.
 */
#include "recipes/ui/recipe_card.h"

#include "app/dates.h"
#include "app/languages.h"
#include "calc/number.h"
#include "db/db_routines.h"
#include "db/private_files.h"
#include "report/ui/report_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace recipe_card {

namespace {

// kInk is for main text, kQuiet for secondary lines and page numbers, kRule for the line closing
// the table and kShade for the background of alternate rows.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kQuiet(0x60, 0x60, 0x60);
const QColor kRule(0xa0, 0xa0, 0xa0);
const QColor kShade(0xf0, 0xf0, 0xf0);

// Sizes are in points, so text keeps its physical size whatever the resolution of the device.
QFont card_font(qreal points, bool bold = false) {
    QFont font;
    // The sans-serif face the package brings, as the clinic report uses.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A message kept as an English constant (recipe_card.h), in the language in force.
QString localized(const QString& english) { return languages::translated("recipe_card", english); }

// Words one figure by how many of the `of` ingredients have it. With known 0 of 5 it reads "not
// known"; with 3 of 5 the sum is followed by the count; with 5 of 5 the sum stands alone. A recipe
// without ingredients (0 of 0) skips the first test and shows its plain sum.
QString partial(const QString& name, double sum, int known, int of, const char* unit) {
    //: A figure that no ingredient has; %1 is "Protein", "Isoleucine" or "Valine".
    if (of > 0 && known == 0)
        return QCoreApplication::translate("recipe_card", "%1 not known").arg(name);
    //: A figure line: %1 is "Protein", "Isoleucine" or "Valine", %2 the figure, %3 its unit ("g" or
    //: "mg").
    const QString text = QCoreApplication::translate("recipe_card", "%1 %2 %3")
                             .arg(name, recipes::shown(sum), QLatin1String(unit));
    // Also true for 0 of 0, so an empty recipe never reads "in 0 of 0 ingredients".
    if (known >= of) return text;
    //: %1 is a figure line ("Protein 4.2 g"), %2 how many ingredients have the figure, %3 all of
    //: them.
    return QCoreApplication::translate("recipe_card", "%1 in %2 of %3 ingredients")
        .arg(text)
        .arg(known)
        .arg(of);
}

// An unknown figure gives an empty cell, which keeps it apart from a known figure of zero.
QString figure(const std::optional<double>& value) {
    return value ? recipes::shown(*value) : QString();
}

// Paints from the top of the first page down, onto further pages where the rows run on.
class Pages {
  public:
    Pages(QPagedPaintDevice& device, QPainter& painter, const QString& title)
        : device_(device), painter_(painter), title_(title) {
        // Device units in a millimetre: at 1200 dpi, 1200 / 25.4 is about 47.2. Lengths given in
        // millimetres are multiplied by this before they are drawn.
        mm_ = device.logicalDpiY() / 25.4;
        width_ = device.width();
        // Content stops 8 mm above the bottom edge. The page number takes the lowest 6 mm, which
        // leaves 2 mm between them.
        bottom_ = device.height() - 8 * mm_;
    }
    qreal mm() const { return mm_; }
    qreal width() const { return width_; }
    qreal y() const { return y_; }
    void skip(qreal height) { y_ += height; }
    bool fits(qreal height) const { return y_ + height <= bottom_; }

    // The order matters: footer() must draw while the old page is still current and page_ still
    // holds its number. y_ goes back to 0 before the title is drawn, so the line() call here
    // cannot ask for another page.
    void newPage() {
        footer();
        device_.newPage();
        ++page_;
        y_ = 0.0;
        // Each later page says what it belongs to.
        line(title_, card_font(8), kQuiet);
        skip(2 * mm_);
    }

    // Draws wrapped text at the current position and moves down by its height. The height is
    // measured first in a rectangle as wide as the page and practically endless, so long text
    // wraps and is not cut.
    void line(const QString& text, const QFont& font, const QColor& colour = kInk) {
        painter_.setFont(font);
        const QRectF bounds =
            painter_.boundingRect(QRectF(0, 0, width_, 1e6), Qt::TextWordWrap, text);
        // Text taller than a whole page fits nowhere; without the y_ test, line() and newPage()
        // would call each other endlessly. At the top of a page the text is drawn regardless.
        if (!fits(bounds.height()) && y_ > 0.0) newPage();
        painter_.setPen(colour);
        painter_.drawText(QRectF(0, y_, width_, bounds.height()), Qt::TextWordWrap, text);
        y_ += bounds.height();
    }

    void heading(const QString& text) {
        // The 20 mm cover the 4 mm gap above, the heading itself, the 1.5 mm below and some room
        // for what follows.
        if (!fits(20 * mm_)) newPage();  // a heading never ends a page
        skip(4 * mm_);
        line(text, card_font(13, true));
        skip(1.5 * mm_);
    }

    void footer() {
        // On page 1 nothing is drawn unless markMore() was called, so a card of a single page
        // carries no number.
        if (page_ == 1 && !more_) return;
        painter_.setFont(card_font(8));
        painter_.setPen(kQuiet);
        painter_.drawText(QRectF(0, device_.height() - 6 * mm_, width_, 6 * mm_),
                          Qt::AlignRight | Qt::AlignBottom,
                          QCoreApplication::translate("recipe_card", "Page %1").arg(page_));
    }
    // Call this before newPage(), whose footer() reads the flag for the page being left.
    void markMore() { more_ = true; }

    QPainter& painter() { return painter_; }

  private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    QString title_;
    qreal mm_ = 1.0;
    qreal width_ = 0.0;
    qreal bottom_ = 0.0;
    qreal y_ = 0.0;
    int page_ = 1;
    bool more_ = false;
};

}  // namespace

// Leucine has no count of known ingredients, unlike the other three, so it is written without
// going through partial().
QStringList figure_lines(const recipes::Figures& f) {
    return {
        //: %1 is leucine in mg, %2 leucine exchanges (30 mg of leucine each).
        QCoreApplication::translate("recipe_card", "Leucine %1 mg, %2 exchanges")
            .arg(recipes::shown(f.leucine), recipes::shown(f.exchanges())),
        partial(QCoreApplication::translate("recipe_card", "Protein"), f.protein, f.protein_known,
                f.ingredients, "g"),
        //: The amino acid.
        partial(QCoreApplication::translate("recipe_card", "Isoleucine"), f.isoleucine,
                f.isoleucine_known, f.ingredients, "mg"),
        //: The amino acid.
        partial(QCoreApplication::translate("recipe_card", "Valine"), f.valine, f.valine_known,
                f.ingredients, "mg"),
    };
}

// Only exactly 1 takes the singular; half a portion, like 12, takes the plural.
QString makes_text(double portions) {
    return portions == 1.0 ? QCoreApplication::translate("recipe_card", "Makes 1 portion")
                           //: %1 is the number of portions a recipe makes, never exactly 1.
                           : QCoreApplication::translate("recipe_card", "Makes %1 portions")
                                 .arg(recipes::shown(portions));
}

// The card keeps its own recipe and date, so it can be painted repeatedly and on different devices
// with the same content.
Card::Card(recipes::Recipe recipe, QDate made) : recipe_(std::move(recipe)), made_(made) {}

// Paints from top to bottom in a fixed order: name, portions, date, ingredient table, whole
// recipe, one portion. The painter must have begun before Pages is used, and a device that refuses
// it gives kCardNotPainted.
QString Card::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) return localized(kCardNotPainted);
    Pages pages(device, painter, recipe_.name);
    const qreal mm = pages.mm();

    pages.line(recipe_.name, card_font(20, true));
    pages.skip(1.5 * mm);
    pages.line(makes_text(recipe_.portions), card_font(11));
    //: %1 is the date the card was printed, written in full.
    const QString printed = QCoreApplication::translate("recipe_card", "Printed by Brevanto on %1");
    pages.line(printed.arg(dates::long_text(made_)), card_font(8), kQuiet);

    // Worked out once, then used for the table's last row, the whole recipe's lines and the
    // division into portions.
    const recipes::Figures totals = recipes::totals(recipe_);

    pages.heading(QCoreApplication::translate("recipe_card", "Ingredients"));
    if (recipe_.ingredients.empty()) {
        pages.line(QCoreApplication::translate("recipe_card", "No ingredients yet."), card_font(10),
                   kQuiet);
    } else {
        const QFont body = card_font(9);
        const QFont bold = card_font(9, true);
        // Measured against the device, not the screen, so the widths are in the units the table is
        // drawn in.
        const QFontMetricsF metrics(body, &device);
        const qreal pad = 1.2 * mm;
        // The table's headings, as the Recipes window heads its ingredients.
        const QStringList header{QCoreApplication::translate("recipe_card", "Ingredient"),
                                 QCoreApplication::translate("recipe_card", "Amount"),
                                 QCoreApplication::translate("recipe_card", "Leucine (mg)"),
                                 QCoreApplication::translate("recipe_card", "Protein (g)"),
                                 QCoreApplication::translate("recipe_card", "Isoleucine (mg)"),
                                 QCoreApplication::translate("recipe_card", "Valine (mg)")};
        std::vector<QStringList> rows;
        for (const recipes::Ingredient& i : recipe_.ingredients) {
            // The order of cells must match `header`, because widths and alignment go by column
            // index. An ingredient with typed figures has no amount, and its cell stays empty.
            rows.push_back({i.name, i.has_amount() ? recipes::amount_text(i) : QString(),
                            recipes::shown(i.leucine), figure(i.protein), figure(i.isoleucine),
                            figure(i.valine)});
        }
        // The totals are always the last entry of `rows`; the drawing loop relies on this to set
        // them apart. A total that no ingredient contributes to is left blank rather than shown as
        // 0.
        rows.push_back({QCoreApplication::translate("recipe_card", "Whole recipe"), QString(),
                        recipes::shown(totals.leucine),
                        totals.protein_known ? recipes::shown(totals.protein) : QString(),
                        totals.isoleucine_known ? recipes::shown(totals.isoleucine) : QString(),
                        totals.valine_known ? recipes::shown(totals.valine) : QString()});
        // The figures' columns as wide as their widest cell or title (a little over the measure,
        // as the layout rounds its own way); the amount as wide as its widest, up to half of
        // what they leave; the name the rest.
        QList<qreal> widths(header.size(), 0.0);
        const QFontMetricsF boldMetrics(bold, &device);
        const auto widest = [&](int c) {
            qreal w = boldMetrics.horizontalAdvance(header[c]);
            for (const QStringList& row : rows) w = std::max(w, metrics.horizontalAdvance(row[c]));
            // The padding is added twice because drawRow() insets the text on both sides.
            return w * 1.05 + 2 * pad;
        };
        qreal fixed = 0.0;
        for (int c = 2; c < header.size(); ++c) {
            widths[c] = widest(c);
            fixed += widths[c];
        }
        // Name and amount together get at least a third of the page, even if the figures then ask
        // for too much. On a width of 180 with figures needing 150, rest is 60, not 30, and scale
        // becomes 180 / 210, about 0.86, which shrinks every column to fit. With figures needing
        // 100, rest is 80 and scale is 1.
        const qreal rest = std::max(pages.width() - fixed, pages.width() / 3);
        widths[1] = std::min(widest(1), rest / 2);
        widths[0] = rest - widths[1];
        const qreal scale = pages.width() / (fixed + rest);
        // Holds the columns' edges, one more than there are columns, so drawRow() can take x[c +
        // 1] as the right edge of column c.
        QList<qreal> x{0.0};
        for (qreal w : widths) x << x.last() + w * scale;

        const qreal lineHeight = metrics.height();
        const qreal rowHeight = lineHeight + 1.2 * mm;
        QPainter& p = pages.painter();
        // Draws one row of fixed height and moves down past it. The shading goes first, or it
        // would cover the text.
        const auto drawRow = [&](const QStringList& cells, const QFont& font, bool shade) {
            if (shade) p.fillRect(QRectF(0, pages.y(), pages.width(), rowHeight), kShade);
            p.setFont(font);
            p.setPen(kInk);
            for (int c = 0; c < cells.size(); ++c) {
                const qreal room = x[c + 1] - x[c] - 2 * pad;
                QString text = cells[c];
                // Line breaks in a name become spaces because a row is one line high; text still
                // too long for its column ends in an ellipsis.
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                text.replace(QLatin1Char('\r'), QLatin1Char(' '));
                p.drawText(QRectF(x[c] + pad, pages.y(), room, rowHeight),
                           Qt::AlignVCenter | (c >= 2 ? Qt::AlignRight : Qt::AlignLeft),
                           QFontMetricsF(font, &device).elidedText(text, Qt::ElideRight, room));
            }
            pages.skip(rowHeight);
        };
        // Draws a line across the page at the current position, `weight` millimetres thick, and
        // leaves half a millimetre below it.
        const auto rule = [&](qreal weight, const QColor& colour) {
            p.setPen(QPen(colour, weight * mm));
            p.drawLine(QPointF(0, pages.y()), QPointF(pages.width(), pages.y()));
            pages.skip(0.5 * mm);
        };
        const auto headerRow = [&] {
            drawRow(header, bold, false);
            rule(0.3, kInk);
        };
        // Asks for the height of four rows, so that the header row has ingredients or totals under
        // it on the same page.
        if (!pages.fits(4 * rowHeight)) pages.newPage();
        headerRow();
        for (size_t r = 0; r < rows.size(); ++r) {
            const bool last = r + 1 == rows.size();
            // Checked before each row, so a row is never split between pages. The column headings
            // are repeated on each page the table reaches.
            if (!pages.fits(rowHeight)) {
                pages.markMore();
                pages.newPage();
                headerRow();
            }
            if (last) rule(0.3, kInk);
            // Every second row is shaded, starting with the second; the totals are bold and
            // unshaded whatever their index.
            drawRow(rows[r], last ? bold : body, !last && r % 2 == 1);
        }
        rule(0.2, kRule);
    }

    pages.heading(QCoreApplication::translate("recipe_card", "Whole recipe"));
    for (const QString& text : figure_lines(totals)) pages.line(text, card_font(10));

    pages.heading(QCoreApplication::translate("recipe_card", "One portion"));
    // per_portion() may give no figures; the card then prints the message about portions in their
    // place and still counts as painted.
    if (const std::optional<recipes::Figures> portion =
            recipes::per_portion(totals, recipe_.portions)) {
        for (const QString& text : figure_lines(*portion)) pages.line(text, card_font(10));
    } else {
        pages.line(languages::translated("recipes", recipes::kBadPortions), card_font(10));
    }
    // newPage() numbers only the pages it leaves, so the last one is numbered here, before the
    // painter ends.
    pages.footer();
    painter.end();
    // A null string, which means success to the callers.
    return {};
}

// Replaces rather than drops characters, so "Mac/Cheese" becomes "Mac-Cheese.pdf".
QString suggested_file_name(const QString& recipe_name) {
    QString name;
    for (const QChar c : recipe_name.trimmed()) {
        // Separators and control characters have no place in a file's name.
        name += (c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                 c.category() == QChar::Other_Control)
                    ? QLatin1Char('-')
                    : c;
    }
    // A leading dot would make the file hidden on Unix-like systems, so ".stew" becomes "recipe
    // .stew.pdf".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("recipe "));
    // The cut comes before the suffix is added, so the extension survives a long name and the
    // result has at most 124 characters.
    return name.left(120) + QStringLiteral(".pdf");
}

// Callers test the result with isNull(), so a permitted file must give a null string.
QString refusal(const QString& file) {
    switch (db_routines::data_file_part(file)) {
        case db_routines::DataFilePart::DataFile:
            return localized(kCardIsDataFile);
        case db_routines::DataFilePart::Journal:
            return localized(kCardIsJournal);
        case db_routines::DataFilePart::None:
            break;
    }
    return {};
}

QString write(const QString& file, const QByteArray& pdf) {
    // Checked here as well as in write_card(), because print_card() passes this function on
    // directly.
    if (QString refused = refusal(file); !refused.isNull()) return refused;
    const QString why = private_files::write_file(file, pdf);
    return why.isNull() ? QString()
                        : localized(kCardFailed).arg(QFileInfo(file).absoluteFilePath(), why);
}

QString write_card(const QString& file, const Card& card) {
    // Refuses before the card is rendered. The PDF is then built entirely in memory, so a failure
    // in painting leaves an existing file untouched.
    if (QString refused = refusal(file); !refused.isNull()) return refused;
    QByteArray bytes;
    const QString failure =
        report_window::render_pdf([&card](QPagedPaintDevice& device) { return card.paint(device); },
                                  card.title(), report_window::page_layout(), bytes);
    if (!failure.isEmpty()) return failure;
    return write(file, bytes);
}

QString written_message(const QString& file) {
    //: %1 is the card's file as a full path.
    return QCoreApplication::translate("recipe_card", "The recipe card was written to %1.")
        .arg(QFileInfo(file).absoluteFilePath());
}

// The card is captured by reference and must outlive the callback's use. Passing write() applies
// the same refusals and messages to a PDF written from here.
void print_card(QWidget* parent, const Card& card) {
    report_window::print_pages(
        parent, card.title(), [&card](QPagedPaintDevice& device) { return card.paint(device); },
        write);
}

}  // namespace recipe_card
