#pragma once

#include "report/clinic_report.h"

#include <QDialog>
#include <QPageSize>

#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPagedPaintDevice;
class QPageLayout;
class QPrinter;
class QPushButton;

// File > Clinic Report… and File > Print…: the clinic report painted onto pages, as a PDF file
// or through the system's print dialog. The texts and figures come from clinic_report; the
// chart is a history_chart::Chart of its own, handed the report's days.
namespace report_window {

struct Request {
    QString file;  // the PDF to write; empty when printing
    clinic_report::Range range;
};

// The days, and for a PDF the file: a small dialog like the export's.
class ReportDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Purpose { File, Print };
    explicit ReportDialog(Purpose purpose, QWidget* parent = nullptr);

    // What the controls ask for; nothing while a PDF has no file name.
    std::optional<Request> request() const;

    // What the OK button does with the request before the dialog closes: true when it is done.
    // On false the dialog stays open with its choices, so a file that could not be written costs
    // one correction, not every choice again.
    using Attempt = std::function<bool(const Request&)>;
    void setAttempt(Attempt attempt) { attempt_ = std::move(attempt); }

    QLineEdit* file() const { return file_; }  // none when printing
    QPushButton* choose() const { return choose_; }
    QCheckBox* allDays() const { return allDays_; }
    QDateEdit* from() const { return from_; }
    QDateEdit* to() const { return to_; }
    QPushButton* okButton() const { return ok_; }

  private:
    void update();

    Purpose purpose_;
    QLineEdit* file_ = nullptr;
    QPushButton* choose_ = nullptr;
    QCheckBox* allDays_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QPushButton* ok_ = nullptr;
    Attempt attempt_;
};

// Asks for the days (and the file); nothing when the user cancels. Tests put their own in
// place of the dialog.
using Asker = std::function<std::optional<Request>(ReportDialog::Purpose, QWidget* parent)>;
Asker set_asker(Asker asker);

// The file picker behind Choose…: the file chosen, or empty when none was. Tests put their own
// in place of the system's.
using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
FileChooser set_file_chooser(FileChooser chooser);

// The system's print dialog for `printer`: true to print. Tests put their own in its place,
// which points the printer at a file instead of blocking.
using PrintAsker = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrintAsker set_print_asker(PrintAsker asker);

// A4, or Letter where the locale measures in the US system.
QPageSize locale_page_size();

// The same print and PDF path serves every printed document (the clinic report, a recipe card):
// a painter of pages, handed its data, and these.
//
// Paints a document's pages onto `device`: null on success, else the one message.
using PagePainter = std::function<QString(QPagedPaintDevice& device)>;
// Writes a finished PDF to a file, whole and readable by its owner only, refusing the data file:
// null on success, else the one message.
using PdfWrite = std::function<QString(const QString& file, const QByteArray& pdf)>;
// The locale's paper with the report's margins.
QPageLayout page_layout();
// The pages as a PDF file's bytes, titled `title`. Null on success, else the one message.
QString render_pdf(const PagePainter& paint, const QString& title, const QPageLayout& layout,
                   QByteArray& bytes);
// Prints the pages through the system's print dialog and shows the one message. Pages the
// dialog sends to a PDF file are written through `write`, not by the printer in place.
void print_pages(QWidget* parent, const QString& title, const PagePainter& paint,
                 const PdfWrite& write);

// Paints the report onto `device`, page after page. Null on success, else the one message.
QString paint(QPagedPaintDevice& device, const clinic_report::Report& report);

// Reads the report for `range`, paints it as a PDF and writes it to `file`, readable by its
// owner only. Null on success, else the one message. Needs a QApplication (Qt Charts draws the
// chart), but makes no window.
QString write_report(const QString& file, const clinic_report::Range& range);

// Writes the report `request` asks for and shows the one message; true when it was written.
bool save(const Request& request);

// File > Clinic Report…
void save_report(QWidget* parent);
// File > Print…
void print_report(QWidget* parent);

}  // namespace report_window
