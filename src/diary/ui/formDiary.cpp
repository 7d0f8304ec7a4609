#include "diary/ui/formDiary.h"

#include "app/dates.h"
#include "app/languages.h"
#include "calc/number.h"
#include "dialogs/ui/dialog_controls.h"
#include "diary/day_totals.h"
#include "diary/diary_model.h"
#include "recipes/recipes.h"
#include "reference/food_reference.h"
#include "ui/announce.h"
#include "ui/data_events.h"
#include "ui/done_command.h"
#include "ui/message.h"
#include "ui/shared_window.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAction>
#include <QCloseEvent>
#include <QCompleter>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

SharedWindow<class formDiary> g_instance;
// Where and how large the window was when last closed, for the next opening.
QByteArray g_geometry;

constexpr QSize kDefaultSize{760, 560};

// Colours of the bar and the words near and over the limit; the words say it as well.
const QColor kNearColour(0x9a, 0x5b, 0x00);
const QColor kOverColour(0xb0, 0x00, 0x20);

diary_clock::Clock& the_clock() {
    static diary_clock::Clock clock;
    return clock;
}

// A time as the Time field shows it, to the minute.
QTime to_minute(QTime time) { return QTime(time.hour(), time.minute()); }

QLineEdit* field(QWidget* parent) {
    auto* f = new QLineEdit(parent);
    f->setMaxLength(std::numeric_limits<int>::max());
    return f;
}

// How many foods of the reference the Food field offers at most.
constexpr int kReferenceOffered = 20;

// What a reference food's row says after its name, to the eye and to a screen reader alike.
QString reference_row(const QString& name) {
    //: A food of the food reference in the Food field's list; %1 is its name.
    return formDiary::tr("%1 — food reference").arg(name);
}
// And a recipe's, whose figures are one portion of it.
QString recipe_row(const QString& name) {
    //: A recipe in the Food field's list; %1 is its name.
    return formDiary::tr("%1 — recipe").arg(name);
}

// The figures the add panel's fields show: as the person reads and types them (a text that is
// no figure, such as a saved food's odd leucine, as it is).
QString panel_figure(const QString& text) { return number::shown(text); }

// The figures of one measure of a reference food. The source's figures per 100 g and its grams
// have at most two decimals, so one measure's figures have at most six: digits past them are
// the tail of a binary product ("55.459999999999994" for 55.46), which no field should show.
QString measure_figure(double figure) { return number::shown(std::round(figure * 1e6) / 1e6); }

// The Food field's list: the diary's names as read_suggestions gives them, then the recipes,
// then foods of the reference, each with its number. A row's edit text, which the completer puts
// in the field, is the food's name; its shown text marks the recipes' and the reference's.
enum CompletionRole { ReferenceRole = Qt::UserRole + 1, RecipeRole };

}  // namespace

class FoodCompletions : public QAbstractListModel {
  public:
    struct Row {
        QString name;
        qint64 reference = 0;  // the reference food's number; 0 for a name of the diary
        bool recipe = false;   // one portion of a recipe
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const Row& row = rows_[size_t(index.row())];
        switch (role) {
            case Qt::DisplayRole:
                if (row.reference) return reference_row(row.name);
                return row.recipe ? recipe_row(row.name) : row.name;
            case Qt::EditRole:
                return row.name;
            case Qt::ToolTipRole:
                if (row.reference) {
                    return formDiary::tr(
                        "Measured figures of the food reference: choose it, "
                        "then the measure and the portion.");
                }
                if (row.recipe) {
                    return formDiary::tr(
                        "The figures of one portion of the recipe: Portion counts portions.");
                }
                return {};
            case ReferenceRole:
                return row.reference;
            case RecipeRole:
                return row.recipe;
            default:
                return {};
        }
    }

  private:
    std::vector<Row> rows_;
};

