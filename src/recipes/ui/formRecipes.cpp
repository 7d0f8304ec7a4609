/*
 * Runs the window where recipes are listed, edited, logged, saved as foods and printed, together
 * with the small dialog that asks for a food's category. A read fills recipe_ and file_ together,
 * and the later writes hand both back, so a row changed elsewhere is refused instead of
 * overwritten. Adding an ingredient takes two steps: a choice sets pick_, pickId_ and the page of
 * the add panel, then Add stores what pick_ says. Undo commands hold their own copies of the rows
 * and of the file's identity, and read the window again after they have run.
 */
#include "recipes/ui/formRecipes.h"

#include "app/dates.h"
#include "app/languages.h"
#include "calc/number.h"
#include "dialogs/save_food.h"
#include "dialogs/ui/dialog_controls.h"
#include "meals/food_list.h"
#include "recipes/ui/ingredient_model.h"
#include "recipes/ui/recipe_card.h"
#include "reference/ui/formReference.h"
#include "ui/announce.h"
#include "ui/data_events.h"
#include "ui/done_command.h"
#include "ui/message.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The word class is needed here and further down because the function formRecipes() shares the
// class's name and hides it: where both are declared, the bare name means the function.
SharedWindow<class formRecipes> g_instance;
// Where and how large the window was when last closed, for the next opening.
QByteArray g_geometry;

// Applies until a window has been closed once; the constructor then lays the kept geometry over
// it. The width equals the two starting widths of the splitter, 200 + 760.
constexpr QSize kDefaultSize{960, 700};
// The most suggestions of each source the Add ingredient field lists.
constexpr int kSuggested = 30;

// Where a suggestion comes from and what it is, beside the plain name the field takes.
constexpr int kPickRole = Qt::UserRole + 1;
// A saved food's ID for Pick::Food, the reference's food number for Pick::Reference, and 0 for
// typed figures. It means something only together with kPickRole, since the two kinds of number
// may coincide.
constexpr int kIdRole = Qt::UserRole + 2;
// The name without the bracketed source that the list shows: a row reading "Oats (food reference)"
// puts "Oats" in the field.
constexpr int kNameRole = Qt::UserRole + 3;

// The message for Add pressed while the Add ingredient field is blank.
QString choose_first() {
    return QCoreApplication::translate(
        "formRecipes",
        "Type an ingredient's name in Add ingredient and choose it (Return) before adding it.");
}

// Holds the replacement for the delete question, empty until set_confirmer gives one;
// btnDelete_Action tests it and falls back to ask_to_confirm. It is returned by reference so that
// set_confirmer can exchange it in place.
recipes_menu::Confirmer& confirmer() {
    static recipes_menu::Confirmer current;
    return current;
}

// The same arrangement for the PDF file name: while it is empty, btnPdf_Action opens the ordinary
// save dialog.
recipes_menu::FileChooser& file_chooser() {
    static recipes_menu::FileChooser current;
    return current;
}

// Gives true only when the Delete button itself was clicked. Cancel, Escape and closing the box
// all leave another button as the clicked one, so they count as no.
bool ask_to_confirm(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("formRecipes", "Delete Recipe"), question,
                    QMessageBox::Cancel, parent);
    const QAbstractButton* remove = box.addButton(
        QCoreApplication::translate("formRecipes", "Delete"), QMessageBox::AcceptRole);
    // Cancel is the default, so a Return pressed out of habit does not delete.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // The buttons are compared by pointer because the value exec() returns for a custom button has
    // no defined meaning.
    return box.clickedButton() == remove;
}

// A line edit cuts text at 32767 characters unless told otherwise. The limit is raised so that a
// long pasted text reaches the checks whole instead of being stored shortened.
QLineEdit* field(QWidget* parent, const char* name) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaxLength(std::numeric_limits<int>::max());
    return f;
}

// Plain text is forced because a label otherwise guesses the format: a recipe named "<b>Soup</b>"
// would lose its tags and turn bold.
QLabel* plain(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = dialog_controls::button(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A short field for a figure.
void narrow(QLineEdit* f) {
    // Ten characters of the field's own font and 16 pixels for the frame. This bounds the width on
    // screen, not the length of the text, which scrolls when longer.
    f->setMaximumWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 16);
}

}  // namespace

// ---- Save as Food… ------------------------------------------------------------------------

