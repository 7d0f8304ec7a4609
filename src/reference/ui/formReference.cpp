#include "reference/ui/formReference.h"

#include "app/dates.h"
#include "app/languages.h"
#include "calc/number.h"
#include "dialogs/save_food.h"
#include "dialogs/ui/dialog_controls.h"
#include "reference/ui/found_model.h"
#include "ui/announce.h"
#include "ui/line_delegate.h"
#include "ui/message.h"
#include "ui/plain_label.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QThreadPool>
#include <QVBoxLayout>

#include <cmath>
#include <future>
#include <limits>

namespace {

SharedWindow<class formReference> g_instance;
// Where and how large the window was when last closed, for the next opening.
QByteArray g_geometry;
// The reference the menu's window reads; empty for the installed one.
QString g_path;

constexpr QSize kDefaultSize{760, 640};

QString badAmount() {
    return formReference::tr("The amount must be a number above 0, for example 1 or 0.5.");
}
QString noFoodChosen() { return formReference::tr("Choose a food from the list first."); }

// Where a measure's label as the list writes it (the one a portion is named by) is kept
// beside the label shown.
constexpr int kLabelRole = Qt::UserRole + 1;

QLineEdit* field(QWidget* parent, const char* name) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaxLength(std::numeric_limits<int>::max());
    return f;
}

