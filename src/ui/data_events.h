#pragma once

#include "db/data_identity.h"
#include "db/store.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QFileSystemWatcher;

// News about the data file that every open window may need. A window that shows stored data
// connects to dataReplaced() and reads again what it shows, as it does when it opens.
class DataEvents : public QObject {
    Q_OBJECT
  public:
    DataEvents();

    // Notices when another running copy of the program replaces the data file (a restore there
    // renames a new file into its place): the data folder is watched, and the data path looked
    // at again whenever the program becomes active. Watches the data folder of the moment; a
    // second call moves the watch there.
    void watchDataFile();
    // Looks at the data path now: when it names another file than the one last seen, emits
    // dataReplaced(). A path with no file for the moment changes nothing.
    void checkDataFile();

  signals:
    // The data file was replaced as a whole (a restore): everything read before is stale.
    void dataReplaced();

  private:
    QPointer<QFileSystemWatcher> watcher_;
    data_identity::Identity seen_;
};

// The one instance, made on first use and kept for the process.
DataEvents* dataEvents();

// A write found the data file replaced under the window that made it: every window reads again
// (and forgets what it could undo), then `message` is shown. Both wait for the event loop, so an
// undo command may call this while its own stack is still running it.
void announceReplaced(const QString& message);

// Shows a write's one message, through announceReplaced() when the write was refused because the
// data file had been replaced.
void tell(bool replaced, const QString& message);
void tell(const store::Result& result);