formRecipeSave::formRecipeSave(QWidget* parent, recipes::Recipe recipe)
    : QWidget(parent, Qt::Dialog), recipe_(std::move(recipe)) {
    setObjectName(QStringLiteral("formRecipeSave"));
    // Closing frees the dialog, whether by Cancel or after a successful save, so nothing may use
    // it once close() has run its course.
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps input from the recipe window while the dialog is open, so the user cannot edit the
    // recipe whose copy is about to be saved.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Save as Food"));
    setFont(dialog_controls::system_font());

    auto* form = new QFormLayout(this);
    auto* what = plain(this, "lblWhat");
    what->setWordWrap(true);
    what->setText(
        tr("One portion of “%1” is saved to your foods under its name.").arg(recipe_.name));
    // A label that wraps its words can be squeezed very narrow; the minimum keeps the sentence to
    // a few lines.
    what->setMinimumWidth(360);
    form->addRow(what);
    popCategory_ = new QComboBox(this);
    popCategory_->setObjectName(QStringLiteral("popCategory"));
    // The meal categories the Add dialog offers, in its order.
    // Shown in the user's language; the English name is what is stored.
    for (const QString& meal : diary::kMeals)
        popCategory_->addItem(languages::meal_name(meal), meal);
    auto* categoryLabel = new QLabel(tr("Category"), this);
    categoryLabel->setBuddy(popCategory_);
    popCategory_->view()->setAccessibleName(categoryLabel->text());
    form->addRow(categoryLabel, popCategory_);

    btnSave_ = button(this, tr("Save"), "btnSave");
    btnCancel_ = button(this, tr("Cancel"), "btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel_);
    buttons->addWidget(btnSave_);
    form->addRow(buttons);

    setTabOrder(popCategory_, btnCancel_);
    setTabOrder(btnCancel_, btnSave_);
    connect(btnSave_, &QPushButton::clicked, this, &formRecipeSave::btnSave_Action);
    connect(btnCancel_, &QPushButton::clicked, this, &QWidget::close);
    dialog_controls::dialog_keys(this, btnSave_, btnCancel_);
    popCategory_->setFocus(Qt::OtherFocusReason);
    text_fit::keep_fitting_all(this);
}

// Builds the food from the dialog's copy of the recipe and stores it. The category comes from the
// item's data, the English name, and not from the translated text shown.
void formRecipeSave::btnSave_Action() {
    const QString category = popCategory_->currentData().toString();
    QString message;
    const std::optional<FoodEntry> entry = recipes::food_entry(
        recipe_, category, QDate::currentDate().toString(Qt::ISODate), &message);
    if (!entry) {
        show_message(message);
        return;
    }
    const SaveFoodResult result = save_food(*entry);
    show_message(result.message);
    // The message is shown whatever the outcome, but the dialog closes only after a stored food;
    // otherwise it stays open so that the user can choose again or cancel.
    if (result.outcome != SaveOutcome::Stored) return;
    // Emitted before close(), so the recipe window reads its foods again while this dialog still
    // exists.
    emit saved(category);
    close();
}

// ---- The window ---------------------------------------------------------------------------

formRecipes::formRecipes(std::optional<QString> reference)
    : QWidget(nullptr), referencePath_(std::move(reference)) {
    setObjectName(QStringLiteral("formRecipes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Recipes"));
    setWindowFlags(Qt::Window);
    setFont(dialog_controls::system_font());
    // Comes before the reads below, which fill the widgets, the model and the list made here.
    CreateControls();
    resize(kDefaultSize);
    // The earlier geometry goes on after the default size, so it wins when there is one.
    if (!g_geometry.isEmpty()) restoreGeometry(g_geometry);
    readFoods();
    // 0 stands for no recipe in particular: reload() then falls back to the first one in the list.
    reload(0);
    text_fit::keep_fitting_all(this);
}

formRecipes::~formRecipes() = default;

// Builds both sides first, because the tab order and the connections below need the widgets, the
// model and the completer that those calls create.
void formRecipes::CreateControls() {
    auto* outer = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(CreateListSide());
    splitter->addWidget(CreateRecipeSide());
    // Extra width goes to the recipe; the list keeps its own width when the window grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 760});
    outer->addWidget(splitter);

    // The stack belongs to the window, which is deleted on closing, so the undo history ends with
    // it.
    undo_ = new QUndoStack(this);
    // Qt's own "Undo %1", which its catalogues word as each language puts it.
    QAction* undo = undo_->createUndoAction(this);
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WindowShortcut);
    // The action sits in no menu, and a shortcut works only for an action that some widget holds,
    // so it is added to the window itself.
    addAction(undo);

    // The list and its buttons, then the recipe from top to bottom.
    setTabOrder(lstRecipes_, btnNew_);
    setTabOrder(btnNew_, btnDuplicate_);
    setTabOrder(btnDuplicate_, btnDelete_);
    setTabOrder(btnDelete_, txtName_);
    setTabOrder(txtName_, txtMakes_);
    setTabOrder(txtMakes_, lstIngredients_);
    setTabOrder(lstIngredients_, txtAdd_);
    setTabOrder(txtAdd_, txtAmount_);
    setTabOrder(txtAmount_, popMeasure_);
    setTabOrder(popMeasure_, txtServings_);
    setTabOrder(txtServings_, txtLeucine_);
    setTabOrder(txtLeucine_, txtProtein_);
    setTabOrder(txtProtein_, txtIsoleucine_);
    setTabOrder(txtIsoleucine_, txtValine_);
    setTabOrder(txtValine_, btnAdd_);
    setTabOrder(btnAdd_, txtPortionsEaten_);
    setTabOrder(txtPortionsEaten_, btnLog_);
    setTabOrder(btnLog_, btnSaveFood_);
    setTabOrder(btnSaveFood_, btnPrint_);
    setTabOrder(btnPrint_, btnPdf_);

    // The row is -1 when nothing is current. Comparing the IDs saves reading a recipe again when
    // it is already the one shown.
    connect(lstRecipes_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        const qint64 id = lstRecipes_->item(row)->data(Qt::UserRole).toLongLong();
        if (id != shownId()) showRecipe(id);
    });
    connect(btnNew_, &QPushButton::clicked, this, &formRecipes::btnNew_Action);
    connect(btnDuplicate_, &QPushButton::clicked, this, &formRecipes::btnDuplicate_Action);
    connect(btnDelete_, &QPushButton::clicked, this, &formRecipes::btnDelete_Action);
    // This fires on Return and again when the field loses focus. saveName() and saveMakes()
    // therefore first compare the field with what is stored, and the second signal writes nothing.
    connect(txtName_, &QLineEdit::editingFinished, this, &formRecipes::saveName);
    connect(txtMakes_, &QLineEdit::editingFinished, this, &formRecipes::saveMakes);
    // What a portion holds follows "Makes" as it is typed; it is stored on Return or leaving.
    connect(txtMakes_, &QLineEdit::textEdited, this, &formRecipes::showFigures);
    // textEdited reports the user's typing but not setText(), so a name put in by choose() does
    // not undo the choice it belongs to. Typing does undo it, since the text may no longer name
    // the chosen food.
    connect(txtAdd_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        clearPick();
        suggest(typed);
    });
    // The overload that gives an index is needed: the text alone cannot tell a saved food from a
    // reference food of the same name, while the index carries the source and the ID in its roles.
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                choose(Pick(index.data(kPickRole).toInt()), index.data(kIdRole).toLongLong(),
                       index.data(kNameRole).toString());
            });
    connect(btnAdd_, &QPushButton::clicked, this, &formRecipes::btnAdd_Action);
    connect(btnLog_, &QPushButton::clicked, this, &formRecipes::btnLog_Action);
    connect(btnSaveFood_, &QPushButton::clicked, this, &formRecipes::btnSaveFood_Action);
    connect(btnPrint_, &QPushButton::clicked, this, &formRecipes::btnPrint_Action);
    connect(btnPdf_, &QPushButton::clicked, this, &formRecipes::btnPdf_Action);
    // The widgets whose Return or Delete eventFilter() handles. There a watched widget that no
    // branch names makes Return press Add, so one added here gets that behaviour too. txtName_ and
    // txtMakes_ are absent because Return already reaches them as editingFinished.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtAdd_, txtAmount_, popMeasure_, txtServings_, txtLeucine_, txtProtein_,
             txtIsoleucine_, txtValine_, txtPortionsEaten_, lstIngredients_, lstRecipes_}) {
        w->installEventFilter(this);
    }
    // After the completer's own filter, so this one sees Return first.
    completer_->popup()->installEventFilter(this);
    connect(lstIngredients_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = lstIngredients_->indexAt(at);
        if (!index.isValid()) return;
        // Shows which ingredient the menu is about, as a right click need not have selected it.
        lstIngredients_->selectRow(index.row());
        QMenu menu(this);
        QAction* remove = menu.addAction(tr("Remove Ingredient"));
        // The menu runs its own event loop, in which the rows can change. A persistent index
        // follows its row or becomes invalid, where a plain row number could end up naming another
        // ingredient.
        const QPersistentModelIndex target(index);
        if (menu.exec(lstIngredients_->viewport()->mapToGlobal(at)) == remove && target.isValid()) {
            removeIngredient(target.row());
        }
    });
    // The edit is passed on by a queued call that owns copies of its values, and with the window
    // as context it is dropped if the window goes first. The rows may differ when it arrives, so
    // editIngredient() checks the row again.
    model_->setEditor([this](int row, recipes::Field field, const QString& text) {
        // After the edit's own bookkeeping in the view is done.
        QMetaObject::invokeMethod(
            this, [this, row, field, text] { editIngredient(row, field, text); },
            Qt::QueuedConnection);
    });
    // A restored data file holds other recipes and foods: what could be undone belonged to the
    // old one.
    connect(dataEvents(), &DataEvents::dataReplaced, this, [this] {
        // The window then stays on the recipe with the same ID if the new file has one, and
        // otherwise shows the first.
        undo_->clear();
        readFoods();
        reload(shownId());
    });
}

