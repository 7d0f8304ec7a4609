#include "ui/announce.h"

#include <QAccessible>
#include <QLabel>

void announce(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    // A label's accessible name is its text, and QLabel reports the change of name itself;
    // a label that carries a fixed accessible name does not, so it is reported here.
    if (!label->accessibleName().isEmpty()) {
        QAccessibleEvent name(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
}
