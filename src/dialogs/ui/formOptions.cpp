#include "dialogs/ui/formOptions.h"

#include "app/ui/App.h"
#include "calc/number.h"
#include "dialogs/save_options.h"
#include "dialogs/ui/dialog_controls.h"
#include "ui/anchors.h"
#include "ui/mainWin.h"
#include "ui/message.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

namespace {
SharedWindow<class formOptions> g_instance;
}

formOptions::formOptions(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("formOptions"));
    Layout();
    CreateControls();
    text_fit::keep_fitting_all(this);
}

void formOptions::Layout() {
    setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the Options window, 282 pixels wide.
    setWindowTitle(formOptions::tr("Options"));
    // Only the dialog's own two buttons end it: no close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kSize);
    anchors_ = new Anchors(this, kSize);
}

void formOptions::CreateControls() {
    using A = Anchors;
    namespace dc = dialog_controls;
    // Texts name their class: lupdate loses the class after a call through the dc:: alias.

    //: Button of 115 by 35 pixels: at most about 14 characters.
    PushButton1_ = dc::button(formOptions::tr("Close"), this);
    PushButton1_->setObjectName(QStringLiteral("PushButton1"));
    anchors_->add(PushButton1_, {20, 102, 115, 35}, A::Left | A::Bottom);

    //: Button of 115 by 35 pixels: at most about 14 characters.
    PushButton2_ = dc::button(formOptions::tr("Save"), this);
    PushButton2_->setObjectName(QStringLiteral("PushButton2"));
    anchors_->add(PushButton2_, {147, 102, 115, 35}, A::Right | A::Bottom);

    //: Caption over the daily leucine allowance field, 242 pixels wide: at most about 36
    //: characters. (mg) is milligrams.
    Label1_ = dc::label(formOptions::tr("Recommended Leucine(mg) Per Day:"), dc::system_font(),
                        Qt::black, this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    anchors_->add(Label1_, {20, 20, 242, 20}, A::Left | A::Top | A::Right);

    txtRecLue_ = dc::field(dc::system_font(), this);
    txtRecLue_->setObjectName(QStringLiteral("txtRecLue"));
    anchors_->add(txtRecLue_, {20, 44, 242, 22}, A::Left | A::Top | A::Right);

    //: Note under the allowance field: the figure comes from the user's doctor or dietitian.
    //: 242 pixels wide: at most about 36 characters.
    Label2_ = dc::label(formOptions::tr("provided by physician/nutritionist"), dc::system_font(),
                        QColor(0x3a, 0x3a, 0x3a), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    anchors_->add(Label2_, {20, 66, 242, 20}, A::Left | A::Top);

    setTabOrder(PushButton1_, PushButton2_);
    setTabOrder(PushButton2_, txtRecLue_);
    // The figure is what the user came to type.
    txtRecLue_->setFocus(Qt::OtherFocusReason);

    // Screen readers name the field by its caption and read the note under it as its
    // description.
    Label1_->setBuddy(txtRecLue_);
    txtRecLue_->setAccessibleDescription(Label2_->text());

    connect(PushButton1_, &QPushButton::clicked, this, &formOptions::PushButton1_Action);
    connect(PushButton2_, &QPushButton::clicked, this, &formOptions::PushButton2_Action);
    // Both buttons carry the default flag; Return on a button presses it, Return elsewhere
    // saves, Escape closes.
    dialog_controls::dialog_keys(this, PushButton2_, PushButton1_);
}

void formOptions::PushButton1_Action() { close(); }

void formOptions::PushButton2_Action() {
    const QString text = txtRecLue_->text();
    const SaveOptionsResult result = save_options(text);
    if (result.outcome != SaveOutcome::Stored) {
        show_message(result.message);
        return;
    }
    App::DAILY_LEUC = result.stored;
    mainWin()->txtAlotted()->setText(number::shown(result.stored));
    close();
}

class formOptions* formOptions() {
    return g_instance.get([] { return new class formOptions(mainWin()); },
                          dialog_controls::place_over_parent);
}
