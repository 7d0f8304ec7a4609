#pragma once

#include <QString>

#include <functional>

// Every message of the program reaches the user through show_message: a simple message box.
// Tests put a recording sink in its place so that nothing blocks and the texts can be checked.
using MessageSink = std::function<void(const QString&)>;

void show_message(const QString& text);
// Installs `sink` (an empty sink restores the message box) and gives back the previous one.
MessageSink set_message_sink(MessageSink sink);
