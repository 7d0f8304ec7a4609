#pragma once

#include <QString>

#include <optional>

// The recommended daily leucine as the calculator page reads it: a connection of its own, the
// stored text, and at most one message when the file cannot be opened or read.
struct AllowanceRead {
    std::optional<QString> value;  // empty text when none is stored; nothing on failure
    QString message;
};
AllowanceRead read_allowance();
