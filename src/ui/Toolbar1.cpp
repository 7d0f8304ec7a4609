#include "ui/Toolbar1.h"

#include "ui/pictures.h"

#include <QToolButton>

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));

    const auto make = [this](const char* name, const QString& caption, const QIcon& icon) {
        auto* button = new QAction(icon, caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setCheckable(false);
        button->setEnabled(true);
        button->setToolTip(QString());
        addAction(button);
        return button;
    };
    //: Toolbar button caption under a 32-pixel picture: at most about 12 characters.
    viewCalc = make("viewCalc", tr("Calculator"), toolbarCalc());
    //: Toolbar button caption under a 32-pixel picture: at most about 12 characters.
    viewMeals = make("viewMeals", tr("Meals"), toolbarFood());

    // The button Qt shows when the buttons do not fit the toolbar's width; hidden or not, a
    // screen reader finds it, so it carries a name.
    if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(tr("More toolbar buttons"));
    }
}