QWidget* formRecipes::CreateListSide() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Recipes"), side);
    lstRecipes_ = new QListWidget(side);
    lstRecipes_->setObjectName(QStringLiteral("lstRecipes"));
    lstRecipes_->setAccessibleName(tr("Recipes"));
    lstRecipes_->setSelectionMode(QAbstractItemView::SingleSelection);
    caption->setBuddy(lstRecipes_);
    btnNew_ = button(side, tr("New Recipe"), "btnNew");
    btnDuplicate_ = button(side, tr("Duplicate Recipe"), "btnDuplicate");
    btnDelete_ = button(side, tr("Delete Recipe"), "btnDelete");
    column->addWidget(caption);
    column->addWidget(lstRecipes_, 1);
    column->addWidget(btnNew_);
    column->addWidget(btnDuplicate_);
    column->addWidget(btnDelete_);
    return side;
}

QWidget* formRecipes::CreateRecipeSide() {
    // The name, the ingredients, the add panel, the figures and the buttons that use a recipe all
    // sit under this one widget, so reloadRecipe() can disable them with a single call when no
    // recipe is chosen.
    recipeSide_ = new QWidget(this);
    auto* column = new QVBoxLayout(recipeSide_);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    auto* nameLabel = new QLabel(tr("Name"), recipeSide_);
    txtName_ = field(recipeSide_, "txtName");
    nameLabel->setBuddy(txtName_);
    //: Before the field with the number of portions a recipe makes; "portions" follows the field.
    auto* makesLabel = new QLabel(tr("Makes"), recipeSide_);
    txtMakes_ = field(recipeSide_, "txtMakes");
    narrow(txtMakes_);
    makesLabel->setBuddy(txtMakes_);
    //: After the field with the number of portions a recipe makes ("Makes [12] portions").
    auto* portionsLabel = new QLabel(tr("portions"), recipeSide_);
    top->addWidget(nameLabel);
    top->addWidget(txtName_, 1);
    top->addSpacing(12);
    top->addWidget(makesLabel);
    top->addWidget(txtMakes_);
    top->addWidget(portionsLabel);
    column->addLayout(top);

    auto* ingredientsLabel = new QLabel(tr("Ingredients"), recipeSide_);
    model_ = new recipes::IngredientModel(this);
    lstIngredients_ = new QTableView(recipeSide_);
    lstIngredients_->setObjectName(QStringLiteral("lstIngredients"));
    lstIngredients_->setAccessibleName(tr("Ingredients"));
    lstIngredients_->setModel(model_);
    lstIngredients_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstIngredients_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts on a double click or the platform's edit key, not on ordinary typing, so a
    // stray key does not begin changing a figure.
    lstIngredients_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed);
    // Tab leaves the table for the next field in the tab order instead of walking through the
    // cells.
    lstIngredients_->setTabKeyNavigation(false);
    lstIngredients_->setContextMenuPolicy(Qt::CustomContextMenu);
    lstIngredients_->setWordWrap(false);
    lstIngredients_->verticalHeader()->setVisible(false);
    lstIngredients_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lstIngredients_->verticalHeader()->setDefaultSectionSize(
        lstIngredients_->fontMetrics().height() + 8);
    // Widths made once from the font, not measured over the rows at every change.
    QHeaderView* header = lstIngredients_->horizontalHeader();
    header->setSectionResizeMode(recipes::IngredientModel::ColName, QHeaderView::Stretch);
    header->setSectionResizeMode(recipes::IngredientModel::ColAmount, QHeaderView::Interactive);
    // The width of a typical amount plus 16 pixels. The section is interactive, so the user can
    // widen it for longer measures.
    header->resizeSection(
        recipes::IngredientModel::ColAmount,
        header->fontMetrics().horizontalAdvance(QStringLiteral("2 x tbsp (27.2 g)")) + 16);
    // Covers every column from ColLeucine to the end, each as wide as its caption plus 20 pixels.
    // This relies on the figure columns coming last in the model; a column placed after ColLeucine
    // is sized the same way.
    for (int c = recipes::IngredientModel::ColLeucine; c < recipes::IngredientModel::ColumnCount;
         ++c) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        const QString caption = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(c, header->fontMetrics().horizontalAdvance(caption) + 20);
    }
    ingredientsLabel->setBuddy(lstIngredients_);
    column->addWidget(ingredientsLabel);
    column->addWidget(lstIngredients_, 1);
    column->addWidget(CreateAddPanel());

    auto* figures = new QHBoxLayout;
    auto* whole = new QGroupBox(tr("Whole recipe"), recipeSide_);
    whole->setObjectName(QStringLiteral("grpTotals"));
    auto* wholeBox = new QVBoxLayout(whole);
    lblTotals_ = plain(whole, "lblTotals");
    lblTotals_->setWordWrap(true);
    lblTotals_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTotals_->setAccessibleName(tr("Whole recipe"));
    wholeBox->addWidget(lblTotals_);
    auto* portion = new QGroupBox(tr("One portion"), recipeSide_);
    portion->setObjectName(QStringLiteral("grpPortion"));
    auto* portionBox = new QVBoxLayout(portion);
    lblPortion_ = plain(portion, "lblPortion");
    lblPortion_->setWordWrap(true);
    lblPortion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPortion_->setAccessibleName(tr("One portion"));
    QFont bold = lblPortion_->font();
    bold.setBold(true);
    lblPortion_->setFont(bold);
    portionBox->addWidget(lblPortion_);
    figures->addWidget(whole, 1);
    figures->addWidget(portion, 1);
    column->addLayout(figures);
    column->addLayout(CreateUseButtons());
    return recipeSide_;
}

