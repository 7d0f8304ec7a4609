/*
 * Lets the user pick a folder and a span of days, then hands them to export_csv() and shows its
 * outcome. Pressing Export turns the controls into a Request and passes it to the attempt, here
 * run(); the dialog closes only when that returns true. An asker put in place by set_asker()
 * supplies the Request instead, and no dialog is made.
 */
#include "export/ui/export_window.h"

#include "dialogs/ui/dialog_controls.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace export_window {

namespace {

// A static inside the function is built on first use, so set_asker() works however early it is
// called. Empty means the dialog is used.
Asker& asker() {
    static Asker current;
    return current;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExportDialog"));
    //: The window's title: the data exported as CSV files for a spreadsheet or a clinic.
    setWindowTitle(tr("Export"));
    // addMonths() falls back to a month's last day: from 31 May the range starts on 28 February,
    // or 29 in a leap year.
    const QDate today = QDate::currentDate();

    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("folder"));
    folder_->setMinimumWidth(320);
    folder_->setText(QDir::toNativeSeparators(dialog_controls::suggested_folder()));
    choose_ = new QPushButton(tr("Choose…"), this);
    choose_->setObjectName(QStringLiteral("choose"));
    // The last three months: the usual time between two clinic visits.
    const dialog_controls::DateRange days =
        dialog_controls::date_range(this, today.addMonths(-3), today);
    allDays_ = days.allDays;
    from_ = days.from;
    to_ = days.to;

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    export_ = buttons->addButton(tr("Export"), QDialogButtonBox::AcceptRole);
    export_->setObjectName(QStringLiteral("export"));
    export_->setDefault(true);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(choose_);
    auto* form = new QFormLayout(this);
    // A label of its own, so its access key reaches the folder field inside the row.
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    folderLabel->setBuddy(folder_);
    form->addRow(folderLabel, folderRow);
    dialog_controls::add_date_rows(form, days);
    form->addRow(buttons);

    connect(choose_, &QPushButton::clicked, this, [this] {
        const QString chosen =
            QFileDialog::getExistingDirectory(this, windowTitle(), folder_->text());
        // A cancelled chooser returns an empty string; the folder already typed then stays.
        if (!chosen.isEmpty()) folder_->setText(QDir::toNativeSeparators(chosen));
    });
    // Not wired straight to accept(), which would close the dialog even after a failed export.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const std::optional<Request> asked = request();
        if (asked && (!attempt_ || attempt_(*asked))) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(folder_, &QLineEdit::textChanged, this, &ExportDialog::update);
    // The folder was filled in before textChanged was connected, so the button's first state is
    // set here.
    update();
}

// Trims as request() does, so a folder of spaces alone leaves Export disabled.
void ExportDialog::update() { export_->setEnabled(!folder_->text().trimmed().isEmpty()); }

std::optional<Request> ExportDialog::request() const {
    const QString folder = folder_->text().trimmed();
    if (folder.isEmpty()) return std::nullopt;
    Request request{QDir::fromNativeSeparators(folder), {}};
    // With all days ticked both ends stay empty, which export_csv() takes as no limit.
    if (!allDays_->isChecked()) request.range = {from_->date(), to_->date()};
    return request;
}

// Hands back the asker replaced, so a caller can restore it afterwards.
Asker set_asker(Asker next) { return std::exchange(asker(), std::move(next)); }

bool run(const Request& request) {
    const data_export::Outcome outcome = data_export::export_csv(request.folder, request.range);
    show_message(outcome.ok ? data_export::exported_message(request.folder, outcome.files,
                                                            outcome.made_folder)
                            : outcome.message);
    return outcome.ok;
}

void export_data(QWidget* parent) {
    if (asker()) {
        // The result is dropped: after a failure the asker is not asked again.
        if (const std::optional<Request> request = asker()(parent)) run(*request);
        return;
    }
    ExportDialog dialog(parent);
    // Must come before exec(), which returns only once the dialog has closed; the export runs
    // inside it.
    dialog.setAttempt(run);
    dialog.exec();
}

}  // namespace export_window
