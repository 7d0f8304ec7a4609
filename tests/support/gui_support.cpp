#include "support/gui_support.h"

MessageRecorder::MessageRecorder() {
    previous_ = set_message_sink([this](const QString& text) { messages << text; });
}

MessageRecorder::~MessageRecorder() { set_message_sink(std::move(previous_)); }
