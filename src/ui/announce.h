#pragma once

#include <QString>

class QLabel;

// Writes a figure that changes while the user's focus is elsewhere (the calculator's result,
// the meal totals) and tells assistive technology that it changed, so a screen reader can
// speak the new figure. Writing the same text again tells nothing.
void announce(QLabel* label, const QString& text);