formDiary::formDiary() : QWidget(nullptr) {
    setObjectName(QStringLiteral("formDiary"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Diary"));
    setWindowFlags(Qt::Window);
    CreateControls();
    resize(kDefaultSize);
    if (!g_geometry.isEmpty()) restoreGeometry(g_geometry);
    showDay(QDate::currentDate());
}

formDiary::~formDiary() = default;

void formDiary::CreateControls() {
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(CreateDayBar());
    outer->addWidget(CreateEntries(), 1);
    outer->addLayout(CreateTotals());
    outer->addWidget(CreateAddPanel());

    // The list is made for each text typed (the reference's search takes words in any order,
    // which no filter of the completer's does), so the completer shows it as it is.
    completions_ = new FoodCompletions(this);
    completer_ = new QCompleter(completions_, this);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setModelSorting(QCompleter::UnsortedModel);
    txtFood_->setCompleter(completer_);

    // Time is now until the person changes it: the field moves on with the clock at each new
    // minute, and Log reads the clock again. Meal follows Time until the person chooses one.
    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("clockTimer"));
    clock_->setSingleShot(true);
    connect(clock_, &QTimer::timeout, this, &formDiary::followClock);
    connect(timeAt_, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (settingPanel_) return;
        timeEdited_ = true;
        if (!mealChosen_) setMeal(diary::meal_for_time(time));
    });
    connect(popMeal_, &QComboBox::activated, this, [this] {
        mealChosen_ = true;
        mealFromFood_ = false;
    });
    connect(popMeasure_, &QComboBox::currentIndexChanged, this, &formDiary::fillMeasure);

    undo_ = new QUndoStack(this);
    // Qt's own "Undo %1", which its catalogues word as each language puts it.
    QAction* undo = undo_->createUndoAction(this);
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WindowShortcut);
    addAction(undo);

    // Top to bottom: the day bar, the entries, then the add panel (the totals take no focus).
    setTabOrder(btnPrevDay_, dateDay_);
    setTabOrder(dateDay_, btnNextDay_);
    setTabOrder(btnNextDay_, btnToday_);
    setTabOrder(btnToday_, lstEntries_);
    setTabOrder(lstEntries_, txtFood_);
    setTabOrder(txtFood_, txtPortion_);
    setTabOrder(txtPortion_, popMeasure_);
    setTabOrder(popMeasure_, popMeal_);
    setTabOrder(popMeal_, timeAt_);
    setTabOrder(timeAt_, txtLeucine_);
    setTabOrder(txtLeucine_, txtProtein_);
    setTabOrder(txtProtein_, txtExchanges_);
    setTabOrder(txtExchanges_, txtIsoleucine_);
    setTabOrder(txtIsoleucine_, txtValine_);
    setTabOrder(txtValine_, btnLog_);

    connect(btnPrevDay_, &QPushButton::clicked, this, [this] { showDay(day().addDays(-1)); });
    connect(btnNextDay_, &QPushButton::clicked, this, [this] { showDay(day().addDays(1)); });
    connect(btnToday_, &QPushButton::clicked, this, [this] { showDay(QDate::currentDate()); });
    connect(dateDay_, &QDateEdit::dateChanged, this, [this] { reload(); });
    connect(btnLog_, &QPushButton::clicked, this, &formDiary::btnLog_Action);
    // Return anywhere in the panel logs (a completion list open takes it first).
    for (QWidget* w : std::initializer_list<QWidget*>{txtFood_, txtPortion_, popMeasure_, popMeal_,
                                                      timeAt_, txtLeucine_, txtProtein_,
                                                      txtExchanges_, txtIsoleucine_, txtValine_}) {
        w->installEventFilter(this);
    }
    connect(txtFood_, &QLineEdit::textEdited, this, &formDiary::foodEdited);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                const qint64 number = index.data(ReferenceRole).toLongLong();
                if (number) {
                    chooseReferenceFood(number);
                } else if (index.data(RecipeRole).toBool()) {
                    chooseRecipe(index.data(Qt::EditRole).toString());
                } else {
                    chooseFood(index.data(Qt::EditRole).toString());
                }
            });
    connect(lstEntries_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = lstEntries_->indexAt(at);
        if (!index.isValid()) return;
        lstEntries_->selectRow(index.row());
        QMenu menu(this);
        QAction* remove = menu.addAction(tr("Delete Entry"));
        const QPersistentModelIndex target(index);
        if (menu.exec(lstEntries_->viewport()->mapToGlobal(at)) == remove && target.isValid()) {
            removeEntry(target.row());
        }
    });
    // A restored data file is another diary: what is undone or completed belonged to the old one.
    connect(dataEvents(), &DataEvents::dataReplaced, this, [this] {
        undo_->clear();
        forgetSuggestions();
        completions_->setRows({});
        reload();
    });
    model_->setEditor([this](int row, const diary::EntryTexts& texts) {
        // After the edit's own bookkeeping in the view is done.
        QMetaObject::invokeMethod(
            this, [this, row, texts] { editEntry(row, texts); }, Qt::QueuedConnection);
    });
    clearPanel();
    // The name of what was eaten is what the user most often comes to type.
    txtFood_->setFocus(Qt::OtherFocusReason);
}

