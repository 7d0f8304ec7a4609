/*
 * Takes the two File menu commands from file choice to message. The path comes from the installed
 * chooser or, when none is installed, from Qt's file dialog. An empty path ends the command with
 * nothing touched and nothing shown; otherwise the backup core is called once and its outcome
 * supplies the text.
 */
#include "backup/data_commands.h"

#include "backup/backup.h"
#include "ui/data_events.h"
#include "ui/message.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace data_commands {

namespace {

const QString kBackupFilter = QStringLiteral("Brevanto backups (*.sqlite);;All files (*)");

QString ask(QWidget* parent, Choice choice, const QString& suggested) {
    if (choice == Choice::BackUpTo) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Back Up Data"), suggested,
                                            kBackupFilter);
    }
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Restore Data"), suggested,
                                        kBackupFilter);
}

// Holds the one chooser the commands share. It starts as an empty std::function, which tests false
// in choose() and so selects the file dialog.
FileChooser& chooser() {
    static FileChooser current;
    return current;
}

QString choose(QWidget* parent, Choice choice, const QString& suggested) {
    return chooser() ? chooser()(parent, choice, suggested) : ask(parent, choice, suggested);
}

QString documents() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt gives an empty string when it cannot determine the location, so the home folder stands
    // in.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

}  // namespace

// Handing back the previous chooser lets a caller put it back afterwards.
FileChooser set_file_chooser(FileChooser next) { return std::exchange(chooser(), std::move(next)); }

void back_up(QWidget* parent) {
    const QString target =
        choose(parent, Choice::BackUpTo, QDir(documents()).filePath(backup::default_file_name()));
    if (target.isEmpty()) return;
    const backup::Outcome outcome = backup::back_up(target);
    show_message(outcome.ok ? backup::backed_up_message(target) : outcome.message);
}

void restore(QWidget* parent) {
    const QString chosen = choose(parent, Choice::RestoreFrom, documents());
    if (chosen.isEmpty()) return;
    const backup::RestoreOutcome outcome = backup::restore(chosen);
    // The windows show the restored data before the confirmation is read.
    if (outcome.ok) emit dataEvents()->dataReplaced();
    show_message(outcome.message);
}

}  // namespace data_commands
