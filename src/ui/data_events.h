#pragma once

#include <QObject>
#include <QString>

// News about the data file that every open window may need. A window that shows stored data
// connects to dataReplaced() and reads again what it shows, as it does when it opens.
class DataEvents : public QObject {
    Q_OBJECT
  signals:
    // The data file was replaced as a whole (a restore): everything read before is stale.
    void dataReplaced();
};

// The one instance, made on first use and kept for the process.
DataEvents* dataEvents();

// A write found the data file replaced under the window that made it: every window reads again
// (and forgets what it could undo), then `message` is shown. Both wait for the event loop, so an
// undo command may call this while its own stack is still running it.
void announceReplaced(const QString& message);