// One field for every source of an ingredient; what it asks next depends on the choice.
QWidget* formRecipes::CreateAddPanel() {
    auto* panel = new QGroupBox(tr("Add an ingredient"), recipeSide_);
    panel->setObjectName(QStringLiteral("grpAdd"));
    auto* grid = new QGridLayout(panel);
    auto* addLabel = new QLabel(tr("Add ingredient"), panel);
    txtAdd_ = field(panel, "txtAdd");
    txtAdd_->setPlaceholderText(
        tr("A saved food, a food of the reference, or any name to type its figures"));
    addLabel->setBuddy(txtAdd_);
    suggestions_ = new QStandardItemModel(this);
    completer_ = new QCompleter(suggestions_, this);
    // suggest() has already chosen the rows by text found anywhere in the name. The completer's
    // own filtering goes by the start of the text, so typing "egg" would hide "Boiled egg".
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setCompletionRole(kNameRole);
    completer_->setMaxVisibleItems(12);
    // Not the field's own completer: moving through the list leaves what was typed as it is,
    // and choosing sets the name.
    completer_->setWidget(txtAdd_);
    completer_->popup()->setAccessibleName(tr("Ingredients offered"));
    lblPick_ = plain(panel, "lblPick");
    lblPick_->setWordWrap(true);

    // The order in which the pages are added is their number: 0 the hint, 1 a reference food, 2 a
    // saved food, 3 typed figures. clearPick() and choose() use these numbers directly, so a new
    // page goes last or they change too.
    addPanel_ = new QStackedWidget(panel);
    addPanel_->setObjectName(QStringLiteral("stkAdd"));
    // Nothing chosen yet: where the amount will be asked.
    auto* hint = plain(addPanel_, "lblAddHint");
    hint->setText(tr("Choose the ingredient above; its amount is asked here."));
    hint->setEnabled(false);
    addPanel_->addWidget(hint);

    auto* referencePage = new QWidget(addPanel_);
    auto* referenceRow = new QHBoxLayout(referencePage);
    referenceRow->setContentsMargins(0, 0, 0, 0);
    auto* amountLabel = new QLabel(tr("Amount"), referencePage);
    txtAmount_ = field(referencePage, "txtAmount");
    narrow(txtAmount_);
    amountLabel->setBuddy(txtAmount_);
    auto* measureLabel = new QLabel(tr("Measure"), referencePage);
    popMeasure_ = new QComboBox(referencePage);
    popMeasure_->setObjectName(QStringLiteral("popMeasure"));
    // The measures are filled anew for each reference food, so the box has to follow the length of
    // its entries.
    popMeasure_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    measureLabel->setBuddy(popMeasure_);
    popMeasure_->view()->setAccessibleName(measureLabel->text());
    referenceRow->addWidget(amountLabel);
    referenceRow->addWidget(txtAmount_);
    referenceRow->addWidget(measureLabel);
    referenceRow->addWidget(popMeasure_, 1);
    addPanel_->addWidget(referencePage);

    auto* foodPage = new QWidget(addPanel_);
    auto* foodRow = new QHBoxLayout(foodPage);
    foodRow->setContentsMargins(0, 0, 0, 0);
    auto* servingsLabel = new QLabel(tr("Servings"), foodPage);
    txtServings_ = field(foodPage, "txtServings");
    narrow(txtServings_);
    servingsLabel->setBuddy(txtServings_);
    foodRow->addWidget(servingsLabel);
    foodRow->addWidget(txtServings_);
    foodRow->addStretch(1);
    addPanel_->addWidget(foodPage);

    auto* typedPage = new QWidget(addPanel_);
    auto* typedRow = new QHBoxLayout(typedPage);
    typedRow->setContentsMargins(0, 0, 0, 0);
    // Makes one caption and its field. `optional` changes the placeholder and nothing else;
    // whether an empty figure is accepted is decided by recipes::add_typed.
    const auto typed = [&](const QString& caption, const char* name, bool optional) {
        auto* label = new QLabel(caption, typedPage);
        QLineEdit* f = field(typedPage, name);
        narrow(f);
        //: Shown in an empty figure field that may be left empty; the field is narrow.
        if (optional) f->setPlaceholderText(tr("optional"));
        label->setBuddy(f);
        typedRow->addWidget(label);
        typedRow->addWidget(f);
        return f;
    };
    txtLeucine_ = typed(tr("Leucine (mg)"), "txtLeucine", false);
    txtProtein_ = typed(tr("Protein (g)"), "txtProtein", true);
    txtIsoleucine_ = typed(tr("Isoleucine (mg)"), "txtIsoleucine", true);
    txtValine_ = typed(tr("Valine (mg)"), "txtValine", true);
    typedRow->addStretch(1);
    addPanel_->addWidget(typedPage);

    btnAdd_ = button(panel, tr("Add"), "btnAdd");
    grid->addWidget(addLabel, 0, 0);
    grid->addWidget(txtAdd_, 0, 1, 1, 2);
    grid->addWidget(lblPick_, 1, 0, 1, 3);
    grid->addWidget(addPanel_, 2, 0, 1, 2);
    grid->addWidget(btnAdd_, 2, 2);
    grid->setColumnStretch(1, 1);
    return panel;
}

