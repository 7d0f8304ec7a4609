#pragma once

#include <QString>

#include <functional>

class QWidget;

// The File menu's commands that copy the data file: each asks for a file, makes one call into
// the core, and shows its one message.
namespace data_commands {

enum class Choice { BackUpTo, RestoreFrom };

// Asks the user for a file: where to write a backup (starting from `suggested`), or which backup
// to restore. An empty result means the user cancelled. Tests put their own in place of the file
// dialog.
using FileChooser =
    std::function<QString(QWidget* parent, Choice choice, const QString& suggested)>;
// Installs `chooser` (an empty one restores the file dialog) and gives back the previous one.
FileChooser set_file_chooser(FileChooser chooser);

// Asks the user whether to go on, with `question` (a restore's, naming what is replaced by what).
// Tests put their own in place of the message box.
using Confirmer = std::function<bool(QWidget* parent, const QString& question)>;
// Installs `confirmer` (an empty one restores the message box) and gives back the previous one.
Confirmer set_confirmer(Confirmer confirmer);

// File > Back Up Data…
void back_up(QWidget* parent);
// File > Restore Data…: asks for the backup, then, once it has passed its checks, whether to
// replace the current data with it; after a restore every open window is told through
// dataEvents().
void restore(QWidget* parent);

}  // namespace data_commands