// Previous Day, the day field, Next Day and Today.
QLayout* formDiary::CreateDayBar() {
    auto* dayBar = new QHBoxLayout;
    btnPrevDay_ = new QPushButton(tr("Previous Day"), this);
    btnPrevDay_->setObjectName(QStringLiteral("btnPrevDay"));
    btnPrevDay_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    auto* dayLabel = new QLabel(tr("Day"), this);
    dateDay_ = new QDateEdit(this);
    dateDay_->setObjectName(QStringLiteral("dateDay"));
    dateDay_->setCalendarPopup(true);
    dateDay_->setDisplayFormat(dates::long_format());
    dateDay_->setMinimumDate(QDate(1900, 1, 1));
    // Room for the longest date the format makes, beside the popup's arrow: the field's own size
    // hint leaves no room for the arrow when the calendar pops up.
    {
        const QFontMetrics metrics(dateDay_->font());
        int widest = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int weekday = 0; weekday < 7; ++weekday) {
                const QDate sample = QDate(2000, month, 24).addDays(weekday);
                widest = std::max(widest, metrics.horizontalAdvance(dates::long_text(sample)));
            }
        }
        dateDay_->setMinimumWidth(widest + 3 * metrics.height());
    }
    dayLabel->setBuddy(dateDay_);
    btnNextDay_ = new QPushButton(tr("Next Day"), this);
    btnNextDay_->setObjectName(QStringLiteral("btnNextDay"));
    btnNextDay_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    btnToday_ = new QPushButton(tr("Today"), this);
    btnToday_->setObjectName(QStringLiteral("btnToday"));
    btnToday_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    dayBar->addWidget(btnPrevDay_);
    dayBar->addWidget(dayLabel);
    dayBar->addWidget(dateDay_);
    dayBar->addWidget(btnNextDay_);
    dayBar->addStretch(1);
    dayBar->addWidget(btnToday_);
    return dayBar;
}

// The day's entries, a row each, in time order.
QWidget* formDiary::CreateEntries() {
    model_ = new diary::DiaryModel(this);
    lstEntries_ = new QTableView(this);
    lstEntries_->setObjectName(QStringLiteral("lstEntries"));
    lstEntries_->setAccessibleName(tr("Diary entries"));
    lstEntries_->setModel(model_);
    lstEntries_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstEntries_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstEntries_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    lstEntries_->setTabKeyNavigation(false);
    lstEntries_->setContextMenuPolicy(Qt::CustomContextMenu);
    lstEntries_->verticalHeader()->setVisible(false);
    // Widths made once from the font, not measured over the rows at each day: stepping through
    // days stays as quick as painting the rows. The food's name takes what is left.
    {
        QHeaderView* header = lstEntries_->horizontalHeader();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::Interactive);
        const QFontMetrics metrics(lstEntries_->font());
        const QFontMetrics heading(header->font());
        QString widest[] = {"00:00",   "Breakfast", {},        "10.25",  "100.25",
                            "1500.25", "50.25",     "1500.25", "1500.25"};
        // A meal's name in another language may run longer than the longest English one.
        for (const QString& meal : diary::kMeals) {
            const QString name = languages::meal_name(meal);
            if (name != meal && metrics.horizontalAdvance(name) >
                                    metrics.horizontalAdvance(widest[diary::DiaryModel::Meal])) {
                widest[diary::DiaryModel::Meal] = name;
            }
        }
        // With isoleucine and valine the columns sit closer, so the food's name keeps its room.
        for (const auto& [widths, pad] : {std::pair{&widths_, 2 * metrics.height()},
                                          std::pair{&closeWidths_, metrics.height() * 3 / 4}}) {
            for (int column = 0; column < diary::DiaryModel::ColumnCount; ++column) {
                const QString title =
                    model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
                widths->push_back(std::max(metrics.horizontalAdvance(widest[column]),
                                           heading.size(0, title).width()) +
                                  pad);
            }
        }
        for (int column = 0; column < diary::DiaryModel::ColumnCount; ++column) {
            header->resizeSection(column, widths_[size_t(column)]);
        }
        header->setSectionResizeMode(diary::DiaryModel::Food, QHeaderView::Stretch);
    }
    // Until a day has them: an ordinary day looks as it always has.
    lstEntries_->setColumnHidden(diary::DiaryModel::Isoleucine, true);
    lstEntries_->setColumnHidden(diary::DiaryModel::Valine, true);
    lstEntries_->installEventFilter(this);
    return lstEntries_;
}