QLayout* formRecipes::CreateUseButtons() {
    auto* row = new QHBoxLayout;
    lblStatus_ = plain(recipeSide_, "lblStatus");
    lblStatus_->setWordWrap(true);
    //: Beside the number of portions to log to the diary or save.
    auto* eatenLabel = new QLabel(tr("Portions"), recipeSide_);
    txtPortionsEaten_ = field(recipeSide_, "txtPortionsEaten");
    // One portion to begin with. Showing another recipe does not reset the field, since neither
    // reload() nor showRecipe() touches it.
    txtPortionsEaten_->setText(QStringLiteral("1"));
    txtPortionsEaten_->setMaximumWidth(
        txtPortionsEaten_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    eatenLabel->setBuddy(txtPortionsEaten_);
    btnLog_ = button(recipeSide_, tr("Log a Portion"), "btnLog");
    btnSaveFood_ = button(recipeSide_, tr("Save as Food…"), "btnSaveFood");
    btnPrint_ = button(recipeSide_, tr("Print…"), "btnPrint");
    btnPdf_ = button(recipeSide_, tr("Save as PDF…"), "btnPdf");
    row->addWidget(lblStatus_, 1);
    row->addWidget(eatenLabel);
    row->addWidget(txtPortionsEaten_);
    row->addWidget(btnLog_);
    row->addWidget(btnSaveFood_);
    row->addWidget(btnPrint_);
    row->addWidget(btnPdf_);
    return row;
}

// ---- Reading ------------------------------------------------------------------------------

void formRecipes::readFoods() {
    // Keeps a list of the saved foods in memory, so suggest() need not read the file at each key.
    // It is filled on opening, after the data file was replaced and after this window saved a
    // food.
    foods_.clear();
    const meals::FoodListRead read = meals::read_food_list();
    // A food list that cannot be read leaves the field the reference and typed figures; the
    // meals page tells why.
    for (const meals::FoodRecord& row : read.rows) {
        bool ok = false;
        const qint64 id = row[meals::Id].toLongLong(&ok);
        // A row whose ID is not a number is left out, because recipes::add_saved_food finds the
        // food by that ID.
        if (ok) foods_.push_back({row[meals::Name], row[meals::Category], id});
    }
}

void formRecipes::reload(qint64 id) {
    // Fills the list anew and then reads one recipe in full: the one with `id` if it is still
    // listed, else the first, else none. After recipe 7 is deleted, reload(7) finds no such row
    // and shows row 0; with an empty list the current row stays -1 and recipe_ stays empty.
    const recipes::ListRead read = recipes::list_recipes();
    show_message(read.message);
    {
        // clear() and setCurrentRow() would otherwise report row changes, and showRecipe() would
        // read recipes in the middle of the rebuilding.
        const QSignalBlocker quiet(lstRecipes_);
        lstRecipes_->clear();
        int current = -1;
        for (const recipes::Summary& s : read.recipes) {
            auto* item = new QListWidgetItem(s.name, lstRecipes_);
            item->setData(Qt::UserRole, s.id);
            if (s.id == id) current = lstRecipes_->count() - 1;
        }
        if (current < 0 && lstRecipes_->count() > 0) current = 0;
        lstRecipes_->setCurrentRow(current);
    }
    const int row = lstRecipes_->currentRow();
    const qint64 shown = row < 0 ? 0 : lstRecipes_->item(row)->data(Qt::UserRole).toLongLong();
    // A half-filled add panel survives when the same recipe is read again, and is dropped when
    // another takes its place.
    if (shown != shownId()) clearPick();
    recipe_.reset();
    if (shown != 0) {
        recipes::RecipeRead recipe = recipes::read_recipe(shown);
        show_message(recipe.message);
        recipe_ = std::move(recipe.recipe);
        // The identity comes from the same read as the recipe. The writes check the two together,
        // so storing one without the other would get them refused.
        file_ = recipe.file;
    }
    reloadRecipe();
}

void formRecipes::reloadRecipe() {
    // Copies recipe_ into the widgets without reading the file; a caller that wants fresh rows
    // sets recipe_ first.
    const bool chosen = recipe_.has_value();
    recipeSide_->setEnabled(chosen);
    btnDuplicate_->setEnabled(chosen);
    btnDelete_->setEnabled(chosen);
    // Taken before the model is filled anew, which may lose the selection. With row 4 current and
    // four rows left, the selection moves to row min(4, 3) = 3, the last one.
    const int current = lstIngredients_->currentIndex().row();
    model_->setIngredients(chosen ? recipe_->ingredients : std::vector<recipes::Ingredient>{});
    if (current >= 0 && model_->rowCount() > 0) {
        lstIngredients_->selectRow(std::min(current, model_->rowCount() - 1));
    }
    {
        const QSignalBlocker quiet(txtName_);
        txtName_->setText(chosen ? recipe_->name : QString());
    }
    {
        const QSignalBlocker quiet(txtMakes_);
        txtMakes_->setText(chosen ? recipes::shown(recipe_->portions) : QString());
    }
    showFigures();
}

void formRecipes::showRecipe(qint64 id) {
    // Reads one recipe and leaves the list as it is, for changes that do not alter a name. Unlike
    // reload(), it clears the status line.
    lblStatus_->clear();
    if (recipe_ && recipe_->id != id) clearPick();
    // Emptied before the read, so a failed read does not leave the former recipe in place to be
    // edited.
    recipe_.reset();
    recipes::RecipeRead read = recipes::read_recipe(id);
    show_message(read.message);
    if (!read.recipe) {
        // Gone since the list was read (another copy of the program deleted it).
        reload(0);
        return;
    }
    recipe_ = std::move(read.recipe);
    file_ = read.file;
    reloadRecipe();
}

void formRecipes::showFigures() {
    // Shows the figures from recipe_ and from the "Makes" field, so it also serves while the user
    // is typing there. The totals are summed again at each call, which is why an ingredient
    // replaced in recipe_ shows at once.
    if (!recipe_) {
        announce(lblTotals_, tr("No recipe chosen: choose one in the list, or make "
                                "a new one with New Recipe."));
        announce(lblPortion_, {});
        return;
    }
    const recipes::Figures totals = recipes::totals(*recipe_);
    if (totals.ingredients == 0) {
        announce(lblTotals_, tr("No ingredients yet: add them below."));
        announce(lblPortion_, {});
        return;
    }
    QStringList whole = recipe_card::figure_lines(totals);
    whole.prepend(totals.ingredients == 1 ? tr("1 ingredient")
                                          : tr("%1 ingredients").arg(totals.ingredients));
    announce(lblTotals_, whole.join(QLatin1Char('\n')));
    // "Makes" as typed, before it is stored: the portion follows the field at once.
    const recipes::PortionsCheck makes = recipes::check_portions(txtMakes_->text());
    // With 600 mg of leucine in all and "12" typed, a portion has 600 / 12 = 50 mg; the totals
    // above stay at 600 mg whatever is typed.
    const std::optional<recipes::Figures> portion =
        makes.portions ? recipes::per_portion(totals, *makes.portions) : std::nullopt;
    // Two cases end here: text that is not a number above 0, and a number so small that the
    // division goes beyond a double. The whole recipe's figures stay on show in both.
    if (!portion) {
        announce(lblPortion_, languages::translated("recipes", recipes::kBadPortions));
        return;
    }
    announce(lblPortion_, recipe_card::figure_lines(*portion).join(QLatin1Char('\n')));
}

// ---- Recipes ------------------------------------------------------------------------------

void formRecipes::btnNew_Action() {
    // No recipe or file identity is passed, as a new recipe replaces no row that was read earlier.
    qint64 id = 0;
    const recipes::Result result = recipes::new_recipe(&id);
    if (!result) {
        tell(result);
        return;
    }
    //: What Undo undoes, as in "Undo New Recipe".
    recipeMade(id, tr("New Recipe"));
}

void formRecipes::btnDuplicate_Action() {
    if (!recipe_) return;
    qint64 id = 0;
    const recipes::Result result = recipes::duplicate_recipe(*recipe_, file_, &id);
    if (!result) {
        // reload() shows a message of its own, so tell() comes after it, here and in the other
        // writes, and the refusal is the last thing said.
        reload(shownId());
        tell(result);
        return;
    }
    recipeMade(id, tr("Duplicate Recipe"));
}

void formRecipes::recipeMade(qint64 id, const QString& caption) {
    // Reads the new recipe back as stored and makes it current; undo has to delete exactly that
    // row, because delete_recipe compares it with the file.
    reload(id);
    // When the new recipe has already gone, reload() shows another one, and that must not be what
    // undo deletes.
    if (recipe_ && recipe_->id == id) {
        const recipes::Recipe made = *recipe_;
        const data_identity::Identity file = file_;
        // written() takes the write that undoes, the write that does it again, then what to read
        // afterwards. `made` is the recipe as first read; undo runs newest first, so later edits
        // in this window are taken back before this command compares the recipe with the file.
        undo_->push(written(
            caption, [made, file] { return recipes::delete_recipe(made, file); },
            [made, file] { return recipes::restore_recipe(made, file); },
            [this, id] { reload(id); }));
    }
    // A new recipe's name is what the user types first.
    txtName_->setFocus(Qt::OtherFocusReason);
    txtName_->selectAll();
}

void formRecipes::btnDelete_Action() {
    if (!recipe_) return;
    // This one copy supplies the question, the deletion and the undo. It is taken before the
    // question because the box runs its own event loop, in which recipe_ can be read anew.
    const recipes::Recipe gone = *recipe_;
    // Both values go into one arg() call, which fills the places in a single pass. With two calls,
    // a recipe named "Soup %2" would have the number of ingredients written into its name.
    const QString question =
        //: %1 is the recipe's name, %2 "1 ingredient" or "3 ingredients".
        tr("Delete the recipe “%1” and its %2? Undo (Ctrl+Z) brings it back.")
            .arg(gone.name, gone.ingredients.size() == 1
                                ? tr("1 ingredient")
                                : tr("%1 ingredients").arg(gone.ingredients.size()));
    const bool yes = confirmer() ? confirmer()(this, question) : ask_to_confirm(this, question);
    if (!yes) return;
    const data_identity::Identity file = file_;
    const recipes::Result result = recipes::delete_recipe(gone, file);
    if (result) {
        const qint64 id = gone.id;
        undo_->push(written(
            tr("Delete Recipe"), [gone, file] { return recipes::restore_recipe(gone, file); },
            [gone, file] { return recipes::delete_recipe(gone, file); },
            [this, id] { reload(id); }));
        announce(lblStatus_, tr("Deleted “%1”.").arg(gone.name));
    }
    // The deleted recipe cannot be shown, so the first one is. reload() leaves the status line
    // alone, and the text set above stays readable.
    reload(0);
    tell(result);
}

void formRecipes::saveName() {
    // The comparison is exact, so a change of case or of spaces counts as a rename, while leaving
    // the field untouched writes nothing.
    if (!recipe_ || txtName_->text() == recipe_->name) return;
    const recipes::Recipe before = *recipe_;
    const QString name = txtName_->text();
    const data_identity::Identity file = file_;
    const recipes::Result result = recipes::rename_recipe(before, name, file);
    if (result) {
        const qint64 id = before.id;
        // The whole list is read again, because it is ordered by name and the recipe may have
        // moved.
        reload(id);
        if (recipe_) {
            const recipes::Recipe after = *recipe_;
            // Each direction names the row as it will be stored at that moment. After "Soup"
            // became "Stew", undo looks for the recipe as "Stew" and writes "Soup"; redo looks for
            // "Soup" and writes "Stew".
            undo_->push(written(
                tr("Rename Recipe"),
                [after, before, file] { return recipes::rename_recipe(after, before.name, file); },
                [after, before, file] { return recipes::rename_recipe(before, after.name, file); },
                [this, id] { reload(id); }));
        }
        return;
    }
    // A refused name goes back to the stored one, and the message says why.
    if (result.outcome == store::Outcome::Rejected) {
        const QSignalBlocker quiet(txtName_);
        txtName_->setText(before.name);
    } else {
        reload(before.id);
    }
    // The field was put right before this, so if showing the message takes the focus and
    // editingFinished fires again, saveName() finds the stored name and stops.
    tell(result);
}

void formRecipes::saveMakes() {
    if (!recipe_) return;
    const recipes::PortionsCheck check = recipes::check_portions(txtMakes_->text());
    // Text that cannot be read as portions has no number here, so it goes on to set_portions,
    // which refuses it and gives the message.
    if (check.portions && *check.portions == recipe_->portions) {
        // Unchanged, however it was written.
        showFigures();
        return;
    }
    const recipes::Recipe before = *recipe_;
    const QString typed = txtMakes_->text();
    const data_identity::Identity file = file_;
    const recipes::Result result = recipes::set_portions(before, typed, file);
    if (result) {
        const qint64 id = before.id;
        // Reading the one recipe is enough: the list shows names, and those have not changed.
        showRecipe(id);
        if (recipe_) {
            const recipes::Recipe after = *recipe_;
            // The exact number, not the two decimals of recipes::shown(), so that undo stores what
            // was there before: 0.125 comes back as 0.125.
            const QString was = number::text(before.portions);
            undo_->push(written(
                tr("Change Makes"),
                [after, was, file] { return recipes::set_portions(after, was, file); },
                [before, typed, file] { return recipes::set_portions(before, typed, file); },
                [this, id] { reload(id); }));
        }
        return;
    }
    // A refused number changed nothing in the file, so the field and the portion's figures go back
    // to the stored value without a read. After another outcome the rows may differ, and
    // everything is read again.
    if (result.outcome == store::Outcome::Rejected) {
        const QSignalBlocker quiet(txtMakes_);
        txtMakes_->setText(recipes::shown(before.portions));
        showFigures();
    } else {
        reload(before.id);
    }
    tell(result);
}

// ---- Adding ingredients -------------------------------------------------------------------

const food_reference::Reference* formRecipes::reference() {
    // Opens the reference when it is first needed and tries once; the flag is set before the
    // attempt, so a failure is not repeated at each key typed. The result is null without a
    // reference, which callers must test for, and reference_ keeps the ownership.
    if (!referenceTried_) {
        referenceTried_ = true;
        // Without a reference the field offers saved foods and typed figures; the Food
        // Reference window says why.
        QString problem;
        if (referencePath_) reference_ = food_reference::Reference::open(*referencePath_, &problem);
    }
    return reference_.get();
}

void formRecipes::suggest(const QString& typed) {
    // Builds the offer anew for the text typed: up to 30 saved foods, up to 30 foods of the
    // reference, then one row for typing the figures, so 61 rows at most. Blank text offers
    // nothing.
    suggestions_->clear();
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty()) return;
    // The text shown carries the source in brackets; what choose() needs travels in the roles, so
    // the text is not taken apart later.
    const auto add = [this](const QString& shownText, Pick pick, qint64 id, const QString& name) {
        auto* item = new QStandardItem(shownText);
        item->setData(int(pick), kPickRole);
        item->setData(id, kIdRole);
        item->setData(name, kNameRole);
        item->setEditable(false);
        suggestions_->appendRow(item);
    };
    // Saved foods first: they are the family's own figures.
    int foods = 0;
    for (const SavedFood& f : foods_) {
        // The limit counts foods that matched, not foods looked at, so a match far down the list
        // is still found.
        if (foods == kSuggested) break;
        if (!f.name.contains(wanted, Qt::CaseInsensitive)) continue;
        //: A saved food offered as an ingredient: %1 is its name, %2 its meal category.
        add(tr("%1 (your foods, %2)").arg(f.name, languages::meal_name(f.category)), Pick::Food,
            f.id, f.name);
        ++foods;
    }
    if (const food_reference::Reference* r = reference()) {
        for (const food_reference::Found& f : r->search(wanted, kSuggested).foods) {
            //: A food of the food reference offered as an ingredient; %1 is its (English) name.
            add(tr("%1 (food reference)").arg(f.name), Pick::Reference, f.number, f.name);
        }
    }
    //: What the user typed, offered as an ingredient whose figures are typed by hand.
    add(tr("%1 (type its figures)").arg(wanted), Pick::Typed, 0, typed);
    // A single row would be the typed figures alone, which Return gives without a list. The focus
    // is checked so that the list does not open over a field the user has left.
    if (txtAdd_->hasFocus() && suggestions_->rowCount() > 1) {
        completer_->complete();
        // Nothing is marked until the arrow keys mark it (the completer would mark the row
        // spelled as typed, the typed figures' own); Return then takes the best match.
        completer_->popup()->setCurrentIndex(QModelIndex());
    }
}