QLabel* plain(QWidget* parent, const char* name) {
    auto* l = new PlainLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A figure as the Diary shows figures, with the user's decimal separator.
QString shown(double value) { return number::shown(diary::shown(value)); }

// A figure of the portion: `text` with the figure for %1, or `missing` where there is none.
QString figure(const std::optional<double>& value, const QString& text, const QString& missing) {
    return value ? text.arg(shown(*value)) : missing;
}

// The reference read and checked, or what is wrong with it in words.
struct Opened {
    std::unique_ptr<food_reference::Reference> reference;
    QString problem;
};

// Opens the reference at `path` on one of the pool's threads, or here when none is free; the
// connection is used on the window's thread once the future is ready.
std::future<Opened> open_in_background(std::optional<QString> path) {
    auto promise = std::make_shared<std::promise<Opened>>();
    std::future<Opened> opened = promise->get_future();
    const auto open = [promise, path = std::move(path)] {
        try {
            Opened o;
            o.problem = languages::translated("food_reference", food_reference::kMissing);
            if (path) o.reference = food_reference::Reference::open(*path, &o.problem);
            promise->set_value(std::move(o));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    };
    if (!QThreadPool::globalInstance()->tryStart(open)) open();
    return opened;
}

}  // namespace

// ---- Save as Food… ------------------------------------------------------------------------

formReferenceSave::formReferenceSave(QWidget* parent, const QString& name,
                                     const food_reference::Portion& portion)
    : QWidget(parent, Qt::Dialog), portion_(portion) {
    setObjectName(QStringLiteral("formReferenceSave"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Save as Food"));
    setFont(dialog_controls::system_font());

    auto* form = new QFormLayout(this);
    txtName_ = field(this, "txtName");
    txtName_->setText(name);
    txtName_->setMinimumWidth(360);
    popCategory_ = new QComboBox(this);
    popCategory_->setObjectName(QStringLiteral("popCategory"));
    // The meal categories the Add dialog offers, in its order: shown in the user's language,
    // stored by their English names.
    for (const QString& meal : diary::kMeals)
        popCategory_->addItem(languages::meal_name(meal), meal);
    auto* nameLabel = new QLabel(tr("Name"), this);
    auto* categoryLabel = new QLabel(tr("Category"), this);
    nameLabel->setBuddy(txtName_);
    categoryLabel->setBuddy(popCategory_);
    popCategory_->view()->setAccessibleName(categoryLabel->text());
    form->addRow(nameLabel, txtName_);
    form->addRow(categoryLabel, popCategory_);

    btnSave_ = dialog_controls::button(tr("Save"), this);
    btnSave_->setObjectName(QStringLiteral("btnSave"));
    btnCancel_ = dialog_controls::button(tr("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel_);
    buttons->addWidget(btnSave_);
    form->addRow(buttons);

    setTabOrder(txtName_, popCategory_);
    setTabOrder(popCategory_, btnCancel_);
    setTabOrder(btnCancel_, btnSave_);
    connect(btnSave_, &QPushButton::clicked, this, &formReferenceSave::btnSave_Action);
    connect(btnCancel_, &QPushButton::clicked, this, &QWidget::close);
    // Return on a button presses it, Return elsewhere saves, Escape closes.
    dialog_controls::dialog_keys(this, btnSave_, btnCancel_);
    txtName_->setFocus(Qt::OtherFocusReason);
    txtName_->selectAll();
    text_fit::keep_fitting_all(this);
}

void formReferenceSave::btnSave_Action() {
    // One serving of exactly this portion: its figures belong to the servings and protein
    // stored beside them, as a calculation's do.
    const QString servings = QStringLiteral("1");
    const QString protein = portion_.protein_g ? number::text(*portion_.protein_g) : QString();
    const QString name = txtName_->text();
    const QString category = popCategory_->currentData().toString();
    const SaveFoodResult result = save_food({
        .name = name,
        .category = category,
        .servings = servings,
        .protein = protein,
        .leucine = number::text(portion_.leucine_mg),
        .exchanges = number::text(portion_.exchanges),
        .calc_servings = servings,
        .calc_protein = protein,
        .today = QDate::currentDate().toString(Qt::ISODate),
    });
    show_message(result.message);
    if (result.outcome != SaveOutcome::Stored) return;
    emit saved(name, category);
    close();
}

// ---- The window ---------------------------------------------------------------------------

formReference::formReference(std::optional<QString> path) : QWidget(nullptr) {
    setObjectName(QStringLiteral("formReference"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Food Reference"));
    setWindowFlags(Qt::Window);
    setFont(dialog_controls::system_font());
    // Reading and checking the reference takes about as long as making the controls: the two
    // go on side by side, the reading on another core where there is one.
    std::future<Opened> opening = open_in_background(std::move(path));
    CreateControls();
    resize(kDefaultSize);
    if (!g_geometry.isEmpty()) restoreGeometry(g_geometry);
    Opened opened = opening.get();
    reference_ = std::move(opened.reference);
    // The list starts empty and the count line with it, as a search for nothing leaves them.
    if (reference_) {
        txtSearch_->setFocus(Qt::OtherFocusReason);
    } else {
        // The list and everything it leads to give way to the trouble, in words.
        lblProblem_->setText(opened.problem);
        lblProblem_->show();
        // Reachable from the keyboard, so a screen reader lands on the words.
        lblProblem_->setFocusPolicy(Qt::StrongFocus);
        for (QWidget* w : std::initializer_list<QWidget*>{txtSearch_, lstFoods_, lblCount_}) {
            w->hide();
        }
        lblProblem_->setFocus(Qt::OtherFocusReason);
    }
    // Unlike the windows drawn to fixed sizes, every caption here sits in a layout, which gives
    // it the room it measures: nothing needs text_fit to shrink it, nor to measure it again.
}

formReference::~formReference() = default;

void formReference::CreateControls() {
    auto* outer = new QVBoxLayout(this);

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("Search foods"), this);
    txtSearch_ = field(this, "txtSearch");
    //: Shown in the empty search field. The food names searched stay in English.
    txtSearch_->setPlaceholderText(tr("Type part of a food's name, e.g. banana raw"));
    txtSearch_->setAccessibleName(searchLabel->text());
    // The hint is the only word on what to type until something is typed: a screen reader
    // hears it too.
    txtSearch_->setAccessibleDescription(txtSearch_->placeholderText());
    searchLabel->setBuddy(txtSearch_);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(txtSearch_, 1);
    outer->addLayout(searchRow);

    model_ = new food_reference::FoundModel(this);
    lstFoods_ = new QTableView(this);
    lstFoods_->setObjectName(QStringLiteral("lstFoods"));
    lstFoods_->setAccessibleName(tr("Foods found"));
    lstFoods_->setModel(model_);
    // Every key repaints the list: its cells are drawn as plain lines.
    lstFoods_->setItemDelegate(new LineDelegate(lstFoods_));
    lstFoods_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFoods_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFoods_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFoods_->setTabKeyNavigation(false);
    lstFoods_->setWordWrap(false);
    lstFoods_->verticalHeader()->setVisible(false);
    // A line of text a row, so a search shows many of its foods at once.
    lstFoods_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lstFoods_->verticalHeader()->setDefaultSectionSize(lstFoods_->fontMetrics().height() + 8);
    // Widths made once from the font, not measured over each search's rows.
    QHeaderView* header = lstFoods_->horizontalHeader();
    header->setSectionResizeMode(food_reference::FoundModel::ColFood, QHeaderView::Stretch);
    for (int c : {int(food_reference::FoundModel::ColLeucine),
                  int(food_reference::FoundModel::ColProtein)}) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        const QString caption = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(c, header->fontMetrics().horizontalAdvance(caption) + 24);
    }
    lstFoods_->installEventFilter(this);
    outer->addWidget(lstFoods_, 1);

    lblProblem_ = plain(this, "lblProblem");
    lblProblem_->setWordWrap(true);
    lblProblem_->setAlignment(Qt::AlignCenter);
    lblProblem_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lblProblem_->setFocusPolicy(Qt::NoFocus);
    lblProblem_->hide();
    outer->addWidget(lblProblem_, 1);

    lblCount_ = plain(this, "lblCount");
    // Empty until something is typed, but holding its line, so the list keeps its height.
    lblCount_->setMinimumHeight(lblCount_->fontMetrics().height());
    outer->addWidget(lblCount_);

    lblNote_ = plain(this, "lblNote");
    // One line of its own rather than a wrapped paragraph, which the layout would measure again
    // and again as the window opens; the database's full name is a pointer away.
    //: One line under the list, about as long as the English. SR24 is the database's short
    //: name; it stays as it is.
    lblNote_->setText(
        tr("Average measurements (USDA SR24, public domain): a product's label or "
           "your clinic's list comes first."));
    //: The database's name is its own English title.
    lblNote_->setToolTip(
        tr("USDA National Nutrient Database for Standard Reference, Release 24 "
           "(SR24), which is in the public domain."));
    outer->addWidget(lblNote_);
    outer->addLayout(CreateButtons());

    setTabOrder(txtSearch_, lstFoods_);

    connect(txtSearch_, &QLineEdit::textChanged, this, &formReference::search);
    txtSearch_->installEventFilter(this);
    connect(lstFoods_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) chooseRow(current.row());
            });
    connect(lstFoods_, &QAbstractItemView::activated, this, [this] { chooseAndGoOn(); });
}

// The status line; the buttons join it with the portion's controls.
QLayout* formReference::CreateButtons() {
    buttonRow_ = new QHBoxLayout;
    lblStatus_ = plain(this, "lblStatus");
    buttonRow_->addWidget(lblStatus_, 1);
    return buttonRow_;
}

// The chosen food, its portion and what its figures mean, below the count line. Made when the
// first food is chosen: until then the count line says what to do, and a window opened to
// search makes, lays out and paints only what searching needs.
void formReference::makePortion() {
    if (panel_) return;
    //: The box holding the chosen food's amount, measure and figures.
    auto* panel = new QGroupBox(tr("Portion"), this);
    panel->setObjectName(QStringLiteral("grpPortion"));
    panel_ = panel;
    auto* grid = new QGridLayout(panel);
    lblFood_ = plain(panel, "lblFood");
    QFont bold = lblFood_->font();
    bold.setBold(true);
    lblFood_->setFont(bold);
    // A food's name may be longer than the window is wide.
    lblFood_->setWordWrap(true);
    grid->addWidget(lblFood_, 0, 0, 1, 6);
    lblGroup_ = plain(panel_, "lblGroup");
    txtAmount_ = field(panel_, "txtAmount");
    txtAmount_->setMaximumWidth(
        txtAmount_->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 16);
    popMeasure_ = new QComboBox(panel_);
    popMeasure_->setObjectName(QStringLiteral("popMeasure"));
    popMeasure_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    //: How many of the measure: 1, 2, 0.5.
    auto* amountLabel = new QLabel(tr("Amount"), panel_);
    //: A household measure or grams: "cup (225 g)".
    auto* measureLabel = new QLabel(tr("Measure"), panel_);
    amountLabel->setBuddy(txtAmount_);
    measureLabel->setBuddy(popMeasure_);
    popMeasure_->view()->setAccessibleName(measureLabel->text());
    lblLeucine_ = plain(panel_, "lblLeucine");
    lblLeucine_->setFont(bold);
    lblIsoleucine_ = plain(panel_, "lblIsoleucine");
    lblValine_ = plain(panel_, "lblValine");
    lblProtein_ = plain(panel_, "lblProtein");
    lblExchanges_ = plain(panel_, "lblExchanges");
    lblShare_ = plain(panel_, "lblShare");
    lblShare_->setWordWrap(true);

    grid->addWidget(lblGroup_, 1, 0, 1, 6);
    grid->addWidget(amountLabel, 2, 0);
    grid->addWidget(txtAmount_, 2, 1);
    grid->addWidget(measureLabel, 2, 2);
    grid->addWidget(popMeasure_, 2, 3, 1, 3);
    grid->addWidget(lblLeucine_, 3, 0, 1, 2);
    grid->addWidget(lblIsoleucine_, 3, 2, 1, 2);
    grid->addWidget(lblValine_, 3, 4, 1, 2);
    grid->addWidget(lblProtein_, 4, 0, 1, 2);
    grid->addWidget(lblExchanges_, 4, 2, 1, 2);
    grid->addWidget(lblShare_, 5, 0, 1, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    // Return on either button presses it, as in the dialogs.
    btnLog_ = dialog_controls::button(tr("Log to Diary"), this);
    btnLog_->setObjectName(QStringLiteral("btnLog"));
    btnSave_ = dialog_controls::button(tr("Save as Food…"), this);
    btnSave_->setObjectName(QStringLiteral("btnSave"));
    buttonRow_->addWidget(btnLog_);
    buttonRow_->addWidget(btnSave_);

    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->insertWidget(outer->indexOf(lblCount_) + 1, panel_);
    // Shown at once, as the window shows them (a layout would show them only on its next
    // round), and hidden with the rest where the reference cannot be read.
    for (QWidget* w : {panel_, static_cast<QWidget*>(btnLog_), static_cast<QWidget*>(btnSave_)})
        w->setVisible(readable());

    setTabOrder(lstFoods_, txtAmount_);
    setTabOrder(txtAmount_, popMeasure_);
    setTabOrder(popMeasure_, btnLog_);
    setTabOrder(btnLog_, btnSave_);

    connect(txtAmount_, &QLineEdit::textChanged, this, &formReference::showPortion);
    connect(popMeasure_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &formReference::measureChosen);
    connect(btnLog_, &QPushButton::clicked, this, &formReference::btnLog_Action);
    connect(btnSave_, &QPushButton::clicked, this, &formReference::btnSave_Action);
    showFood();
}

void formReference::search(const QString& typed) {
    if (!reference_) return;
    if (txtSearch_->text() != typed) {
        // The field's own change searches.
        txtSearch_->setText(typed);
        return;
    }
    food_reference::SearchResult found = reference_->search(typed, kShown);
    const int total = found.total;
    // The rows are other foods now: none of them is the one chosen.
    lstFoods_->selectionModel()->clear();
    model_->setFoods(std::move(found.foods));
    QString count;
    if (!found.message.isNull()) {
        count = found.message;
    } else if (food_reference::words(typed).isEmpty()) {
        // The empty field's own hint says what to type; text with no word in it gets the line.
        if (!typed.isEmpty()) {
            count =
                tr("Type part of a food's name to search %L1 foods.").arg(reference_->food_count());
        }
    } else if (total == 0) {
        count = tr("No food matches: try fewer or shorter words.");
    } else if (total == 1) {
        count = tr("1 food matches.");
    } else if (total <= kShown) {
        count = tr("%L1 foods match.").arg(total);
    } else {
        count = tr("%L1 foods match; the best %L2 are shown.").arg(total).arg(kShown);
    }
    announce(lblCount_, count);
}

void formReference::chooseRow(int row) {
    if (!reference_ || row < 0 || row >= model_->rowCount()) return;
    const qint64 number = model_->food(row).number;
    if (food_ && food_->number == number) return;
    food_ = reference_->food(number);
    measures_ = food_ ? reference_->measures(number) : std::vector<food_reference::Measure>{};
    lblStatus_->clear();
    if (!food_ || panel_) return showFood();
    // The first food: the panel's controls are made (showing it) and grow into the list, so the
    // window is laid out at once and the chosen row kept in sight.
    makePortion();
    layout()->activate();
    lstFoods_->scrollTo(model_->index(row, 0));
}

void formReference::chooseAndGoOn() {
    if (model_->rowCount() == 0) return;
    const QModelIndex current = lstFoods_->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    lstFoods_->selectRow(row);
    chooseRow(row);
    if (!food_) return;
    txtAmount_->setFocus(Qt::OtherFocusReason);
    txtAmount_->selectAll();
}

void formReference::showFood() {
    if (!panel_) return;
    const bool chosen = food_.has_value();
    if (!chosen) {
        lblFood_->setText(tr("No food chosen yet: search above, then Return on one."));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{txtAmount_, popMeasure_, btnLog_, btnSave_}) {
        w->setEnabled(chosen);
    }
    if (!chosen) {
        lblGroup_->clear();
        popMeasure_->clear();
        txtAmount_->clear();
        for (QLabel* l :
             {lblLeucine_, lblIsoleucine_, lblValine_, lblProtein_, lblExchanges_, lblShare_}) {
            l->clear();
        }
        return;
    }
    lblFood_->setText(food_->name);
    lblGroup_->setText(food_->group);
    {
        const QSignalBlocker quiet(popMeasure_);
        popMeasure_->clear();
        popMeasure_->addItem(QStringLiteral("g"), 1.0);
        for (const food_reference::Measure& m : measures_) {
            popMeasure_->addItem(food_reference::measure_label(m, measures_, number::shown),
                                 m.grams);
            popMeasure_->setItemData(popMeasure_->count() - 1,
                                     food_reference::measure_label(m, measures_), kLabelRole);
        }
        // A household measure where the source has one, else 100 g.
        popMeasure_->setCurrentIndex(measures_.empty() ? 0 : 1);
    }
    {
        const QSignalBlocker quiet(txtAmount_);
        txtAmount_->setText(measures_.empty() ? QStringLiteral("100") : QStringLiteral("1"));
    }
    const std::optional<double> share = food_reference::leucine_share(*food_);
    lblShare_->setText(
        share
            //: %1 is a percentage with one decimal. The label estimate is the calculator's
            //: figure from the protein on a food's label.
            ? tr("Leucine is %1 % of this food's protein; the label estimate uses 6 %.")
                  .arg(number::shown(QString::number(*share, 'f', 1)))
            : tr("This food has no protein figure; the label estimate uses 6 % of protein."));
    showPortion();
}

void formReference::measureChosen() { showPortion(); }

std::optional<food_reference::Portion> formReference::portion() const {
    if (!food_ || popMeasure_->currentIndex() < 0) return std::nullopt;
    const std::optional<double> amount = number::parse(txtAmount_->text());
    if (!amount || !(*amount > 0)) return std::nullopt;
    const double grams = *amount * popMeasure_->currentData().toDouble();
    if (!std::isfinite(grams)) return std::nullopt;
    return food_reference::portion(*food_, grams);
}

QString formReference::portionName() const {
    const std::optional<food_reference::Portion> p = portion();
    if (!p) return {};
    // The first measure is grams, which the name gives without a label.
    const QString label = popMeasure_->currentIndex() == 0
                              ? QString()
                              : popMeasure_->currentData(kLabelRole).toString();
    return food_reference::portion_name(food_->name, *number::parse(txtAmount_->text()), label,
                                        p->grams);
}

void formReference::showPortion() {
    if (!food_) return;
    const std::optional<food_reference::Portion> p = portion();
    if (!p) {
        announce(lblLeucine_, badAmount());
        for (QLabel* l : {lblIsoleucine_, lblValine_, lblProtein_, lblExchanges_}) {
            announce(l, {});
        }
        return;
    }
    //: %1 is a figure. Leucine, isoleucine and valine are amino acids.
    announce(lblLeucine_, figure(p->leucine_mg, tr("Leucine %1 mg"), tr("Leucine: no figure")));
    announce(lblIsoleucine_,
             figure(p->isoleucine_mg, tr("Isoleucine %1 mg"), tr("Isoleucine: no figure")));
    announce(lblValine_, figure(p->valine_mg, tr("Valine %1 mg"), tr("Valine: no figure")));
    announce(lblProtein_, figure(p->protein_g, tr("Protein %1 g"), tr("Protein: no figure")));
    //: Leucine exchanges: 30 mg of leucine each.
    announce(lblExchanges_, figure(p->exchanges, tr("Exchanges %1"), tr("Exchanges: no figure")));
}

void formReference::btnLog_Action() {
    const std::optional<food_reference::Portion> p = portion();
    if (!p) {
        show_message(food_ ? badAmount() : noFoodChosen());
        return;
    }
    diary::LogInput input;
    input.food = portionName();
    input.portion = QStringLiteral("1");
    input.leucine = number::text(p->leucine_mg);
    input.protein = p->protein_g ? number::text(*p->protein_g) : QString();
    input.exchanges = number::text(p->exchanges);
    input.isoleucine = p->isoleucine_mg ? number::text(*p->isoleucine_mg) : QString();
    input.valine = p->valine_mg ? number::text(*p->valine_mg) : QString();
    emit logRequested(input);
}

void formReference::showLogged(QDate day) {
    //: %1 is a date written in full.
    announce(lblStatus_, tr("Logged to the diary of %1.").arg(dates::long_text(day)));
}

void formReference::btnSave_Action() {
    const std::optional<food_reference::Portion> p = portion();
    if (!p) {
        show_message(food_ ? badAmount() : noFoodChosen());
        return;
    }
    if (saveDialog_) {
        dialog_controls::present(saveDialog_);
        return;
    }
    saveDialog_ = new formReferenceSave(this, portionName(), *p);
    connect(saveDialog_, &formReferenceSave::saved, this,
            [this](const QString&, const QString& category) {
                //: %1 is a meal category: Breakfast, Snack, ...
                announce(lblStatus_,
                         tr("Saved to your foods under %1.").arg(languages::meal_name(category)));
                emit foodSaved();
            });
    dialog_controls::place_over_parent(saveDialog_);
    dialog_controls::present(saveDialog_);
}

bool formReference::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plainKey =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == txtSearch_ && plainKey && key->key() == Qt::Key_Down &&
            model_->rowCount() > 0) {
            // Down from the search goes into the results, onto the first or the one chosen.
            lstFoods_->setFocus(Qt::OtherFocusReason);
            if (!lstFoods_->currentIndex().isValid()) lstFoods_->selectRow(0);
            return true;
        }
        if ((watched == txtSearch_ || watched == lstFoods_) && plainKey && enter) {
            chooseAndGoOn();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void formReference::closeEvent(QCloseEvent* event) {
    g_geometry = saveGeometry();
    QWidget::closeEvent(event);
}

class formReference* formReference() {
    return g_instance.get([] { return new class formReference(reference_menu::path()); });
}

class formReference* openFormReference() {
    return g_instance.open();
}

namespace reference_menu {

class ::formReference* open_reference() {
    class formReference* w = formReference();
    dialog_controls::present(w);
    return w;
}

void use_path(const QString& path) { g_path = path; }

std::optional<QString> path() {
    return g_path.isEmpty() ? food_reference::default_path() : std::optional<QString>(g_path);
}

}  // namespace reference_menu
