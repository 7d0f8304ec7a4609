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

// File > Back Up Data…
void back_up(QWidget* parent);
// File > Restore Data…; after a restore every open window is told through dataEvents().
void restore(QWidget* parent);

}  // namespace data_commands