// The day's leucine against its allowance, its protein and exchanges.
QLayout* formDiary::CreateTotals() {
    auto* totals = new QGridLayout;
    lblLeucine_ = new QLabel(this);
    lblLeucine_->setObjectName(QStringLiteral("lblLeucine"));
    barLeucine_ = new QProgressBar(this);
    barLeucine_->setObjectName(QStringLiteral("barLeucine"));
    barLeucine_->setAccessibleName(tr("Leucine today"));
    barLeucine_->setRange(0, 100);
    lblRemaining_ = new QLabel(this);
    lblRemaining_->setObjectName(QStringLiteral("lblRemaining"));
    lblProtein_ = new QLabel(this);
    lblProtein_->setObjectName(QStringLiteral("lblProtein"));
    lblExchanges_ = new QLabel(this);
    lblExchanges_->setObjectName(QStringLiteral("lblExchanges"));
    lblIsoleucine_ = new QLabel(this);
    lblIsoleucine_->setObjectName(QStringLiteral("lblIsoleucine"));
    lblIsoleucine_->hide();
    lblValine_ = new QLabel(this);
    lblValine_->setObjectName(QStringLiteral("lblValine"));
    lblValine_->hide();
    auto* leucineCaption = new QLabel(tr("Leucine"), this);
    QFont bold = leucineCaption->font();
    bold.setBold(true);
    leucineCaption->setFont(bold);
    lblLeucine_->setFont(bold);
    totals->addWidget(leucineCaption, 0, 0);
    totals->addWidget(lblLeucine_, 0, 1);
    totals->addWidget(barLeucine_, 0, 2);
    totals->addWidget(lblRemaining_, 0, 3);
    totals->addWidget(lblProtein_, 1, 1);
    totals->addWidget(lblExchanges_, 1, 3);
    totals->addWidget(lblIsoleucine_, 2, 1);
    totals->addWidget(lblValine_, 2, 3);
    totals->setColumnStretch(2, 1);
    return totals;
}

// The panel that logs a food to the day.
QWidget* formDiary::CreateAddPanel() {
    auto* panel = new QGroupBox(tr("Add to the day"), this);
    panel->setObjectName(QStringLiteral("grpAdd"));
    auto* grid = new QGridLayout(panel);
    const auto labelled = [&](const QString& caption, QWidget* control, int row, int column,
                              int span = 1) {
        auto* label = new QLabel(caption, panel);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1, 1, span);
        return label;
    };
    txtFood_ = field(panel);
    txtFood_->setObjectName(QStringLiteral("txtFood"));
    txtPortion_ = field(panel);
    txtPortion_->setObjectName(QStringLiteral("txtPortion"));
    txtPortion_->setToolTip(tr("How many times the food's figures were eaten."));
    // For a food of the reference: what one portion is. Its longest measures would widen the
    // panel, so it keeps a width of its own and its list shows them whole.
    popMeasure_ = new QComboBox(panel);
    popMeasure_->setObjectName(QStringLiteral("popMeasure"));
    popMeasure_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    popMeasure_->setMinimumContentsLength(14);
    popMeasure_->setToolTip(
        tr("One portion of the food: 100 g or one of its "
           "household measures."));
    popMeal_ = new QComboBox(panel);
    popMeal_->setObjectName(QStringLiteral("popMeal"));
    // Shown in the language in force; the entry keeps the English name the item holds.
    for (const QString& meal : diary::kMeals) popMeal_->addItem(languages::meal_name(meal), meal);
    timeAt_ = new QTimeEdit(panel);
    timeAt_->setObjectName(QStringLiteral("timeAt"));
    timeAt_->setDisplayFormat(QStringLiteral("HH:mm"));
    txtLeucine_ = field(panel);
    txtLeucine_->setObjectName(QStringLiteral("txtLeucine"));
    txtProtein_ = field(panel);
    txtProtein_->setObjectName(QStringLiteral("txtProtein"));
    txtProtein_->setPlaceholderText(tr("optional"));
    txtExchanges_ = field(panel);
    txtExchanges_->setObjectName(QStringLiteral("txtExchanges"));
    //: Shown in the empty Exchanges field: left empty, exchanges are the leucine divided by 30.
    txtExchanges_->setPlaceholderText(tr("leucine ÷ 30"));
    // Labels rarely give them; the food reference does.
    txtIsoleucine_ = field(panel);
    txtIsoleucine_->setObjectName(QStringLiteral("txtIsoleucine"));
    txtIsoleucine_->setPlaceholderText(tr("optional"));
    txtValine_ = field(panel);
    txtValine_->setObjectName(QStringLiteral("txtValine"));
    txtValine_->setPlaceholderText(tr("optional"));
    //: Button: writes the food to the day's diary.
    btnLog_ = new QPushButton(tr("Log"), panel);
    btnLog_->setObjectName(QStringLiteral("btnLog"));
    labelled(tr("Food"), txtFood_, 0, 0, 3);
    labelled(tr("Portion"), txtPortion_, 0, 4);
    labelled(tr("Meal"), popMeal_, 1, 0);
    labelled(tr("Time"), timeAt_, 1, 2);
    // Under Portion, whose amount it measures.
    lblMeasure_ = labelled(tr("Measure"), popMeasure_, 1, 4);
    lblMeasure_->setObjectName(QStringLiteral("lblMeasure"));
    lblMeasure_->hide();
    popMeasure_->hide();
    labelled(tr("Leucine (mg)"), txtLeucine_, 2, 0);
    labelled(tr("Protein (g)"), txtProtein_, 2, 2);
    labelled(tr("Exchanges"), txtExchanges_, 2, 4);
    labelled(tr("Isoleucine (mg)"), txtIsoleucine_, 3, 0);
    labelled(tr("Valine (mg)"), txtValine_, 3, 2);
    grid->addWidget(btnLog_, 3, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return panel;
}

