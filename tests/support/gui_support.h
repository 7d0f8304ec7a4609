#pragma once

#include "support/test_support.h"
#include "ui/message.h"

#include <QStringList>

// Records every message the program shows instead of opening a blocking message box.
class MessageRecorder {
  public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList messages;

  private:
    MessageSink previous_;
};
