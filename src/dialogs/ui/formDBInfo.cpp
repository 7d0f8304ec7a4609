#include "dialogs/ui/formDBInfo.h"

#include "app/languages.h"
#include "app/ui/App.h"
#include "calc/number.h"
#include "dialogs/save_food.h"
#include "dialogs/ui/dialog_controls.h"
#include "ui/anchors.h"
#include "ui/announce.h"
#include "ui/mainWin.h"
#include "ui/message.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

#include <QAbstractItemView>
#include <QDate>

namespace {

SharedWindow<class formDBInfo> g_instance;

}  // namespace

formDBInfo::formDBInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("formDBInfo"));
    Layout();
    CreateControls();
    text_fit::keep_fitting_all(this);
}

void formDBInfo::Layout() {
    setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the small window that saves the calculation as a food.
    setWindowTitle(formDBInfo::tr("Add"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kSize);
    anchors_ = new Anchors(this, kSize);
}

void formDBInfo::CreateControls() {
    using A = Anchors;
    namespace dc = dialog_controls;
    // Texts name their class: lupdate loses the class after a call through the dc:: alias.

    //: Button of 115 by 35 pixels: at most about 14 characters.
    btnAddRec_ = dc::button(formDBInfo::tr("Save"), this);
    btnAddRec_->setObjectName(QStringLiteral("btnAddRec"));
    anchors_->add(btnAddRec_, {147, 127, 115, 35}, A::Right | A::Bottom);

    //: Button of 115 by 35 pixels: at most about 14 characters.
    PushButton2_ = dc::button(formDBInfo::tr("Close"), this);
    PushButton2_->setObjectName(QStringLiteral("PushButton2"));
    anchors_->add(PushButton2_, {20, 127, 115, 35}, A::Left | A::Bottom);

    txtFoodName_ = dc::field(dc::times_font(), this);
    txtFoodName_->setObjectName(QStringLiteral("txtFoodName"));
    txtFoodName_->setToolTip(formDBInfo::tr(
        "Name your food. You can have the same food with different serving amounts, just "
        "recalculated and save with a identifying name; “potatoes two servings” for "
        "example."));
    anchors_->add(txtFoodName_, {20, 38, 242, 22}, A::Left | A::Top | A::Right);

    popFoodCtg_ = new QComboBox(this);
    popFoodCtg_->setObjectName(QStringLiteral("popFoodCtg"));
    popFoodCtg_->setFont(dc::times_font());
    // The food's category is stored as the English name whatever the language: the item shows
    // the name in the user's language and carries the stored one as its data.
    for (const char* category :
         {"Dinner", "Lunch", "Brunch", "Breakfast", "Snack", "Desert", "Beverage"}) {
        const QString stored = QString::fromLatin1(category);
        popFoodCtg_->addItem(languages::meal_name(stored), stored);
    }
    popFoodCtg_->setCurrentIndex(0);
    anchors_->add(popFoodCtg_, {20, 91, 242, 20}, A::Left | A::Top | A::Right);

    //: Caption over the food name field.
    Label1_ = dc::label(formDBInfo::tr("Food"), dc::times_font(), Qt::black, this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    anchors_->add(Label1_, {20, 15, 242, 20}, A::Left | A::Top | A::Right);

    //: Caption over the meal category (Dinner, Lunch, ...) popup.
    Label2_ = dc::label(formDBInfo::tr("Category"), dc::times_font(), Qt::black, this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    anchors_->add(Label2_, {20, 72, 242, 20}, A::Left | A::Top | A::Right);

    setTabOrder(btnAddRec_, PushButton2_);
    setTabOrder(PushButton2_, txtFoodName_);
    setTabOrder(txtFoodName_, popFoodCtg_);
    // The name is what the user came to type.
    txtFoodName_->setFocus(Qt::OtherFocusReason);

    // Screen readers name the field and the popup by their captions.
    Label1_->setBuddy(txtFoodName_);
    Label2_->setBuddy(popFoodCtg_);
    // The open popup's list is what the reader lands on; it is named like the popup.
    popFoodCtg_->view()->setAccessibleName(Label2_->text());

    connect(btnAddRec_, &QPushButton::clicked, this, &formDBInfo::btnAddRec_Action);
    connect(PushButton2_, &QPushButton::clicked, this, &formDBInfo::PushButton2_Action);
    // Both buttons carry the default flag; Return on a button presses it, Return elsewhere
    // saves, Escape closes.
    dialog_controls::dialog_keys(this, btnAddRec_, PushButton2_);
}

void formDBInfo::btnAddRec_Action() {
    class mainWin* main = mainWin();
    const SaveFoodResult result = save_food({
        .name = txtFoodName_->text(),
        .category = popFoodCtg_->currentData().toString(),
        .servings = main->txtServing()->text(),
        .protein = main->txtProtein()->text(),
        .leucine = App::CALC_LEUC,
        .exchanges = App::CALC_EXCHG,
        .calc_servings = App::CALC_SERVINGS,
        .calc_protein = App::CALC_PROTEIN,
        .today = QDate::currentDate().toString(Qt::ISODate),
    });
    if (result.outcome != SaveOutcome::Stored) {
        show_message(result.message);
        return;
    }
    if (result.daily_leuc) {
        App::DAILY_LEUC = *result.daily_leuc;
        main->txtAlotted()->setText(number::shown(*result.daily_leuc));
    }
    App::CALC_LEUC.clear();
    App::CALC_EXCHG.clear();
    App::CALC_SERVINGS.clear();
    App::CALC_PROTEIN.clear();
    main->txtServing()->clear();
    main->txtProtein()->clear();
    announce(main->lblOutput(), QStringLiteral("0"));
    close();
}

void formDBInfo::PushButton2_Action() { close(); }

class formDBInfo* formDBInfo() {
    return g_instance.get([] { return new class formDBInfo(mainWin()); },
                          dialog_controls::place_over_parent);
}