QDate formDiary::day() const { return dateDay_->date(); }

void formDiary::showDay(QDate day) {
    if (day == dateDay_->date()) {
        reload();
    } else {
        dateDay_->setDate(day);  // reloads
    }
}

void formDiary::reload() {
    const diary::DayRead read =
        diary::read_day(diary::day_text(day()), diary::day_text(QDate::currentDate()));
    show_message(read.message);
    model_->setEntries(read.entries);
    file_ = read.file;
    allowance_ = read.allowance;
    const bool acids = std::any_of(read.entries.begin(), read.entries.end(),
                                   [](const diary::Entry& e) { return e.has_amino_acids(); });
    if (acids != aminoAcidsShown_) {
        aminoAcidsShown_ = acids;
        lstEntries_->setColumnHidden(diary::DiaryModel::Isoleucine, !acids);
        lstEntries_->setColumnHidden(diary::DiaryModel::Valine, !acids);
        const std::vector<int>& widths = acids ? closeWidths_ : widths_;
        for (int column = 0; column < diary::DiaryModel::ColumnCount; ++column) {
            if (column == diary::DiaryModel::Food) continue;
            lstEntries_->horizontalHeader()->resizeSection(column, widths[size_t(column)]);
        }
    }
    showTotals();
}

void formDiary::refresh() {
    forgetSuggestions();
    reload();
}

void formDiary::forgetSuggestions() {
    suggestionsLoaded_ = false;
    suggestions_.clear();
    recipeSuggestions_.clear();
}

void formDiary::showTotals() {
    const diary::DayTotals t = diary::day_totals(model_->entries(), allowance_);
    // Colours change with the level only: a new palette repaints more than new text does.
    const QVariant level(int(t.level));
    if (barLeucine_->property("level") != level) {
        barLeucine_->setProperty("level", level);
        QColor colour = palette().color(QPalette::WindowText);
        QColor bar = palette().color(QPalette::Highlight);
        if (t.level == diary::Level::Near) colour = bar = kNearColour;
        if (t.level == diary::Level::Over) colour = bar = kOverColour;
        for (QLabel* label : {lblLeucine_, lblRemaining_}) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, colour);
            label->setPalette(p);
        }
        QPalette p = barLeucine_->palette();
        p.setColor(QPalette::Highlight, bar);
        barLeucine_->setPalette(p);
    }
    // Without an allowance there is no share to show.
    barLeucine_->setTextVisible(t.allowance.has_value());
    barLeucine_->setValue(std::min(t.percent, 100));
    //: The share of the day's leucine allowance eaten, %1 a whole number of percent.
    barLeucine_->setFormat(tr("%1 %").arg(t.percent));
    barLeucine_->setAccessibleDescription(t.remaining_text.isEmpty() ? t.leucine_text
                                                                     : t.remaining_text);
    announce(lblLeucine_, t.leucine_text);
    announce(lblRemaining_, t.remaining_text);
    announce(lblProtein_, t.protein_text);
    announce(lblExchanges_, t.exchanges_text);
    // Shown on the days an entry has them, so an ordinary day looks as it always has.
    for (const auto& [label, text] :
         {std::pair{lblIsoleucine_, t.isoleucine_text}, std::pair{lblValine_, t.valine_text}}) {
        label->setVisible(!text.isEmpty());
        announce(label, text);
    }
}

void formDiary::clearPanel() {
    txtFood_->clear();
    txtPortion_->setText(QStringLiteral("1"));
    txtLeucine_->clear();
    txtProtein_->clear();
    txtExchanges_->clear();
    txtIsoleucine_->clear();
    txtValine_->clear();
    chosenFood_.clear();
    servings_.clear();
    foodId_.reset();
    leaveReference();
    timeEdited_ = false;
    mealChosen_ = false;
    mealFromFood_ = false;
    setTime(diary_clock::now().time());
    followClock();
}

