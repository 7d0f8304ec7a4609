#pragma once

#include "export/export.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// File > Export…: a small dialog for the folder and the days, then one call into the core.
namespace export_window {

struct Request {
    QString folder;
    data_export::Range range;
};

class ExportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ExportDialog(QWidget* parent = nullptr);

    // What the controls ask for; nothing while no folder is given.
    std::optional<Request> request() const;

    // What Export does with the request before the dialog closes: true when it is done. On
    // false the dialog stays open with its choices, so a mistyped folder costs one correction.
    using Attempt = std::function<bool(const Request&)>;
    void setAttempt(Attempt attempt) { attempt_ = std::move(attempt); }

    QLineEdit* folder() const { return folder_; }
    QPushButton* choose() const { return choose_; }
    QCheckBox* allDays() const { return allDays_; }
    QDateEdit* from() const { return from_; }
    QDateEdit* to() const { return to_; }
    QPushButton* exportButton() const { return export_; }

  private:
    void update();

    QLineEdit* folder_ = nullptr;
    QPushButton* choose_ = nullptr;
    QCheckBox* allDays_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QPushButton* export_ = nullptr;
    Attempt attempt_;
};

// Asks for the folder and the days; nothing when the user cancels. Tests put their own in
// place of the dialog.
using Asker = std::function<std::optional<Request>(QWidget* parent)>;
Asker set_asker(Asker asker);

// Exports what `request` asks for and shows the one message; true when the files were written.
bool run(const Request& request);

// File > Export…
void export_data(QWidget* parent);

}  // namespace export_window
