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
};

// Asks for the folder and the days; nothing when the user cancels. Tests put their own in
// place of the dialog.
using Asker = std::function<std::optional<Request>(QWidget* parent)>;
Asker set_asker(Asker asker);

// File > Export…
void export_data(QWidget* parent);

}  // namespace export_window
