#include "ui/mainWin.h"

#include "app/ui/App.h"
#include "backup/ui/data_commands.h"
#include "blood/ui/formBlood.h"
#include "calc/allowance.h"
#include "calc/calc_leucine.h"
#include "calc/number.h"
#include "dialogs/ui/dialog_controls.h"
#include "dialogs/ui/formDBInfo.h"
#include "dialogs/ui/formOptions.h"
#include "diary/ui/formDiary.h"
#include "export/ui/export_window.h"
#include "history/ui/formHistory.h"
#include "meals/food_delete.h"
#include "meals/meal_totals.h"
#include "meals/ui/food_view.h"
#include "recipes/ui/formRecipes.h"
#include "reference/ui/formReference.h"
#include "report/ui/report_window.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/anchors.h"
#include "ui/announce.h"
#include "ui/data_events.h"
#include "ui/formAbout.h"
#include "ui/message.h"
#include "ui/shapes.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

QFont system_font() { return dialog_controls::system_font(); }
QFont times_font() { return dialog_controls::times_font(); }

void set_background(QWidget* w, QPalette::ColorRole role, QColor colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

QLabel* make_label(const QString& text, QWidget* parent, bool opaque, const QFont& font,
                   Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setAutoFillBackground(opaque);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    set_background(label, QPalette::WindowText, Qt::black);
    return label;
}

QLineEdit* make_field(const QString& cue, QWidget* parent, bool editable, QColor background) {
    auto* field = new QLineEdit(parent);
    // No length limit: QLineEdit would otherwise cut a long paste at 32767 characters.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setPlaceholderText(cue);
    field->setReadOnly(!editable);
    field->setFrame(true);
    field->setFont(system_font());
    set_background(field, QPalette::Base, background);
    set_background(field, QPalette::Text, Qt::black);
    return field;
}

QPushButton* make_button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(system_font());
    button->setDefault(true);
    return button;
}

SharedWindow<class mainWin> g_instance;

// The meals page's ticked foods, as the list shows them, for the Diary.
std::vector<diary::FoodCells> ticked_foods(const meals::FoodModel& model) {
    std::vector<diary::FoodCells> foods;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!model.ticked(row)) continue;
        foods.push_back({model.text(row, meals::ColFood), model.text(row, meals::ColCtg),
                         model.text(row, meals::ColSrv), model.text(row, meals::ColLeu),
                         model.text(row, meals::ColPrt), model.text(row, meals::ColExc),
                         model.text(row, meals::ColId)});
    }
    return foods;
}

}  // namespace