void formDiary::followClock() {
    const QDateTime now = diary_clock::now();
    // Not under the person's hands: a field being typed into keeps what it shows, and Log reads
    // the clock anyway.
    if (!timeEdited_ && !timeAt_->hasFocus()) setTime(now.time());
    // Again just after the next minute begins.
    const int intoMinute = now.time().second() * 1000 + now.time().msec();
    clock_->start(std::clamp(60'000 - intoMinute + 50, 1'000, 60'000));
}

void formDiary::setTime(QTime time) {
    settingPanel_ = true;
    if (timeAt_->time() != to_minute(time)) timeAt_->setTime(to_minute(time));
    settingPanel_ = false;
    if (!mealChosen_) setMeal(diary::meal_for_time(time));
}

void formDiary::setMeal(const QString& meal) {
    const int index = popMeal_->findData(meal);
    if (index >= 0 && popMeal_->currentIndex() != index) popMeal_->setCurrentIndex(index);
}

void formDiary::fillPanel(const diary::PanelFigures& f) {
    clearPanel();
    servings_ = f.servings;
    txtLeucine_->setText(panel_figure(f.leucine));
    txtProtein_->setText(panel_figure(f.protein));
    txtExchanges_->setText(panel_figure(f.exchanges));
    txtFood_->setFocus(Qt::OtherFocusReason);
}

void formDiary::loadSuggestions() {
    if (suggestionsLoaded_) return;
    suggestionsLoaded_ = true;
    diary::SuggestionsRead read = diary::read_suggestions();
    recipes::SuggestionsRead recipes = recipes::suggestions();
    // Both read the same file: what keeps one from reading it is said once.
    show_message(read.message.isNull() ? recipes.message : read.message);
    suggestions_ = std::move(read.suggestions);
    recipeSuggestions_ = std::move(recipes.suggestions);
}

QAbstractItemModel* formDiary::completions() const { return completions_; }

void formDiary::offerCompletions(const QString& text) {
    std::vector<FoodCompletions::Row> rows;
    if (!text.trimmed().isEmpty()) {
        for (const diary::Suggestion& s : suggestions_) {
            if (s.food.contains(text, Qt::CaseInsensitive)) rows.push_back({s.food, 0});
        }
        // A recipe named as a logged or saved food is offered as well, marked: its figures are a
        // portion of the recipe, not those last logged or saved under the name.
        for (const diary::Suggestion& s : recipeSuggestions_) {
            if (s.food.contains(text, Qt::CaseInsensitive)) rows.push_back({s.food, 0, true});
        }
        // After the person's own names: what the reference measured.
        if (const food_reference::Reference* ref = reference()) {
            for (const food_reference::Found& found : ref->search(text, kReferenceOffered).foods) {
                rows.push_back({found.name, found.number});
            }
        }
    }
    completions_->setRows(std::move(rows));
    fitList();
}

void formDiary::fitList() {
    // The list opens as wide as the field; the reference's names run longer ("Beef, chuck, blade
    // roast, ..., cooked, braised"), their end often tells two foods apart, and the mark follows
    // it. So the list is as wide as its widest row, as far as the screen allows.
    QAbstractItemView* list = completer_->popup();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int row = 0; row < completions_->rowCount(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(
                                      completions_->index(row).data(Qt::DisplayRole).toString()));
    }
    // The item's text margins, the list's frame and its scroll bar.
    QStyle* style = list->style();
    const int around = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) +
                       2 * list->frameWidth() +
                       style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) +
                       metrics.averageCharWidth();
    const int left = txtFood_->mapToGlobal(QPoint(0, 0)).x();
    const int room = txtFood_->screen()->availableGeometry().right() + 1 - left;
    list->setMinimumWidth(std::max(0, std::min(widest + around, room)));
}

void formDiary::setReferencePath(const QString& path) {
    leaveReference();
    referencePath_ = path;
    reference_.reset();
    referenceOpened_ = false;
}

const food_reference::Reference* formDiary::reference() {
    // Once, when first needed: a missing or damaged reference offers nothing, and what is wrong
    // with it is for the Food Reference window to say, not for each letter typed here.
    if (!referenceOpened_) {
        referenceOpened_ = true;
        const QString path =
            referencePath_ ? *referencePath_ : food_reference::default_path().value_or(QString());
        reference_ = food_reference::Reference::open(path, nullptr);
    }
    return reference_.get();
}

void formDiary::foodEdited(const QString& text) {
    // The completions are read when the user first types a name, not with the window.
    loadSuggestions();
    if (!chosenFood_.isNull() && text != chosenFood_) {
        // Another name: the chosen food's reference goes, its figures stay to be edited.
        chosenFood_.clear();
        foodId_.reset();
        leaveReference();
    }
    offerCompletions(text);
}

void formDiary::chooseFood(const QString& name) {
    loadSuggestions();
    for (const diary::Suggestion& s : suggestions_) {
        if (s.food != name) continue;
        fillSuggestion(s);
        if (diary::kMeals.contains(s.meal)) {
            // The food's category is the person's choice of meal, whatever the time.
            popMeal_->setCurrentIndex(popMeal_->findData(s.meal));
            mealChosen_ = true;
            mealFromFood_ = true;
        }
        return;
    }
}