void formRecipes::chooseSuggestion(int row) {
    // `row` counts in suggestions_ itself; a row outside it chooses nothing.
    if (row < 0 || row >= suggestions_->rowCount()) return;
    const QStandardItem* item = suggestions_->item(row);
    choose(Pick(item->data(kPickRole).toInt()), item->data(kIdRole).toLongLong(),
           item->data(kNameRole).toString());
}

void formRecipes::chooseTyped() {
    // A name is kept exactly as typed; only the matching ignores the spaces around it.
    const QString typed = txtAdd_->text();
    // Settles a name that was typed without using the list. A saved food of the same name comes
    // first, then a reference food, then typed figures: " BANANA " takes a saved "Banana".
    const QString name = typed.trimmed();
    if (name.isEmpty()) return;
    for (const SavedFood& f : foods_) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) return choose(Pick::Food, f.id, f.name);
    }
    if (const food_reference::Reference* r = reference()) {
        // The equal name is looked for among the first five results; a food further down is not
        // taken, and the name then counts as typed.
        for (const food_reference::Found& f : r->search(name, 5).foods) {
            if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
                return choose(Pick::Reference, f.number, f.name);
            }
        }
    }
    choose(Pick::Typed, 0, typed);
}

void formRecipes::clearPick() {
    // Forgets the choice and returns the panel to its hint. pick_ and the page change together
    // because Add goes by pick_ while the user goes by the page. The text of the field stays, as
    // this runs while the user is typing in it.
    pick_ = Pick::None;
    pickId_ = 0;
    pickFood_.reset();
    pickMeasures_.clear();
    addPanel_->setCurrentIndex(0);
    // Shown only while it says something, so an empty line takes no room.
    lblPick_->clear();
    lblPick_->hide();
}

