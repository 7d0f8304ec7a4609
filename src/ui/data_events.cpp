#include "ui/data_events.h"

#include "db/db_routines.h"
#include "ui/message.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>

DataEvents::DataEvents() {
    // Whoever announced the new file, it is the one seen from now on; the watch then finds
    // nothing more to say about it. Connected first, so it runs before any window reads.
    connect(this, &DataEvents::dataReplaced, this, [this] {
        const data_identity::Identity now = data_identity::current();
        if (now.known) seen_ = now;
    });
}

void DataEvents::watchDataFile() {
    if (!watcher_) {
        // Goes with the application, while its event dispatcher is still there.
        watcher_ = new QFileSystemWatcher(QCoreApplication::instance());
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DataEvents::checkDataFile);
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            connect(gui, &QGuiApplication::applicationStateChanged, this,
                    [this](Qt::ApplicationState state) {
                        if (state == Qt::ApplicationActive) checkDataFile();
                    });
        }
    }
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    const QString path = db_routines::db_path();
    if (!path.isEmpty()) watcher_->addPath(QFileInfo(path).path());
    seen_ = data_identity::current();
}

void DataEvents::checkDataFile() {
    const data_identity::Identity now = data_identity::current();
    if (!now.known || now == seen_) return;
    const bool first = !seen_.known;
    seen_ = now;
    // The first data file made after start-up is the one the windows read, not a replacement.
    if (!first) emit dataReplaced();
}

DataEvents* dataEvents() {
    static DataEvents instance;
    return &instance;
}

void announceReplaced(const QString& message) {
    QMetaObject::invokeMethod(
        dataEvents(),
        [message] {
            emit dataEvents()->dataReplaced();
            show_message(message);
        },
        Qt::QueuedConnection);
}

void tell(bool replaced, const QString& message) {
    if (replaced) {
        announceReplaced(message);
    } else {
        show_message(message);
    }
}

void tell(const store::Result& result) {
    tell(result.outcome == store::Outcome::Replaced, result.message);
}
