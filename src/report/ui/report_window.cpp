#include "report/ui/report_window.h"

#include "app/dates.h"
#include "dialogs/ui/dialog_controls.h"
#include "history/ui/history_chart.h"
#include "ui/message.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace report_window {

namespace {

Asker& asker() {
    static Asker current;
    return current;
}

PrintAsker& print_asker() {
    static PrintAsker current;
    return current;
}

FileChooser& file_chooser() {
    static FileChooser current;
    return current;
}

std::optional<Request> ask(ReportDialog::Purpose purpose, QWidget* parent) {
    ReportDialog dialog(purpose, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.request();
}

bool ask_printer(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// ---- Painting -----------------------------------------------------------------------------

const QColor kInk(0x20, 0x20, 0x20);
const QColor kQuiet(0x60, 0x60, 0x60);
const QColor kRule(0xa0, 0xa0, 0xa0);
const QColor kShade(0xf0, 0xf0, 0xf0);

QFont report_font(qreal points, bool bold = false) {
    QFont font;
    // The sans-serif face the package brings, wherever the report is made.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Paints from the top of the first page down, starting a new page where the next part does
// not fit.
class Pages {
  public:
    Pages(QPagedPaintDevice& device, QPainter& painter, const clinic_report::Report& report)
        : device_(device), painter_(painter), report_(report) {
        mm_ = device.logicalDpiY() / 25.4;
        width_ = device.width();
        bottom_ = device.height() - 8 * mm_;  // room for the page number
    }

    qreal mm() const { return mm_; }
    qreal width() const { return width_; }
    qreal y() const { return y_; }
    void skip(qreal height) { y_ += height; }

    // Room for `height` more on this page, else the next page.
    void need(qreal height) {
        if (y_ + height > bottom_ && y_ > 0.0) newPage();
    }

    void newPage() {
        footer();
        device_.newPage();
        ++page_;
        y_ = 0.0;
        // Each later page says what it belongs to.
        line(report_.title + QStringLiteral(" · ") + report_.period_text, report_font(8), kQuiet);
        skip(2 * mm_);
    }

    // One line of text (wrapped when it is longer than the page is wide).
    void line(const QString& text, const QFont& font, const QColor& colour = kInk) {
        painter_.setFont(font);
        const QRectF room(0, 0, width_, 1e6);
        const QRectF bounds = painter_.boundingRect(room, Qt::TextWordWrap, text);
        need(bounds.height());
        painter_.setPen(colour);
        painter_.drawText(QRectF(0, y_, width_, bounds.height()), Qt::TextWordWrap, text);
        y_ += bounds.height();
    }

    void heading(const QString& text) {
        need(20 * mm_);  // a heading never ends a page
        skip(4 * mm_);
        line(text, report_font(13, true));
        skip(1.5 * mm_);
    }

    // A table with a header row repeated on each page. `weights` share out the width; with a
    // `stretch` column, the other columns take the width their contents need and that one the
    // rest of the page, its text wrapped onto a few lines where it is long. `right` marks the
    // columns of figures.
    void table(const clinic_report::Table& table, const QList<qreal>& weights,
               const QList<bool>& right, int stretch = -1) {
        if (table.rows.empty()) {
            line(table.empty_text, report_font(10), kQuiet);
            return;
        }
        const QFont body = report_font(9);
        const QFont bold = report_font(9, true);
        const QFontMetricsF metrics(body, &device_);
        const QFontMetricsF boldMetrics(bold, &device_);
        const qreal pad = 1.2 * mm_;
        const QList<qreal> x =
            stretch < 0 ? shared(weights) : fitted(table, stretch, metrics, boldMetrics, pad);
        const qreal lineHeight = metrics.height();
        const qreal rowPad = 1.2 * mm_;

        // The header's titles may take two lines in a narrow column.
        qreal headerHeight = lineHeight + rowPad;
        painter_.setFont(bold);
        for (int c = 0; c < table.header.size(); ++c) {
            const QRectF room(0, 0, x[c + 1] - x[c] - 2 * pad, 1e6);
            headerHeight = std::max(
                headerHeight,
                painter_.boundingRect(room, Qt::TextWordWrap, table.header[c]).height() + pad);
        }
        const auto header = [&] {
            painter_.setFont(bold);
            painter_.setPen(kInk);
            for (int c = 0; c < table.header.size(); ++c) {
                const QRectF cell(x[c] + pad, y_, x[c + 1] - x[c] - 2 * pad, headerHeight);
                painter_.drawText(cell,
                                  Qt::TextWordWrap | Qt::AlignBottom |
                                      (right.value(c) ? Qt::AlignRight : Qt::AlignLeft),
                                  table.header[c]);
            }
            y_ += headerHeight;
            painter_.setPen(QPen(kInk, 0.3 * mm_));
            painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
            y_ += 0.5 * mm_;
        };

        need(headerHeight + 3 * (lineHeight + rowPad));
        header();
        int shaded = 0;
        for (const QStringList& row : table.rows) {
            // Each cell's lines: one, elided where it is too long, but the stretching column's
            // text may wrap onto a few.
            std::vector<QStringList> cells;
            int lines = 1;
            for (int c = 0; c < row.size() && c + 1 < x.size(); ++c) {
                // The row's lines are the table's own: a line break is a space.
                QString text = row[c];
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                text.replace(QLatin1Char('\r'), QLatin1Char(' '));
                const qreal room = x[c + 1] - x[c] - 2 * pad;
                cells.push_back(c == stretch
                                    ? wrapped(text, body, room, kWrappedLines)
                                    : QStringList{metrics.elidedText(text, Qt::ElideRight, room)});
                lines = std::max(lines, int(cells.back().size()));
            }
            const qreal rowHeight = lines * lineHeight + rowPad;
            if (y_ + rowHeight > bottom_) {
                newPage();
                header();
            }
            if (shaded++ % 2 == 1) {
                painter_.fillRect(QRectF(0, y_, width_, rowHeight), kShade);
            }
            painter_.setFont(body);
            painter_.setPen(kInk);
            for (int c = 0; c < int(cells.size()); ++c) {
                for (int l = 0; l < cells[size_t(c)].size(); ++l) {
                    const QRectF cell(x[c] + pad, y_ + rowPad / 2 + l * lineHeight,
                                      x[c + 1] - x[c] - 2 * pad, lineHeight);
                    painter_.drawText(
                        cell, Qt::AlignVCenter | (right.value(c) ? Qt::AlignRight : Qt::AlignLeft),
                        cells[size_t(c)][l]);
                }
            }
            y_ += rowHeight;
        }
        painter_.setPen(QPen(kRule, 0.2 * mm_));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
    }

    void footer() {
        painter_.setFont(report_font(8));
        painter_.setPen(kQuiet);
        painter_.drawText(QRectF(0, device_.height() - 6 * mm_, width_, 6 * mm_),
                          Qt::AlignRight | Qt::AlignBottom,
                          //: The page number at the foot of a printed page.
                          QCoreApplication::translate("report_window", "Page %1").arg(page_));
    }

  private:
    static constexpr int kWrappedLines = 3;

    // Column edges from 0 to the page's width, shared out by `weights`.
    QList<qreal> shared(const QList<qreal>& weights) const {
        const qreal total = std::accumulate(weights.begin(), weights.end(), 0.0);
        QList<qreal> x{0.0};
        for (qreal w : weights) x << x.last() + width_ * w / total;
        return x;
    }

    // Column edges where each column but `stretch` is as wide as its widest cell (and its
    // title's longest word, the title wrapping at its spaces), and `stretch` takes the rest: at
    // least a quarter of the page, the others narrowed in proportion to leave it that.
    QList<qreal> fitted(const clinic_report::Table& table, int stretch,
                        const QFontMetricsF& metrics, const QFontMetricsF& boldMetrics,
                        qreal pad) const {
        const int columns = int(table.header.size());
        QList<qreal> widths(columns, 0.0);
        for (int c = 0; c < columns; ++c) {
            for (const QString& word : table.header[c].split(QLatin1Char(' '))) {
                widths[c] = std::max(widths[c], boldMetrics.horizontalAdvance(word));
            }
        }
        for (const QStringList& row : table.rows) {
            for (int c = 0; c < columns && c < row.size(); ++c) {
                if (c != stretch)
                    widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]));
            }
        }
        qreal fixed = 0.0;
        for (int c = 0; c < columns; ++c) {
            // A little over the measure, so that the title's layout, which rounds its own
            // way, still finds its words room.
            widths[c] = widths[c] * 1.02 + 2 * pad;
            if (c != stretch) fixed += widths[c];
        }
        const qreal most = width_ * 3 / 4;
        const qreal scale = fixed > most ? most / fixed : 1.0;
        QList<qreal> x{0.0};
        for (int c = 0; c < columns; ++c) {
            x << (c == stretch ? x.last() + width_ - fixed * scale : x.last() + widths[c] * scale);
        }
        x.last() = width_;
        return x;
    }

    // `text` in lines at most `room` wide, broken between words where it can be; at most
    // `most` lines, the last ending in an ellipsis when the text goes on.
    QStringList wrapped(const QString& text, const QFont& font, qreal room, int most) const {
        const QFontMetricsF metrics(font, &device_);
        if (metrics.horizontalAdvance(text) <= room) return {text};
        QTextLayout layout(text, font, &device_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            if (lines.size() == most - 1) {
                lines << metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight,
                                            room);
                break;
            }
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const clinic_report::Report& report_;
    qreal mm_ = 1.0;
    qreal width_ = 0.0;
    qreal bottom_ = 0.0;
    qreal y_ = 0.0;
    int page_ = 1;
};

// The History chart over the report's days, in light colours, laid out at about a window's
// size and scaled onto the page, so the texts keep the proportions they have on screen. The
// legend is as wide as the History window's, a little wider than its chart.
void paint_chart(QPainter& painter, Pages& pages, const clinic_report::Report& report) {
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::WindowText, kInk);
    light.setColor(QPalette::Text, kInk);
    light.setColor(QPalette::Mid, QColor(0xd0, 0xd0, 0xd0));
    history_chart::Chart chart;
    chart.setLook(light, dialog_controls::system_font());
    chart.setData(
        {report.chart_days, report.samples, report.target, report.unit, report.chart.title});
    const QSizeF size = chart.layOut(QSize(760, 340), 798);
    const qreal height = pages.width() * size.height() / size.width();
    pages.need(height);
    chart.paint(painter, QRectF(0, pages.y(), pages.width(), height));
    pages.skip(height);
}

}  // namespace

