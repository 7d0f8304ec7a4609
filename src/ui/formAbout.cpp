#include "ui/formAbout.h"

#include "dialogs/ui/dialog_controls.h"
#include "ui/MainMenuBar.h"
#include "ui/anchors.h"
#include "ui/legal_text.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

namespace {
SharedWindow<class formAbout> g_instance;
}

formAbout::formAbout(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("formAbout"));
    Layout();
    CreateControls();
    text_fit::keep_fitting_all(this);
}

void formAbout::Layout() {
    setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the Legal and About window, 282 pixels wide.
    setWindowTitle(formAbout::tr("Legal"));
    // Its Close button is the one way out: no close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kSize);
    anchors_ = new Anchors(this, kSize);
}

void formAbout::CreateControls() {
    using A = Anchors;
    namespace dc = dialog_controls;
    // Texts name their class: lupdate loses the class after a call through the dc:: alias.

    //: Button of 115 by 35 pixels: at most about 14 characters.
    PushButton1_ = dc::button(formAbout::tr("Close"), this);
    PushButton1_->setObjectName(QStringLiteral("PushButton1"));
    anchors_->add(PushButton1_, {83, 191, 115, 35}, A::Left | A::Right | A::Bottom);

    TextArea1_ = new QTextEdit(this);
    TextArea1_->setObjectName(QStringLiteral("TextArea1"));
    TextArea1_->setFont(dc::system_font());
    TextArea1_->setReadOnly(false);
    TextArea1_->setAcceptRichText(true);
    TextArea1_->setLineWrapMode(QTextEdit::WidgetWidth);
    TextArea1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1_->setTabChangesFocus(true);
    QPalette palette = TextArea1_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // The selection shows only while the text has the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    TextArea1_->setPalette(palette);
    TextArea1_->setPlainText(legal_text::full());
    TextArea1_->setAccessibleName(formAbout::tr("Legal and About text"));
    anchors_->add(TextArea1_, {20, 51, 242, 128}, A::All);

    //: The product name and its version, 242 pixels wide: at most about 35 characters.
    Label1_ = dc::label(formAbout::tr("Brevanto ver. %1").arg(QLatin1Char('1')), dc::system_font(),
                        Qt::black, this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAutoFillBackground(true);
    anchors_->add(Label1_, {20, 18, 242, 20}, A::Left | A::Top | A::Right);

    setTabOrder(PushButton1_, TextArea1_);

    connect(PushButton1_, &QPushButton::clicked, this, &formAbout::PushButton1_Action);
    // Return in the text is a new line; Escape closes, as Close does.
    dialog_controls::dialog_keys(this, nullptr, PushButton1_);
}

void formAbout::PushButton1_Action() { close(); }

class formAbout* formAbout() {
    // It belongs to the window that carries the menu bar, the main window, and stays in front of
    // it.
    return g_instance.get([] { return new class formAbout(MainMenuBar()->parentWidget()); },
                          dialog_controls::place_over_parent);
}