void formRecipes::choose(Pick pick, qint64 id, const QString& name) {
    // Starting from no choice means that the early returns below leave Pick::None behind, never
    // half of an earlier choice.
    clearPick();
    completer_->popup()->hide();
    {
        const QSignalBlocker quiet(txtAdd_);
        txtAdd_->setText(name);
    }
    QLineEdit* next = nullptr;
    lblPick_->show();
    switch (pick) {
        case Pick::None:
            lblPick_->hide();
            return;
        case Pick::Reference: {
            const food_reference::Reference* r = reference();
            // Null when there is no reference or it has no such food; nothing is chosen then and
            // the hint page stays.
            pickFood_ = r ? r->food(id) : std::nullopt;
            if (!pickFood_) {
                lblPick_->hide();
                return;
            }
            pickMeasures_ = r->measures(id);
            const QSignalBlocker quiet(popMeasure_);
            popMeasure_->clear();
            // Grams take index 0, so measure n of pickMeasures_ stands at index n + 1.
            // btnAdd_Action() counts back by the same rule.
            popMeasure_->addItem(QStringLiteral("g"));
            for (const food_reference::Measure& m : pickMeasures_) {
                popMeasure_->addItem(food_reference::measure_label(m, pickMeasures_));
            }
            // A household measure where the source has one, else 100 g, as the Food Reference
            // offers them.
            popMeasure_->setCurrentIndex(pickMeasures_.empty() ? 0 : 1);
            // The amount goes with the measure selected above: 1 of the first household measure,
            // or 100 when only grams are offered.
            txtAmount_->setText(pickMeasures_.empty() ? QStringLiteral("100")
                                                      : QStringLiteral("1"));
            announce(lblPick_, tr("%1, from the food reference: type the amount and "
                                  "choose the measure, then Add.")
                                   .arg(pickFood_->name));
            addPanel_->setCurrentIndex(1);
            next = txtAmount_;
            break;
        }
        case Pick::Food:
            txtServings_->setText(QStringLiteral("1"));
            announce(lblPick_, tr("%1, from your foods: type the number of its "
                                  "servings, then Add.")
                                   .arg(name));
            addPanel_->setCurrentIndex(2);
            next = txtServings_;
            break;
        case Pick::Typed:
            for (QLineEdit* f : {txtLeucine_, txtProtein_, txtIsoleucine_, txtValine_}) f->clear();
            announce(lblPick_, tr("%1: type the figures of the whole amount used, "
                                  "leucine at least, then Add.")
                                   .arg(name));
            addPanel_->setCurrentIndex(3);
            next = txtLeucine_;
            break;
    }
    // Set last, once the page and its values are ready. `next` is not null here, since each case
    // either returns or sets it.
    pick_ = pick;
    pickId_ = id;
    next->setFocus(Qt::OtherFocusReason);
    // The suggested 1 or 100 is selected, so the first key replaces it.
    next->selectAll();
}

void formRecipes::btnAdd_Action() {
    if (!recipe_) return;
    // Typing a name and pressing Add only settles what the name means and opens the page for its
    // amount; a second Add stores it.
    if (pick_ == Pick::None) {
        if (txtAdd_->text().trimmed().isEmpty()) {
            show_message(choose_first());
            return;
        }
        chooseTyped();
        // The amount or figures come next; Add again adds.
        return;
    }
    qint64 id = 0;
    recipes::Result result;
    switch (pick_) {
        case Pick::Reference: {
            recipes::ReferenceInput input;
            // pickFood_ holds a value whenever pick_ is Reference: choose() returns before setting
            // pick_ when the food is not found, and clearPick() empties both.
            input.food = *pickFood_;
            input.amount = txtAmount_->text();
            // Index 0 is grams, and `measure` is then left empty, which add_reference reads as an
            // amount in grams. Index 2, for instance, is pickMeasures_[1].
            const int m = popMeasure_->currentIndex();
            if (m > 0 && m <= int(pickMeasures_.size())) {
                input.measure = pickMeasures_[size_t(m - 1)];
                input.measure_label = popMeasure_->currentText();
            }
            result = recipes::add_reference(*recipe_, input, file_, &id);
            break;
        }
        case Pick::Food:
            // Only the ID and the servings are passed; the food's figures are read from the file
            // inside the write, not from foods_, which may be older.
            result = recipes::add_saved_food(*recipe_, pickId_, txtServings_->text(), file_, &id);
            break;
        case Pick::Typed:
            result = recipes::add_typed(*recipe_,
                                        {.name = txtAdd_->text(),
                                         .leucine = txtLeucine_->text(),
                                         .protein = txtProtein_->text(),
                                         .isoleucine = txtIsoleucine_->text(),
                                         .valine = txtValine_->text()},
                                        file_, &id);
            break;
        case Pick::None:
            return;
    }
    if (!result) {
        // A refused figure keeps what was typed, to be corrected; a file that changed is read
        // again.
        if (result.outcome != store::Outcome::Rejected) reload(shownId());
        tell(result);
        return;
    }
    const qint64 recipeId = recipe_->id;
    // Reads the ingredient back with the position it was given. Undo has to remove the row exactly
    // as stored, so it takes this copy, found by ID, and not the values typed.
    showRecipe(recipeId);
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->ingredient(row).id == id) {
            lstIngredients_->selectRow(row);
            const recipes::Ingredient added = model_->ingredient(row);
            const data_identity::Identity file = file_;
            undo_->push(written(
                tr("Add Ingredient"),
                [added, file] { return recipes::remove_ingredient(added, file); },
                [added, file] { return recipes::restore_ingredient(added, file); },
                [this, recipeId] { reload(recipeId); }));
        }
    }
    // showRecipe() keeps the choice when the recipe stays the same, so it is dropped here.
    // Clearing the field does not emit textEdited, which is why the suggestions are cleared
    // separately.
    clearPick();
    txtAdd_->clear();
    suggestions_->clear();
    txtAdd_->setFocus(Qt::OtherFocusReason);
}

// ---- Changing ingredients -----------------------------------------------------------------

void formRecipes::removeIngredient(int row) {
    // The row is -1 when Delete is pressed in a table with no current cell.
    if (!recipe_ || row < 0 || row >= model_->rowCount()) return;
    const recipes::Ingredient gone = model_->ingredient(row);
    const data_identity::Identity file = file_;
    const qint64 recipeId = recipe_->id;
    const recipes::Result result = recipes::remove_ingredient(gone, file);
    if (result) {
        // The copy keeps its ID and position, so undo puts the ingredient back in its old place,
        // not at the end.
        undo_->push(written(
            tr("Remove Ingredient"),
            [gone, file] { return recipes::restore_ingredient(gone, file); },
            [gone, file] { return recipes::remove_ingredient(gone, file); },
            [this, recipeId] { reload(recipeId); }));
    }
    reload(recipeId);
    // The ingredient that followed moves up into the row and is selected, so repeated Delete works
    // down the table. With four rows, removing row 1 selects row 1 again, and removing row 3
    // selects row 2.
    if (model_->rowCount() > 0) lstIngredients_->selectRow(std::min(row, model_->rowCount() - 1));
    tell(result);
}