ReportDialog::ReportDialog(Purpose purpose, QWidget* parent) : QDialog(parent), purpose_(purpose) {
    setObjectName(QStringLiteral("ReportDialog"));
    if (purpose == Purpose::File) {
        //: The title of the dialog that saves the clinic report as a PDF file.
        setWindowTitle(tr("Clinic Report"));
    } else {
        //: The title of the dialog that prints the clinic report.
        setWindowTitle(tr("Print"));
    }
    const QDate today = QDate::currentDate();

    // The last three months, the usual time between two clinic visits, or since the diary
    // began when it is younger.
    const dialog_controls::DateRange days =
        dialog_controls::date_range(this, clinic_report::default_from(today), today);
    allDays_ = days.allDays;
    from_ = days.from;
    to_ = days.to;

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    ok_ = buttons->addButton(purpose == Purpose::File ? tr("Save") : tr("Print…"),
                             QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);

    auto* form = new QFormLayout(this);
    if (purpose == Purpose::File) {
        file_ = new QLineEdit(this);
        file_->setObjectName(QStringLiteral("file"));
        file_->setMinimumWidth(420);
        file_->setText(
            QDir::toNativeSeparators(QDir(dialog_controls::suggested_folder())
                                         .filePath(clinic_report::default_file_name(today))));
        choose_ = new QPushButton(tr("Choose…"), this);
        choose_->setObjectName(QStringLiteral("choose"));
        auto* fileRow = new QHBoxLayout;
        fileRow->addWidget(file_, 1);
        fileRow->addWidget(choose_);
        // A label of its own, so its access key reaches the file field inside the row.
        auto* fileLabel = new QLabel(tr("F&ile:"), this);
        fileLabel->setBuddy(file_);
        form->addRow(fileLabel, fileRow);
        connect(choose_, &QPushButton::clicked, this, [this] {
            const QString chosen =
                file_chooser() ? file_chooser()(this, file_->text())
                               : QFileDialog::getSaveFileName(this, windowTitle(), file_->text(),
                                                              //: The file dialog's filter.
                                                              tr("PDF files (*.pdf)"));
            if (chosen.isEmpty()) return;
            file_->setText(QDir::toNativeSeparators(chosen));
            // The file is what Choose… was for: Return now saves, rather than choosing again.
            ok_->setFocus(Qt::OtherFocusReason);
            ok_->setDefault(true);
        });
        connect(file_, &QLineEdit::textChanged, this, &ReportDialog::update);
    }
    dialog_controls::add_date_rows(form, days);
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const std::optional<Request> asked = request();
        if (asked && (!attempt_ || attempt_(*asked))) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    update();
}