void formDiary::chooseRecipe(const QString& name) {
    loadSuggestions();
    for (const diary::Suggestion& s : recipeSuggestions_) {
        if (s.food != name) continue;
        fillSuggestion(s);
        // A recipe has no meal of its own: the meal follows the time again, unless the person
        // chose it.
        if (mealFromFood_) {
            mealChosen_ = false;
            mealFromFood_ = false;
            setMeal(diary::meal_for_time(timeAt_->time()));
        }
        return;
    }
}

void formDiary::fillSuggestion(const diary::Suggestion& s) {
    leaveReference();
    txtFood_->setText(s.food);
    chosenFood_ = s.food;
    servings_ = s.servings;
    foodId_ = s.food_id;
    txtLeucine_->setText(panel_figure(s.leucine));
    txtProtein_->setText(panel_figure(s.protein));
    txtExchanges_->setText(panel_figure(s.exchanges));
    txtIsoleucine_->setText(panel_figure(s.isoleucine));
    txtValine_->setText(panel_figure(s.valine));
}

void formDiary::chooseReferenceFood(qint64 number) {
    const food_reference::Reference* ref = reference();
    const std::optional<food_reference::Food> food = ref ? ref->food(number) : std::nullopt;
    if (!food) return;
    measures_ = ref->measures(number);
    referenceFood_ = std::make_unique<food_reference::Food>(*food);
    txtFood_->setText(food->name);
    chosenFood_ = food->name;
    servings_.clear();
    foodId_.reset();
    // Not a saved food: the meal follows the time again, unless the person chose it.
    if (mealFromFood_) {
        mealChosen_ = false;
        mealFromFood_ = false;
        setMeal(diary::meal_for_time(timeAt_->time()));
    }
    {
        const QSignalBlocker quiet(popMeasure_);
        popMeasure_->clear();
        popMeasure_->addItem(QStringLiteral("100 g"));
        for (const food_reference::Measure& m : measures_) {
            popMeasure_->addItem(food_reference::measure_label(m, measures_));
        }
        // A household measure is what a person most often eats one of.
        popMeasure_->setCurrentIndex(measures_.empty() ? 0 : 1);
    }
    lblMeasure_->show();
    popMeasure_->show();
    fillMeasure();
}

void formDiary::leaveReference() {
    referenceFood_.reset();
    measures_.clear();
    lblMeasure_->hide();
    popMeasure_->hide();
    const QSignalBlocker quiet(popMeasure_);
    popMeasure_->clear();
}

// The measure's figures in the panel; "Portion" counts measures, as it counts servings.
void formDiary::fillMeasure() {
    if (!referenceFood_) return;
    const int index = popMeasure_->currentIndex();
    const double grams = index >= 1 && size_t(index) <= measures_.size()
                             ? measures_[size_t(index - 1)].grams
                             : 100.0;
    const food_reference::Portion p = food_reference::portion(*referenceFood_, grams);
    const auto optional = [](const std::optional<double>& figure) {
        return figure ? measure_figure(*figure) : QString();
    };
    txtLeucine_->setText(measure_figure(p.leucine_mg));
    txtProtein_->setText(optional(p.protein_g));
    // Worked out as leucine / 30 when logged, so they cannot disagree with the leucine.
    txtExchanges_->clear();
    txtIsoleucine_->setText(optional(p.isoleucine_mg));
    txtValine_->setText(optional(p.valine_mg));
}

// The entry's name: a reference food's says how much of it ("Bananas, raw, 2 x medium
// (236 g)"), any other is the Food field's text.
QString formDiary::loggedName() const {
    if (!referenceFood_) return txtFood_->text();
    const std::optional<double> amount = number::parse(txtPortion_->text());
    // A portion that is no amount is refused with its own message.
    if (!amount || !(*amount > 0.0) || !std::isfinite(*amount)) return txtFood_->text();
    const int index = popMeasure_->currentIndex();
    if (index >= 1 && size_t(index) <= measures_.size()) {
        return food_reference::portion_name(referenceFood_->name, *amount,
                                            popMeasure_->currentText(),
                                            *amount * measures_[size_t(index - 1)].grams);
    }
    return food_reference::portion_name(referenceFood_->name, *amount, QString(), *amount * 100.0);
}

void formDiary::btnLog_Action() {
    // An untouched Time is the moment of logging, not the last minute the field showed.
    if (!timeEdited_) setTime(diary_clock::now().time());
    qint64 id = 0;
    const diary::Result result = diary::log_entry(
        {
            .day = diary::day_text(day()),
            .time = diary::time_text(timeAt_->time()),
            .meal = popMeal_->currentData().toString(),
            .food = loggedName(),
            .portion = txtPortion_->text(),
            .servings = servings_,
            .leucine = txtLeucine_->text(),
            .protein = txtProtein_->text(),
            .exchanges = txtExchanges_->text(),
            .food_id = foodId_,
            .isoleucine = txtIsoleucine_->text(),
            .valine = txtValine_->text(),
        },
        &id);
    if (!result) {
        tell(result);
        return;
    }
    // The new name completes from now on.
    forgetSuggestions();
    clearPanel();
    reload();
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->entry(row).id == id) lstEntries_->selectRow(row);
    }
    txtFood_->setFocus(Qt::OtherFocusReason);
}