void formRecipes::editIngredient(int row, recipes::Field field, const QString& text) {
    // The call comes through the event queue, so the recipe or its rows can have changed since the
    // cell was edited.
    if (!recipe_ || row < 0 || row >= model_->rowCount()) return;
    const recipes::Ingredient before = model_->ingredient(row);
    // Works on a copy and writes nothing. Changing the amount from 2 to 3 for an ingredient with
    // 120 mg of leucine per unit gives 3 x 120 = 360 mg in place of 240.
    const recipes::IngredientCheck check = recipes::edited_ingredient(before, field, text);
    if (!check.ingredient) {
        show_message(check.message);
        return;
    }
    const recipes::Ingredient after = *check.ingredient;
    const data_identity::Identity file = file_;
    const qint64 recipeId = recipe_->id;
    const recipes::Result result = recipes::update_ingredient(before, after, file);
    if (!result) {
        reload(recipeId);
        tell(result);
        return;
    }
    undo_->push(written(
        tr("Change Ingredient"),
        [before, after, file] { return recipes::update_ingredient(after, before, file); },
        [before, after, file] { return recipes::update_ingredient(before, after, file); },
        [this, recipeId] { reload(recipeId); }));
    // Only this row changed: it is repainted in place with what was stored, and the figures
    // follow.
    recipe_->ingredients[size_t(row)] = after;
    // The model and recipe_ each hold the ingredients and must stay equal: the table supplies
    // `before` for the next edit, and recipe_ is what delete and duplicate compare with the file.
    model_->setIngredient(row, after);
    showFigures();
}

// ---- Using a recipe -----------------------------------------------------------------------

void formRecipes::btnLog_Action() {
    if (!recipe_) return;
    QString message;
    // Takes the number of portions as typed and leaves its checking to log_input. Nothing is
    // written here: the input goes out by the signal, and showLogged() reports the day.
    const std::optional<diary::LogInput> input =
        recipes::log_input(*recipe_, txtPortionsEaten_->text(), &message);
    if (!input) {
        show_message(message);
        return;
    }
    emit logRequested(*input);
}

void formRecipes::showLogged(QDate day) {
    announce(lblStatus_, tr("Logged to the diary of %1.").arg(dates::long_text(day)));
}

void formRecipes::btnSaveFood_Action() {
    if (!recipe_) return;
    QString message;
    // Refused before the dialog opens when there is nothing to save.
    if (!recipes::food_entry(*recipe_, diary::kMeals.value(0), QString(), &message)) {
        show_message(message);
        return;
    }
    // A dialog that is still open is brought forward, so there are not two for one window.
    if (saveDialog_) {
        dialog_controls::present(saveDialog_);
        return;
    }
    saveDialog_ = new formRecipeSave(this, *recipe_);
    connect(saveDialog_, &formRecipeSave::saved, this, [this](const QString& category) {
        announce(
            lblStatus_,
            //: %1 is the meal category the portion was saved under.
            tr("A portion was saved to your foods under %1.").arg(languages::meal_name(category)));
        // Makes the new food available in Add ingredient at once; the signal after it lets others
        // follow.
        readFoods();
        emit foodSaved();
    });
    dialog_controls::place_over_parent(saveDialog_);
    dialog_controls::present(saveDialog_);
}

void formRecipes::btnPrint_Action() {
    if (!recipe_) return;
    // The card is made from recipe_ as last read, so a "Makes" still being typed is not on it
    // until it has been stored.
    recipe_card::print_card(this, recipe_card::Card(*recipe_, QDate::currentDate()));
}

void formRecipes::btnPdf_Action() {
    if (!recipe_) return;
    const QString suggested = QDir(dialog_controls::suggested_folder())
                                  .filePath(recipe_card::suggested_file_name(recipe_->name));
    const QString file = file_chooser()
                             ? file_chooser()(this, suggested)
                             : QFileDialog::getSaveFileName(this, tr("Save as PDF"), suggested,
                                                            tr("PDF files (*.pdf)"));
    // An empty name means that the choice was cancelled, which needs no message.
    if (file.isEmpty()) return;
    // An empty text is success here, and anything else is the message to show.
    const QString failure =
        recipe_card::write_card(file, recipe_card::Card(*recipe_, QDate::currentDate()));
    if (failure.isEmpty()) {
        announce(lblStatus_, tr("The recipe card was saved."));
        show_message(recipe_card::written_message(file));
    } else {
        show_message(failure);
    }
}

// ---- Keys ---------------------------------------------------------------------------------

bool formRecipes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that one is let through. Return or Delete
        // with Shift, Ctrl or Alt keeps its usual meaning.
        const bool plainKey =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // While a cell is edited its editor has the keys, so Delete here means the ingredient.
        if (watched == lstIngredients_ && plainKey && key->key() == Qt::Key_Delete) {
            removeIngredient(lstIngredients_->currentIndex().row());
            return true;
        }
        if (watched == lstRecipes_ && plainKey && key->key() == Qt::Key_Delete) {
            btnDelete_Action();
            return true;
        }
        if (plainKey && enter && watched == completer_->popup()) {
            const QModelIndex current = completer_->popup()->currentIndex();
            // With nothing marked, the first row counts as the best match. Both indexes come from
            // the completer's own model, whose roles lead to those of suggestions_.
            const QModelIndex index =
                current.isValid() ? current : completer_->completionModel()->index(0, 0);
            if (index.isValid()) {
                choose(Pick(index.data(kPickRole).toInt()), index.data(kIdRole).toLongLong(),
                       index.data(kNameRole).toString());
            }
            // Taking the event keeps it from the completer's own filter, which would otherwise act
            // on the same Return.
            return true;
        }
        if (plainKey && enter) {
            if (watched == txtAdd_) {
                // The completer's list takes Return itself while it is open.
                if (completer_->popup()->isVisible()) return false;
                chooseTyped();
                return true;
            }
            if (watched == txtPortionsEaten_) {
                // click() does nothing on a disabled button, so without a recipe the key has no
                // more effect than the mouse.
                btnLog_->click();
                return true;
            }
            // What remains are the amount, the measure, the servings and the four figures, where
            // Return means Add. The two lists keep their own handling of the key.
            if (watched != lstIngredients_ && watched != lstRecipes_) {
                btnAdd_->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void formRecipes::closeEvent(QCloseEvent* event) {
    // Taken while the window still exists, since closing deletes it. It is kept in memory and so
    // lasts until the program ends.
    g_geometry = saveGeometry();
    QWidget::closeEvent(event);
}

class formRecipes* formRecipes() {
    // The function is how a window comes to be made, with the reference's path handed over at that
    // moment; the file itself is opened by reference() when first needed.
    return g_instance.get([] { return new class formRecipes(reference_menu::path()); });
}

class formRecipes* openFormRecipes() {
    return g_instance.open();
}

namespace recipes_menu {

class ::formRecipes* open_recipes() {
    class formRecipes* w = formRecipes();
    dialog_controls::present(w);
    return w;
}

// Gives back the confirmer in force before, so a caller can restore it. Setting an empty one
// brings back the ordinary question box.
Confirmer set_confirmer(Confirmer next) { return std::exchange(confirmer(), std::move(next)); }

// Works in the same way for the PDF's file name, with the ordinary save dialog as the fallback.
FileChooser set_file_chooser(FileChooser next) {
    return std::exchange(file_chooser(), std::move(next));
}

}  // namespace recipes_menu