mainWin::mainWin() {
    setObjectName(QStringLiteral("mainWin"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    Layout();
    CreateControls();
    AddMenuHandlers();
    show();
    // The window's own maximum, not only its content's: window managers take a window whose
    // maximum equals its minimum as fixed and offer no maximise button for it. (Set once
    // shown, when the menu bar and toolbar have their heights.)
    setContentMaximumSize(kCalcSize);
    // Centre on the main screen once the window knows its full size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frame = frameGeometry();
        move(screen->availableGeometry().center() - frame.center() + pos());
    }
    Event_Open();
}

mainWin::~mainWin() = default;

void mainWin::Layout() {
    setMenuBar(MainMenuBar());
    menuBar()->setVisible(true);
    setWindowTitle(QStringLiteral("Brevanto"));
    // A document window that only the Quit command ends: no close button, minimise only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setUnifiedTitleAndToolBarOnMac(true);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    anchors_ = new Anchors(content, kCalcSize);
    content->setMinimumSize(kCalcSize);
    content->setMaximumSize(kCalcSize);
}

void mainWin::CreateControls() {
    QWidget* content = centralWidget();
    using A = Anchors;

    PagePanel1_ = new QStackedWidget(content);
    PagePanel1_->setObjectName(QStringLiteral("PagePanel1"));
    auto* page1 = new QWidget(PagePanel1_);
    auto* page2 = new QWidget(PagePanel1_);
    page1->setObjectName(QStringLiteral("page1"));
    page2->setObjectName(QStringLiteral("page2"));
    PagePanel1_->addWidget(page1);
    PagePanel1_->addWidget(page2);
    anchors_->add(PagePanel1_, {0, 0, 318, 370}, A::All);

    lstData_ = new QTableView(page2);
    lstData_->setObjectName(QStringLiteral("lstData"));
    lstData_->setFrameShape(QFrame::NoFrame);
    lstData_->setAttribute(Qt::WA_MacShowFocusRect, false);
    lstData_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstData_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstData_->setShowGrid(true);
    lstData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstData_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstData_->setDragEnabled(false);
    lstData_->setDragDropMode(QAbstractItemView::NoDragDrop);
    lstData_->horizontalHeader()->setVisible(true);
    lstData_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lstData_->horizontalHeader()->setSectionsMovable(false);
    lstData_->verticalHeader()->setVisible(false);
    lstData_->setFont(system_font());
    // Tab leaves the list for the next control; the arrow keys move within it.
    lstData_->setTabKeyNavigation(false);
    lstData_->setAccessibleName(tr("Saved foods"));
    foodList_ = new meals::FoodListView(lstData_);
    anchors_->add(lstData_, {0, 0, 318, 280}, A::All);

    RoundRectangle1_ =
        new Shape(QColor(0xFF, 0xFF, 0xFF), QColor(0x90, 0x90, 0x90), 1, QSize(16, 16), page1);
    RoundRectangle1_->setObjectName(QStringLiteral("RoundRectangle1"));
    anchors_->add(RoundRectangle1_, {20, 23, 278, 44}, A::Left | A::Top | A::Right);

    lblOutput_ =
        make_label(QStringLiteral("0"), RoundRectangle1_, false, system_font(), Qt::AlignLeft);
    lblOutput_->setObjectName(QStringLiteral("lblOutput"));
    anchors_->add(lblOutput_, {32, 35, 254, 20}, A::Left | A::Top | A::Right);

    //: Button of 115 by 35 pixels: at most about 14 characters.
    btnCalc_ = make_button(tr("Calculate"), page1);
    btnCalc_->setObjectName(QStringLiteral("btnCalc"));
    anchors_->add(btnCalc_, {183, 314, 115, 35}, A::Right | A::Bottom);

    //: Button of 115 by 35 pixels that saves the calculation as a food: at most about 14
    //: characters.
    PushButton2_ = make_button(tr("Add As Food"), page1);
    PushButton2_->setObjectName(QStringLiteral("PushButton2"));
    PushButton2_->setToolTip(
        tr("Add a food in the meal database. I recommend only calculating actual amounts that "
           "you will eat for that product not the total servings listed the product."));
    anchors_->add(PushButton2_, {20, 315, 115, 35}, A::Left | A::Bottom);

    //: Frame title over the protein and servings fields, 278 pixels wide: at most about 35
    //: characters.
    GroupBox1_ = new QGroupBox(tr("Calculator"), page1);
    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1_->setFont(system_font());
    anchors_->add(GroupBox1_, {20, 90, 278, 107}, A::Left | A::Top | A::Right);

    //: Caption left of the protein field; about 145 pixels before the field starts: at most
    //: about 22 characters. (g) is grams.
    Label1_ =
        make_label(tr("Protein(g) per Serving:"), GroupBox1_, true, system_font(), Qt::AlignLeft);
    Label1_->setObjectName(QStringLiteral("Label1"));
    anchors_->add(Label1_, {39, 157, 161, 20}, A::Left | A::Top);

    txtProtein_ = make_field(QStringLiteral("0 g"), GroupBox1_, true, QColor(0xFF, 0xFF, 0xFF));
    txtProtein_->setObjectName(QStringLiteral("txtProtein"));
    txtProtein_->setToolTip(
        tr("Enter the protein in grams from the product’s nutritional labeling. This is typically "
           "the amount per serving so if the product has 3 servings and list 2 grams or protein "
           "the total for all three would be 6 grams of protein."));
    anchors_->add(txtProtein_, {185, 157, 95, 22}, A::Top | A::Right);

    txtServing_ = make_field(QStringLiteral("0"), GroupBox1_, true, QColor(0xFF, 0xFF, 0xFF));
    txtServing_->setObjectName(QStringLiteral("txtServing"));
    txtServing_->setToolTip(
        tr("Enter the servings from the product’s nutritional labeling or "
           "the amount you plan to consume."));
    anchors_->add(txtServing_, {185, 120, 95, 22}, A::Top | A::Right);

    //: Caption left of the servings field, 139 pixels wide: at most about 21 characters.
    Label2_ =
        make_label(tr("Enter Serving Amount:"), GroupBox1_, true, system_font(), Qt::AlignLeft);
    Label2_->setObjectName(QStringLiteral("Label2"));
    anchors_->add(Label2_, {39, 121, 139, 20}, A::Left | A::Top);

    //: Frame title over the remaining allowance, 278 pixels wide: at most about 38 characters.
    //: Mg is milligrams.
    GroupBox2_ = new QGroupBox(tr("Recommended Mg Leucine Per Day"), page1);
    GroupBox2_->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2_->setFont(system_font());
    anchors_->add(GroupBox2_, {20, 216, 278, 79}, A::Left | A::Right | A::Bottom);

    //: Caption left of the field with the leucine left of the day's allowance, 135 pixels
    //: wide: at most about 20 characters.
    Label3_ = make_label(tr("Leucine Remaining:"), GroupBox2_, true, system_font(), Qt::AlignLeft);
    Label3_->setObjectName(QStringLiteral("Label3"));
    anchors_->add(Label3_, {40, 252, 135, 20}, A::Left | A::Top);

    txtAlotted_ = make_field(QStringLiteral("0 mg"), page1, false, QColor(0xE2, 0xE2, 0xE2));
    txtAlotted_->setObjectName(QStringLiteral("txtAlotted"));
    anchors_->add(txtAlotted_, {185, 253, 95, 22}, A::Right | A::Bottom);

    Rectangle1_ = new Shape(QColor(0xBA, 0xBA, 0xBA), QColor(), 0, QSize(), page2);
    Rectangle1_->setObjectName(QStringLiteral("Rectangle1"));
    anchors_->add(Rectangle1_, {-1, 279, 320, 91}, A::Left | A::Right | A::Bottom);

    const auto total_label = [&](QLabel*& label, const char* name, const QString& text,
                                 QRect design) {
        label = make_label(text, Rectangle1_, false, times_font(), Qt::AlignHCenter);
        label->setObjectName(QString::fromLatin1(name));
        anchors_->add(label, design, A::Right | A::Bottom);
    };
    // The three captions are bold 14-point text in 203 pixels beside their figures.
    //: Caption of the ticked foods' protein total: at most about 22 characters. (g) is grams.
    total_label(Label4_, "Label4", tr("Meal Total Protein(g):"), {45, 289, 203, 20});
    //: Caption of the ticked foods' leucine total: at most about 22 characters. (mg) is
    //: milligrams.
    total_label(Label5_, "Label5", tr("Meal Total Leucine(mg):"), {45, 314, 203, 20});
    //: Caption of the ticked foods' total of leucine exchanges (30 mg of leucine each): at most
    //: about 22 characters.
    total_label(Label6_, "Label6", tr("Total Exchange:"), {45, 338, 203, 20});
    total_label(lblTotalProtein_, "lblTotalProtein", QStringLiteral("0"), {244, 290, 55, 20});
    total_label(lblTotalLeucine_, "lblTotalLeucine", QStringLiteral("0"), {244, 314, 55, 20});
    total_label(lblTotalExchange_, "lblTotalExchange", QStringLiteral("0"), {244, 338, 55, 20});

    mainToolbar_ = new Toolbar1(this);
    mainToolbar_->setObjectName(QStringLiteral("mainToolbar"));
    addToolBar(Qt::TopToolBarArea, mainToolbar_);

    PagePanel1_->setCurrentIndex(0);

    // Keyboard order: the list, then the calculator's buttons, its two fields and the allowance,
    // then the toolbar's two buttons, so the pages can be switched without a mouse.
    QWidget* calc_button = mainToolbar_->widgetForAction(mainToolbar_->viewCalc);
    QWidget* meals_button = mainToolbar_->widgetForAction(mainToolbar_->viewMeals);
    calc_button->setFocusPolicy(Qt::TabFocus);
    meals_button->setFocusPolicy(Qt::TabFocus);
    setTabOrder(lstData_, btnCalc_);
    setTabOrder(btnCalc_, PushButton2_);
    setTabOrder(PushButton2_, txtServing_);
    setTabOrder(txtServing_, txtProtein_);
    setTabOrder(txtProtein_, txtAlotted_);
    setTabOrder(txtAlotted_, calc_button);
    setTabOrder(calc_button, meals_button);

    // Screen readers name each field by its caption. Label3 sits in the group box while its
    // field does not, so that field is named directly; each meal total is labelled by its
    // caption.
    Label1_->setBuddy(txtProtein_);
    Label2_->setBuddy(txtServing_);
    txtAlotted_->setAccessibleName(Label3_->text());
    Label4_->setBuddy(lblTotalProtein_);
    Label5_->setBuddy(lblTotalLeucine_);
    Label6_->setBuddy(lblTotalExchange_);

    connect(btnCalc_, &QPushButton::clicked, this, &mainWin::btnCalc_Action);
    connect(PushButton2_, &QPushButton::clicked, this, &mainWin::PushButton2_Action);
    connect(mainToolbar_, &QToolBar::actionTriggered, this, &mainWin::mainToolbar_Action);
    connect(foodList_, &meals::FoodListView::cellAction, this, &mainWin::lstData_CellAction);
    connect(foodList_, &meals::FoodListView::contextClick, this, &mainWin::lstData_CellClick);
    foodList_->delegate()->setPaintBackground(
        [this](QPainter* g, const QRect& cell, int row, int column) {
            return lstData_CellBackgroundPaint(g, cell, row, column);
        });
    // Return in either calculator field calculates.
    connect(txtServing_, &QLineEdit::returnPressed, btnCalc_, &QPushButton::click);
    connect(txtProtein_, &QLineEdit::returnPressed, btnCalc_, &QPushButton::click);

    text_fit::keep_fitting_all(this);
}

void mainWin::AddMenuHandlers() {
    auto* bar = MainMenuBar();
    connect(bar->mnuOptions, &QAction::triggered, this, &mainWin::_mnuOptions_Action);
    connect(bar->HelpAbout, &QAction::triggered, this, &mainWin::_HelpAbout_Action);
    connect(bar->mnuExport, &QAction::triggered, this,
            [this] { export_window::export_data(this); });
    connect(bar->mnuClinicReport, &QAction::triggered, this,
            [this] { report_window::save_report(this); });
    connect(bar->mnuPrint, &QAction::triggered, this,
            [this] { report_window::print_report(this); });
    connect(bar->mnuBackUp, &QAction::triggered, this, [this] { data_commands::back_up(this); });
    connect(bar->mnuRestore, &QAction::triggered, this, [this] { data_commands::restore(this); });
    connect(dataEvents(), &DataEvents::dataReplaced, this, &mainWin::Event_DataReplaced);
    // Another running copy may restore a backup too; every window then reads again.
    dataEvents()->watchDataFile();
    connect(bar->mnuOpenDiary, &QAction::triggered, this, [] { diary_menu::open_diary(); });
    connect(bar->mnuLogCalculation, &QAction::triggered, this, [this] {
        diary_menu::log_calculation({App::CALC_LEUC, App::CALC_EXCHG, App::CALC_SERVINGS,
                                     App::CALC_PROTEIN, txtServing_->text(), txtProtein_->text()});
    });
    connect(bar->mnuLogTicked, &QAction::triggered, this,
            [this] { diary_menu::log_ticked(ticked_foods(*foodList_->model())); });
    connect(bar->mnuHistory, &QAction::triggered, this, [this] {
        class formHistory* history = history_menu::open_history();
        // A day History asks for opens in the Diary; wired once, whoever made the window.
        disconnect(history, &formHistory::dayOpened, this, nullptr);
        connect(history, &formHistory::dayOpened, this,
                [](QDate day) { diary_menu::open_day(day); });
    });
    connect(bar->mnuBloodLevels, &QAction::triggered, this,
            [] { blood_menu::open_blood_levels(); });
    connect(bar->mnuFoodReference, &QAction::triggered, this, [this] {
        class formReference* reference = reference_menu::open_reference();
        // Wired once, whoever made the window.
        disconnect(reference, nullptr, this, nullptr);
        connect(reference, &formReference::logRequested, this,
                [reference](const diary::LogInput& input) {
                    if (const std::optional<QDate> day = diary_menu::log_portion(input)) {
                        reference->showLogged(*day);
                    }
                });
        // A food saved from the reference belongs in the list at once when the list is shown.
        connect(reference, &formReference::foodSaved, this, [this] {
            if (PagePanel1_->currentIndex() == 1) loadFoods();
        });
    });
    connect(bar->mnuRecipes, &QAction::triggered, this, [this] {
        class formRecipes* recipes = recipes_menu::open_recipes();
        // Wired once, whoever made the window.
        disconnect(recipes, nullptr, this, nullptr);
        connect(recipes, &formRecipes::logRequested, this, [recipes](const diary::LogInput& input) {
            if (const std::optional<QDate> day = diary_menu::log_portion(input)) {
                recipes->showLogged(*day);
            }
        });
        // A portion saved as a food belongs in the list at once when the list is shown.
        connect(recipes, &formRecipes::foodSaved, this, [this] {
            if (PagePanel1_->currentIndex() == 1) loadFoods();
        });
    });
}

void mainWin::Event_DataReplaced() {
    const AllowanceRead read = read_allowance();
    show_message(read.message);
    if (read.value) {
        App::DAILY_LEUC = *read.value;
        txtAlotted_->setText(number::shown(*read.value));
    }
    // The meals page lists the restored foods as if it had just been opened.
    if (PagePanel1_->currentIndex() == 1) mainToolbar_Action(mainToolbar_->viewMeals);
}

void mainWin::Event_Open() {
    txtServing_->setFocus(Qt::OtherFocusReason);
    txtProtein_->clear();
    txtServing_->clear();

    const AllowanceRead read = read_allowance();
    show_message(read.message);
    if (read.value) {
        App::DAILY_LEUC = *read.value;
        txtAlotted_->setText(number::shown(*read.value));
    }

    for (QLabel* label :
         {lblTotalProtein_, lblTotalLeucine_, lblTotalExchange_, Label4_, Label5_, Label6_}) {
        label->setFont(text_fit::sized(label->font(), 14));
    }
    for (QLabel* label : {Label4_, Label5_, Label6_}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
}

void mainWin::btnCalc_Action() {
    const AllowanceRead read = read_allowance();
    show_message(read.message);
    if (read.value) App::DAILY_LEUC = *read.value;
    // After a failed read the field shows the allowance last read, not an earlier remaining
    // figure, so a failing data file cannot make the remaining fall from one calculation to the
    // next.
    txtAlotted_->setText(number::shown(App::DAILY_LEUC));

    const QString servings = txtServing_->text();
    const QString protein = txtProtein_->text();
    const LeucineResult result = calc_leucine(protein, servings, App::DAILY_LEUC);
    // Written once, so a screen reader hears the result and not a "0" before it.
    announce(lblOutput_, result.has_result ? result.output_text : QStringLiteral("0"));
    if (!result.has_result) return;
    App::CALC_LEUC = result.leucine_text;
    App::CALC_EXCHG = result.exchanges_text;
    App::CALC_SERVINGS = servings;
    App::CALC_PROTEIN = protein;
    txtAlotted_->setText(number::shown(result.remaining_text));
}

// Opens the Add dialog and returns at once; whether there is a calculation to save is decided
// when the user presses Save.
void mainWin::PushButton2_Action() { dialog_controls::present(formDBInfo()); }

void mainWin::mainToolbar_Action(QAction* item) {
    const QString name = item ? item->objectName() : QString();
    if (name == QLatin1String("viewCalc")) {
        setContentSize(kCalcSize);
        setContentMaximumSize(kCalcSize);
        PagePanel1_->setCurrentIndex(0);
        txtServing_->setFocus(Qt::OtherFocusReason);
    } else if (name == QLatin1String("viewMeals")) {
        foodList_->model()->clear();
        // The maximum goes first: the window could not grow past the calculator's maximum.
        setContentMaximumSize(kMealsMaximum);
        setContentSize(kMealsSize);
        keepOnScreen();
        loadFoods();
        PagePanel1_->setCurrentIndex(1);
    }
}

void mainWin::loadFoods() {
    foodList_->model()->clear();
    App::MEAL_TOTAL_LEUC = 0;
    App::MEAL_TOTAL_PROT = 0;
    App::MEAL_TOTAL_EXCG = 0;
    announce(lblTotalProtein_, QStringLiteral("0"));
    announce(lblTotalLeucine_, QStringLiteral("0"));
    announce(lblTotalExchange_, QStringLiteral("0"));
    // The model carries the eight columns, their headings and the tick column; a rebuilt
    // list comes in query order, so an earlier heading click's order goes.
    lstData_->horizontalHeader()->setVisible(true);
    foodList_->clearOrder();
    foodList_->hideIdColumn();
    show_message(foodList_->model()->load());
}

void mainWin::lstData_CellAction(int row, int /*column*/) {
    const bool ticked = foodList_->ticked(row);
    foodList_->selectRow(row);
    if (row < 0 || !foodList_->isRowSelected(row)) return;
    meals::MealTotals totals{App::MEAL_TOTAL_LEUC, App::MEAL_TOTAL_PROT, App::MEAL_TOTAL_EXCG};
    const meals::TotalLabels labels = meals::apply_tick(
        ticked, foodList_->text(row, meals::ColLeu), foodList_->text(row, meals::ColPrt),
        foodList_->text(row, meals::ColExc), totals);
    App::MEAL_TOTAL_LEUC = totals.leucine;
    App::MEAL_TOTAL_PROT = totals.protein;
    App::MEAL_TOTAL_EXCG = totals.exchanges;
    announce(lblTotalProtein_, labels.protein);
    announce(lblTotalLeucine_, labels.leucine);
    announce(lblTotalExchange_, labels.exchanges);
}

// Called for contextual clicks only (a right click or the context-menu key); the list handles
// every other click itself.
bool mainWin::lstData_CellClick(int row, int /*column*/, const QPoint& global_pos) {
    foodList_->selectRow(row);
    const QPersistentModelIndex target(foodList_->proxy()->index(row, meals::ColTick));
    const std::unique_ptr<QMenu> menu(meals::FoodListView::buildRowMenu(this));
    if (!meals::FoodListView::runMenu(*menu, global_pos) || !target.isValid()) return true;

    const meals::DeleteResult result = meals::delete_food(
        foodList_->text(target.row(), meals::ColId), foodList_->text(target.row(), meals::ColCtg),
        foodList_->model()->file());
    // A list read from a file that has since been replaced is read again.
    tell(result.outcome == meals::DeleteOutcome::Replaced, result.message);
    // The row leaves the list whatever became of the stored food; if it is still stored, the
    // next opening of the meals page lists it again.
    if (target.isValid()) foodList_->model()->removeFood(foodList_->sourceRow(target.row()));
    return true;
}

bool mainWin::lstData_CellBackgroundPaint(QPainter* g, const QRect& cell, int row, int /*column*/) {
    g->fillRect(cell, QColor(QRgb(meals::row_background(row, foodList_->isRowSelected(row)))));
    return true;
}

bool mainWin::_mnuOptions_Action() {
    dialog_controls::present(formOptions());
    return true;
}

bool mainWin::_HelpAbout_Action() {
    dialog_controls::present(formAbout());
    return true;
}

QMenu* mainWin::AboutMenu() const { return MainMenuBar()->AboutMenu; }
QAction* mainWin::HelpAbout() const { return MainMenuBar()->HelpAbout; }
QMenu* mainWin::FileMenu() const { return MainMenuBar()->FileMenu; }
QAction* mainWin::FileQuit() const { return MainMenuBar()->FileQuit; }
QAction* mainWin::mnuOptions() const { return MainMenuBar()->mnuOptions; }

QSize mainWin::chrome() const {
    // Everything the window holds besides its content area: menu bar and toolbar.
    layout()->activate();
    return size() - centralWidget()->size();
}

QSize mainWin::contentSize() const { return centralWidget()->size(); }

void mainWin::setContentSize(QSize size) { resize(size + chrome()); }

void mainWin::keepOnScreen() {
    // The window widens to the right; when that would take it past the screen's edge, it moves
    // left as far as needed, never past the screen's left edge.
    const QScreen* where = screen();
    if (!where) return;
    const QRect available = where->availableGeometry();
    const QRect frame = frameGeometry();
    const int overflow = frame.right() - available.right();
    if (overflow <= 0) return;
    move(pos() - QPoint(std::min(overflow, std::max(0, frame.left() - available.left())), 0));
}

void mainWin::setContentMaximumSize(QSize size) {
    centralWidget()->setMaximumSize(size);
    setMaximumSize(size + chrome());
}

void mainWin::closeEvent(QCloseEvent* event) {
    // Many window managers draw a close button whatever the window asks for, and the end of a
    // desktop session closes every window; refusing would leave that button dead and hold the
    // session up. The request is granted and ends the program as Quit does.
    event->accept();
    FileQuit()->trigger();
}

class mainWin* mainWin() {
    return g_instance.made([] { return new class mainWin(); });
}
