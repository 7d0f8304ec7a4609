#include "ui/data_events.h"

#include "ui/message.h"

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
