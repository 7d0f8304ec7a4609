/*
 * Runs the two menu commands that copy the data file out or bring a copy back. Each command gets a
 * path from the user through `choose()`, stops silently if that path is empty, passes it to the
 * `backup` functions and shows a message from the outcome. Restoring also hands the core a
 * callback, so the confirmation question is asked from inside `backup::restore()`. Both questions
 * go through replaceable functions held for the whole process, with the real dialogs as the
 * fallback when none is installed.
 */
#include "backup/ui/data_commands.h"

#include "backup/backup.h"
#include "db/db_routines.h"
#include "dialogs/ui/dialog_controls.h"
#include "ui/data_events.h"
#include "ui/message.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace data_commands {

namespace {

QString backup_filter() {
    //: A file dialog's filter: keep "(*.sqlite)", ";;" and "(*)" exactly as they are.
    return QCoreApplication::translate("data_commands",
                                       "Brevanto backups (*.sqlite);;All files (*)");
}

QString ask(QWidget* parent, Choice choice, const QString& suggested) {
    if (choice == Choice::BackUpTo) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("data_commands", "Back Up Data"), suggested,
            backup_filter());
    }
    // A dialog object is needed here, since the static helper used for saving gives no access to
    // the sidebar.
    QFileDialog dialog(parent, QCoreApplication::translate("data_commands", "Restore Data"),
                       suggested, backup_filter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The copies a restore keeps are in the data folder, which the desktop hides from view.
    const QString data = db_routines::db_path();
    // `setSidebarUrls()` replaces the whole list, so the existing entries are passed back with the
    // new one; a data file at /home/a/x.sqlite adds /home/a.
    if (!data.isEmpty()) {
        dialog.setSidebarUrls(dialog.sidebarUrls()
                              << QUrl::fromLocalFile(QFileInfo(data).absolutePath()));
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool ask_to_confirm(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("data_commands", "Restore Data"), question,
                    QMessageBox::Cancel, parent);
    const QAbstractButton* replace = box.addButton(
        QCoreApplication::translate("data_commands", "Restore"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Closing the box or pressing Escape counts as Cancel, so only a click on the added button
    // gives true.
    return box.clickedButton() == replace;
}

// Returned by reference so that `set_file_chooser()` can swap the stored function in place.
FileChooser& chooser() {
    static FileChooser current;
    return current;
}

Confirmer& confirmer() {
    static Confirmer current;
    return current;
}

QString choose(QWidget* parent, Choice choice, const QString& suggested) {
    // An empty `std::function` tests false; calling it would throw.
    return chooser() ? chooser()(parent, choice, suggested) : ask(parent, choice, suggested);
}

}  // namespace

FileChooser set_file_chooser(FileChooser next) { return std::exchange(chooser(), std::move(next)); }

Confirmer set_confirmer(Confirmer next) { return std::exchange(confirmer(), std::move(next)); }

void back_up(QWidget* parent) {
    const QString target =
        choose(parent, Choice::BackUpTo,
               QDir(dialog_controls::suggested_folder()).filePath(backup::default_file_name()));
    if (target.isEmpty()) return;
    const backup::Outcome outcome = backup::back_up(target);
    show_message(outcome.ok ? backup::backed_up_message(target) : outcome.message);
}

void restore(QWidget* parent) {
    const QString chosen = choose(parent, Choice::RestoreFrom, dialog_controls::suggested_folder());
    if (chosen.isEmpty()) return;
    const backup::RestoreOutcome outcome =
        backup::restore(chosen, QDateTime::currentDateTime(), [parent](const QString& question) {
            // Looked up when the question is asked, not when the restore starts.
            return confirmer() ? confirmer()(parent, question) : ask_to_confirm(parent, question);
        });
    // The windows show the restored data before the confirmation is read.
    if (outcome.ok) emit dataEvents()->dataReplaced();
    show_message(outcome.message);
}

}  // namespace data_commands