void ReportDialog::update() { ok_->setEnabled(!file_ || !file_->text().trimmed().isEmpty()); }

std::optional<Request> ReportDialog::request() const {
    Request request;
    if (file_) {
        request.file = QDir::fromNativeSeparators(file_->text().trimmed());
        if (request.file.isEmpty()) return std::nullopt;
    }
    if (!allDays_->isChecked()) request.range = {from_->date(), to_->date()};
    return request;
}

Asker set_asker(Asker next) { return std::exchange(asker(), std::move(next)); }
FileChooser set_file_chooser(FileChooser next) {
    return std::exchange(file_chooser(), std::move(next));
}
PrintAsker set_print_asker(PrintAsker next) {
    return std::exchange(print_asker(), std::move(next));
}

QPageSize locale_page_size() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

QString paint(QPagedPaintDevice& device, const clinic_report::Report& report) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return clinic_report::in_force(clinic_report::kReportNotPainted);
    }
    Pages pages(device, painter, report);
    const qreal mm = pages.mm();

    pages.line(report.title, report_font(20, true));
    pages.skip(1.5 * mm);
    pages.line(report.period_text, report_font(11));
    // What was prescribed, whatever the period holds.
    pages.line(report.allowance_text, report_font(11));
    pages.line(report.target_text, report_font(11));
    pages.skip(0.5 * mm);
    pages.line(report.made_text, report_font(8), kQuiet);

    //: A heading of the report, above the chart.
    pages.heading(QCoreApplication::translate("report_window", "Leucine per day"));
    paint_chart(painter, pages, report);
    pages.skip(2 * mm);
    if (!report.chart.whole) pages.line(report.chart.text, report_font(9), kQuiet);
    for (const QString& text : report.summary_lines) pages.line(text, report_font(10));

    //: A heading of the report, above the table of daily totals.
    pages.heading(
        QCoreApplication::translate("report_window", "Daily totals against the allowance"));
    {
        QList<qreal> weights{1.3, 1.1, 1.1, 1.2, 0.8};
        QList<bool> right{false, true, true, true, false};
        // Isoleucine and valine, when the period has them: room for "1234.5 (12 of 15)".
        while (weights.size() < report.totals.header.size()) {
            weights << 1.6;
            right << true;
        }
        pages.table(report.totals, weights, right);
    }

    //: A heading of the report, above the blood samples.
    pages.heading(QCoreApplication::translate("report_window", "Blood levels"));
    pages.line(report.target_text, report_font(10));
    pages.line(report.blood_summary_text, report_font(10));
    // Without samples the summary has said so; an empty table would only say it again.
    if (!report.blood.rows.empty()) {
        pages.skip(2 * mm);
        // The note takes the room the figures leave.
        pages.table(report.blood, {}, {false, false, true, true, true, true, false, false},
                    int(report.blood.header.size()) - 1);
    }
    pages.footer();
    painter.end();
    return {};
}