void formDiary::removeEntry(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const diary::Entry entry = model_->entry(row);
    const data_identity::Identity file = file_;
    const diary::Result result = diary::remove_entry(entry, file);
    if (result) {
        undo_->push(written(
            tr("Delete Entry"), [entry, file] { return diary::restore_entry(entry, file); },
            [entry, file] { return diary::remove_entry(entry, file); }, [this] { reload(); }));
    }
    reload();
    if (model_->rowCount() > 0) lstEntries_->selectRow(std::min(row, model_->rowCount() - 1));
    // After the entries are read again, which a refusal's message speaks of.
    tell(result);
}

void formDiary::editEntry(int row, const diary::EntryTexts& texts) {
    if (row < 0 || row >= model_->rowCount()) return;
    const diary::Entry before = model_->entry(row);
    const diary::EntryCheck check = diary::edited_entry(before, texts);
    if (!check.entry) {
        show_message(check.message);
        return;
    }
    const diary::Entry after = *check.entry;
    const data_identity::Identity file = file_;
    const diary::Result result = diary::update_entry(before, after, file);
    if (result) {
        undo_->push(written(
            tr("Edit Entry"),
            [before, after, file] { return diary::update_entry(after, before, file); },
            [before, after, file] { return diary::update_entry(before, after, file); },
            [this] { reload(); }));
    }
    reload();
    tell(result);
}

bool formDiary::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        // While a cell is edited its editor has the keys, so Delete here means the entry.
        if (watched == lstEntries_ && key->key() == Qt::Key_Delete && plain) {
            removeEntry(lstEntries_->currentIndex().row());
            return true;
        }
        if (watched != lstEntries_ && plain &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (completer_->popup() && completer_->popup()->isVisible()) return false;
            btnLog_->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void formDiary::changeEvent(QEvent* event) {
    // Back from another window, where recipes or foods may have been written: the Food field
    // reads its names again when next typed into.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) forgetSuggestions();
    QWidget::changeEvent(event);
}

void formDiary::closeEvent(QCloseEvent* event) {
    g_geometry = saveGeometry();
    QWidget::closeEvent(event);
}

class formDiary* formDiary() {
    return g_instance.get([] { return new class formDiary(); });
}

class formDiary* openFormDiary() {
    return g_instance.open();
}

namespace diary_clock {

void set(Clock clock) { the_clock() = std::move(clock); }

QDateTime now() { return the_clock() ? the_clock()() : QDateTime::currentDateTime(); }

}  // namespace diary_clock

namespace diary_menu {

void open_diary() { dialog_controls::present(formDiary()); }

void open_day(QDate day) {
    open_diary();
    if (class formDiary* d = openFormDiary()) d->showDay(day);
}

void log_calculation(const diary::Calculation& calc) {
    const diary::PanelFigures figures = diary::figures_from_calculation(calc);
    if (!figures.ok) {
        show_message(figures.message);
        return;
    }
    class formDiary* w = formDiary();
    w->showDay(QDate::currentDate());
    w->fillPanel(figures);
    dialog_controls::present(w);
    w->txtFood()->setFocus(Qt::OtherFocusReason);
}

void log_ticked(const std::vector<diary::FoodCells>& foods) {
    const QDateTime now = diary_clock::now();
    const diary::Result result =
        diary::log_foods(foods, diary::day_text(now.date()), diary::time_text(now.time()));
    if (!result) {
        tell(result);
        return;
    }
    class formDiary* w = formDiary();
    w->showDay(now.date());
    dialog_controls::present(w);
}

std::optional<QDate> log_portion(diary::LogInput input) {
    class formDiary* open = openFormDiary();
    const QDateTime now = diary_clock::now();
    const QDate day = open ? open->day() : now.date();
    input.day = diary::day_text(day);
    if (input.time.trimmed().isEmpty()) input.time = diary::time_text(now.time());
    if (input.meal.isEmpty()) {
        input.meal =
            diary::meal_for_time(QTime::fromString(input.time.trimmed(), QStringLiteral("H:mm")));
    }
    const diary::Result result = diary::log_entry(input);
    if (!result) {
        tell(result);
        return std::nullopt;
    }
    if (open) open->refresh();
    return day;
}

}  // namespace diary_menu
