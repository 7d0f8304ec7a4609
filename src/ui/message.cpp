/*
 * Hands a text to the installed sink or, without one, to a modal box that holds the caller until
 * it is closed; empty text is dropped first.
 */
#include "ui/message.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageSink& sink() {
    static MessageSink current;
    return current;
}
}  // namespace

void show_message(const QString& text) {
    if (text.isEmpty()) return;
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

MessageSink set_message_sink(MessageSink next) { return std::exchange(sink(), std::move(next)); }