QPageLayout page_layout() {
    return QPageLayout(locale_page_size(), QPageLayout::Portrait, QMarginsF(15, 15, 15, 12),
                       QPageLayout::Millimeter);
}

QString render_pdf(const PagePainter& paint, const QString& title, const QPageLayout& layout,
                   QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(layout);
    pdf.setResolution(300);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Brevanto"));
    return paint(pdf);
}

void print_pages(QWidget* parent, const QString& title, const PagePainter& paint,
                 const PdfWrite& write) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(locale_page_size());
    printer.setPageMargins(QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter);
    printer.setDocName(title);
    const bool print =
        print_asker() ? print_asker()(printer, parent) : ask_printer(printer, parent);
    if (!print) return;
    // The print dialog may send the pages to a file. Qt would write it in place, with the
    // umask's mode: it is made as a saved PDF is, whole and readable by its owner only.
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        QByteArray bytes;
        QString failure = render_pdf(paint, title, printer.pageLayout(), bytes);
        if (failure.isEmpty()) failure = write(file, bytes);
        return show_message(failure);
    }
    show_message(paint(printer));
}

namespace {

// The report's pages, for the print and PDF path.
PagePainter report_pages(const clinic_report::Report& report) {
    return [&report](QPagedPaintDevice& device) { return paint(device, report); };
}

QString report_title(const clinic_report::Report& report) {
    return report.title + QStringLiteral(", ") + report.period_text;
}

}  // namespace

QString write_report(const QString& file, const clinic_report::Range& range) {
    if (QString refused = clinic_report::refusal(file); !refused.isNull()) return refused;
    const clinic_report::Read read = clinic_report::read(range);
    if (!read.report) return read.message;
    QByteArray bytes;
    if (QString failure = render_pdf(report_pages(*read.report), report_title(*read.report),
                                     page_layout(), bytes);
        !failure.isEmpty()) {
        return failure;
    }
    return clinic_report::write(file, bytes);
}

bool save(const Request& request) {
    const QString failure = write_report(request.file, request.range);
    show_message(failure.isEmpty() ? clinic_report::written_message(request.file) : failure);
    return failure.isEmpty();
}

void save_report(QWidget* parent) {
    if (asker()) {
        if (const std::optional<Request> request = asker()(ReportDialog::Purpose::File, parent)) {
            save(*request);
        }
        return;
    }
    ReportDialog dialog(ReportDialog::Purpose::File, parent);
    dialog.setAttempt(save);
    dialog.exec();
}

void print_report(QWidget* parent) {
    const std::optional<Request> request = asker() ? asker()(ReportDialog::Purpose::Print, parent)
                                                   : ask(ReportDialog::Purpose::Print, parent);
    if (!request) return;
    const clinic_report::Read read = clinic_report::read(request->range);
    if (!read.report) return show_message(read.message);
    // The print dialog's file gets the same refusal of the data file as a saved report.
    print_pages(parent, report_title(*read.report), report_pages(*read.report),
                clinic_report::write);
}

}  // namespace report_window
