/*
 * Builds the window that lists blood samples, holds the unit and target range, and adds, edits,
 * deletes and undoes samples through the blood functions. unit_, target_ and file_ keep what was
 * last read or chosen, and the show functions copy the first two into captions, fields and the
 * model. A sample change is written first and the list is then read again, not patched in memory.
 * Successful edits and deletes also push an undo command that carries copies of the sample and of
 * the file's identity. CreateControls makes the widgets, so it has to run before any of this.
 */
#include "blood/ui/formBlood.h"

#include "app/dates.h"
#include "blood/ui/blood_model.h"
#include "dialogs/ui/dialog_controls.h"
#include "ui/data_events.h"
#include "ui/done_command.h"
#include "ui/message.h"
#include "ui/shared_window.h"
#include "ui/text_fit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <functional>
#include <limits>

namespace {

// The word class is needed here and below: the header also declares a function formBlood, and the
// plain name would mean that function.
SharedWindow<class formBlood> g_instance;
// Where and how large the window was when last closed, for the next opening.
QByteArray g_geometry;

constexpr QSize kDefaultSize{860, 560};

// Lifts QLineEdit's default limit of 32767 characters, so a long paste reaches the blood functions
// whole instead of being cut silently.
QLineEdit* field(QWidget* parent, const char* name) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaxLength(std::numeric_limits<int>::max());
    return f;
}

// A caption for a level field in the chosen unit.
QString level_caption(const QString& name, blood::Unit unit) {
    // Both arguments go into one arg call, so a percent sign followed by a digit in the name is
    // not taken for a placeholder.
    return QStringLiteral("%1 (%2)").arg(name, blood::unit_text(unit));
}

}  // namespace

formBlood::formBlood() : QWidget(nullptr) {
    setObjectName(QStringLiteral("formBlood"));
    // Closing destroys the window, so nothing kept in its members outlives it. The next opening
    // builds a new one and reads everything again; only g_geometry carries over.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Blood Levels"));
    setWindowFlags(Qt::Window);
    setFont(dialog_controls::system_font());
    // Has to come before reload, which writes into the labels, fields and model made here.
    CreateControls();
    resize(kDefaultSize);
    // Empty until a window has been closed once in this run; until then the default size set just
    // before stands. The order matters, as a later resize would override the restored size.
    if (!g_geometry.isEmpty()) restoreGeometry(g_geometry);
    reload();
    text_fit::keep_fitting_all(this);
}

formBlood::~formBlood() = default;

void formBlood::CreateControls() {
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(CreateTargetBar());
    outer->addWidget(CreateSamples(), 1);
    outer->addWidget(CreateAddPanel());

    // A child of the window, because its commands capture this to reload the list and must not
    // outlast it.
    undo_ = new QUndoStack(this);
    // Qt's own "Undo %1", which its catalogues word as each language puts it.
    QAction* undo = undo_->createUndoAction(this);
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence::Undo);
    // The action sits in no menu or toolbar, so addAction below is what makes its shortcut work,
    // whichever control of the window has the focus.
    undo->setShortcutContext(Qt::WindowShortcut);
    addAction(undo);

    // Top to bottom: the unit and the range, the samples, then the add panel.
    setTabOrder(popUnit_, txtTargetLow_);
    // Each call starts from the widget the last one ended on. A control put in between needs the
    // pair split in two, or the chain skips it.
    setTabOrder(txtTargetLow_, txtTargetHigh_);
    setTabOrder(txtTargetHigh_, btnSaveTarget_);
    setTabOrder(btnSaveTarget_, lstSamples_);
    setTabOrder(lstSamples_, dateDay_);
    setTabOrder(dateDay_, timeAt_);
    setTabOrder(timeAt_, txtLeucine_);
    setTabOrder(txtLeucine_, txtIsoleucine_);
    setTabOrder(txtIsoleucine_, txtValine_);
    setTabOrder(txtValine_, txtAlloisoleucine_);
    setTabOrder(txtAlloisoleucine_, txtNote_);
    setTabOrder(txtNote_, btnAdd_);

    // Only a choice the user makes is written; showing the stored unit writes nothing.
    connect(popUnit_, qOverload<int>(&QComboBox::activated), this, &formBlood::chooseUnit);
    connect(btnSaveTarget_, &QPushButton::clicked, this, &formBlood::btnSaveTarget_Action);
    connect(btnAdd_, &QPushButton::clicked, this, &formBlood::btnAdd_Action);
    for (QWidget* w : std::initializer_list<QWidget*>{txtTargetLow_, txtTargetHigh_, dateDay_,
                                                      timeAt_, txtLeucine_, txtIsoleucine_,
                                                      txtValine_, txtAlloisoleucine_, txtNote_}) {
        // The table gets the same filter in CreateSamples; eventFilter tells them apart by the
        // watched pointer.
        w->installEventFilter(this);
    }
    // For a scrolling view the position is in viewport coordinates. That suits indexAt as it is,
    // and it is why the viewport, not the table, maps it to the screen below.
    connect(lstSamples_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = lstSamples_->indexAt(at);
        if (!index.isValid()) return;
        lstSamples_->selectRow(index.row());
        QMenu menu(this);
        QAction* remove = menu.addAction(tr("Delete Sample"));
        // The menu runs its own event loop, in which the list may be read again. That resets the
        // model and makes this index invalid, so no other sample that has moved into the row is
        // deleted.
        const QPersistentModelIndex target(index);
        if (menu.exec(lstSamples_->viewport()->mapToGlobal(at)) == remove && target.isValid()) {
            removeSample(target.row());
        }
    });
    // A restored data file holds other samples: what could be undone belonged to the old one.
    connect(dataEvents(), &DataEvents::dataReplaced, this, [this] {
        undo_->clear();
        reload();
    });
    // editSample ends in a model reset, which must not happen inside SampleModel::setData while
    // the view is still closing its cell editor. The text is captured by copy, since the reference
    // is gone when the queued call runs.
    model_->setEditor([this](int row, blood::Field field, const QString& text) {
        // After the edit's own bookkeeping in the view is done.
        QMetaObject::invokeMethod(
            this, [this, row, field, text] { editSample(row, field, text); }, Qt::QueuedConnection);
    });
    // Needs model_, so it comes after CreateSamples. Later palette changes arrive through
    // changeEvent.
    chooseColours();
    clearPanel();
    // Seconds are dropped to match the HH:mm field: 14:37:52 becomes 14:37.
    const QTime now = QTime::currentTime();
    dateDay_->setDate(QDate::currentDate());
    timeAt_->setTime(QTime(now.hour(), now.minute()));
    // A new sample's leucine is what the user most often comes to type.
    txtLeucine_->setFocus(Qt::OtherFocusReason);
}

// The unit and the target range.
QLayout* formBlood::CreateTargetBar() {
    auto* top = new QHBoxLayout;
    auto* unitLabel = new QLabel(tr("Unit"), this);
    popUnit_ = new QComboBox(this);
    popUnit_->setObjectName(QStringLiteral("popUnit"));
    // The order of the two items is a rule: showUnit and chooseUnit both take index 0 as
    // micromoles per litre and index 1 as milligrams per decilitre.
    popUnit_->addItem(blood::unit_text(blood::Unit::MicromolPerLitre));
    popUnit_->addItem(blood::unit_text(blood::Unit::MilligramPerDecilitre));
    unitLabel->setBuddy(popUnit_);
    // The open popup's list is what the reader lands on; it is named like the popup.
    popUnit_->view()->setAccessibleName(unitLabel->text());
    top->addWidget(unitLabel);
    top->addWidget(popUnit_);
    top->addSpacing(24);

    auto* range = new QGroupBox(tr("Leucine target range, from the clinic's letter"), this);
    range->setObjectName(QStringLiteral("grpTarget"));
    auto* rangeGrid = new QGridLayout(range);
    lblLow_ = new QLabel(range);
    txtTargetLow_ = field(range, "txtTargetLow");
    lblLow_->setBuddy(txtTargetLow_);
    lblHigh_ = new QLabel(range);
    txtTargetHigh_ = field(range, "txtTargetHigh");
    lblHigh_->setBuddy(txtTargetHigh_);
    btnSaveTarget_ = new QPushButton(tr("Save Target"), range);
    btnSaveTarget_->setObjectName(QStringLiteral("btnSaveTarget"));
    lblTarget_ = new QLabel(range);
    lblTarget_->setObjectName(QStringLiteral("lblTarget"));
    // Left to itself, a QLabel guesses whether its text is rich text; this shows the summary
    // literally.
    lblTarget_->setTextFormat(Qt::PlainText);
    rangeGrid->addWidget(lblLow_, 0, 0);
    rangeGrid->addWidget(txtTargetLow_, 0, 1);
    rangeGrid->addWidget(lblHigh_, 0, 2);
    rangeGrid->addWidget(txtTargetHigh_, 0, 3);
    rangeGrid->addWidget(btnSaveTarget_, 0, 4);
    rangeGrid->addWidget(lblTarget_, 1, 0, 1, 5);
    rangeGrid->setColumnStretch(1, 1);
    rangeGrid->setColumnStretch(3, 1);
    top->addWidget(range, 1);
    return top;
}

// The samples, a row each.
QWidget* formBlood::CreateSamples() {
    model_ = new blood::SampleModel(this);
    lstSamples_ = new QTableView(this);
    lstSamples_->setObjectName(QStringLiteral("lstSamples"));
    lstSamples_->setAccessibleName(tr("Blood samples"));
    lstSamples_->setModel(model_);
    lstSamples_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstSamples_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A single click or plain typing does not start an edit, so a stray key cannot change a stored
    // sample.
    lstSamples_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    // Tab leaves the table for the next control instead of walking from cell to cell, which keeps
    // the window's tab order usable.
    lstSamples_->setTabKeyNavigation(false);
    lstSamples_->setContextMenuPolicy(Qt::CustomContextMenu);
    lstSamples_->verticalHeader()->setVisible(false);
    // This sets every section, so the exception for the note column has to follow it.
    lstSamples_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstSamples_->horizontalHeader()->setSectionResizeMode(blood::SampleModel::ColNote,
                                                          QHeaderView::Stretch);
    lstSamples_->installEventFilter(this);
    return lstSamples_;
}

// The panel that adds a sample.
QWidget* formBlood::CreateAddPanel() {
    auto* panel = new QGroupBox(tr("Add a sample"), this);
    panel->setObjectName(QStringLiteral("grpAdd"));
    auto* grid = new QGridLayout(panel);
    // The label takes one cell and its control starts in the next. The note, at column 0 with a
    // span of 3, has its label in column 0 and its field across columns 1 to 3.
    const auto labelled = [&](QLabel* label, QWidget* control, int row, int column, int span = 1) {
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1, 1, span);
    };
    dateDay_ = new QDateEdit(panel);
    dateDay_->setObjectName(QStringLiteral("dateDay"));
    dateDay_->setCalendarPopup(true);
    // Affects only what is shown; btnAdd_Action hands the day over in ISO form whatever this
    // format is.
    dateDay_->setDisplayFormat(dates::short_format());
    dateDay_->setMinimumDate(QDate(1900, 1, 1));
    timeAt_ = new QTimeEdit(panel);
    timeAt_->setObjectName(QStringLiteral("timeAt"));
    timeAt_->setDisplayFormat(QStringLiteral("HH:mm"));
    lblLeucine_ = new QLabel(panel);
    txtLeucine_ = field(panel, "txtLeucine");
    lblIsoleucine_ = new QLabel(panel);
    txtIsoleucine_ = field(panel, "txtIsoleucine");
    lblValine_ = new QLabel(panel);
    txtValine_ = field(panel, "txtValine");
    lblAlloisoleucine_ = new QLabel(panel);
    txtAlloisoleucine_ = field(panel, "txtAlloisoleucine");
    for (QLineEdit* optional : {txtIsoleucine_, txtValine_, txtAlloisoleucine_}) {
        optional->setPlaceholderText(tr("optional"));
    }
    txtNote_ = field(panel, "txtNote");
    btnAdd_ = new QPushButton(tr("Add Sample"), panel);
    btnAdd_->setObjectName(QStringLiteral("btnAdd"));
    labelled(new QLabel(tr("Date"), panel), dateDay_, 0, 0);
    labelled(new QLabel(tr("Time"), panel), timeAt_, 0, 2);
    labelled(lblLeucine_, txtLeucine_, 1, 0);
    labelled(lblIsoleucine_, txtIsoleucine_, 1, 2);
    labelled(lblValine_, txtValine_, 2, 0);
    labelled(lblAlloisoleucine_, txtAlloisoleucine_, 2, 2);
    labelled(new QLabel(tr("Note"), panel), txtNote_, 3, 0, 3);
    grid->addWidget(btnAdd_, 4, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

// The settings come first because the range and the levels are written in unit_ and marked against
// target_. showUnit does not touch the range fields, so showTarget has to follow it.
void formBlood::reload() {
    const blood::SettingsRead settings = blood::read_settings();
    show_message(settings.message);
    unit_ = settings.unit;
    target_ = settings.target;
    showUnit();
    showTarget();
    reloadSamples();
}

// file_ and the rows come from the same read, so a later write names the file its sample came
// from. Setting the samples resets the model and drops the selection; callers that want a row
// selected choose it again afterwards.
void formBlood::reloadSamples() {
    blood::SamplesRead read = blood::read_all_samples();
    show_message(read.message);
    file_ = read.file;
    model_->setTarget(target_);
    model_->setSamples(std::move(read.samples));
}

void formBlood::showUnit() {
    // Setting the index from code does not emit activated, so chooseUnit is not called back.
    popUnit_->setCurrentIndex(unit_ == blood::Unit::MicromolPerLitre ? 0 : 1);
    lblLow_->setText(level_caption(tr("Target low"), unit_));
    lblHigh_->setText(level_caption(tr("Target high"), unit_));
    lblLeucine_->setText(level_caption(blood::acid_name(blood::Acid::Leucine), unit_));
    lblIsoleucine_->setText(level_caption(blood::acid_name(blood::Acid::Isoleucine), unit_));
    lblValine_->setText(level_caption(blood::acid_name(blood::Acid::Valine), unit_));
    lblAlloisoleucine_->setText(
        level_caption(blood::acid_name(blood::Acid::Alloisoleucine), unit_));
    model_->setUnit(unit_);
}

// target_ holds its ends in micromoles per litre, and each is converted for display only. A
// missing end gives an empty field, and the summary then names just the other one, as "at least"
// or "at most". Whatever was typed in the two fields is replaced.
void formBlood::showTarget() {
    const auto text = [this](const std::optional<double>& umol) {
        return umol ? blood::level_text(*umol, blood::Acid::Leucine, unit_) : QString();
    };
    txtTargetLow_->setText(text(target_.low));
    txtTargetHigh_->setText(text(target_.high));
    const QString unit = blood::unit_text(unit_);
    QString summary;
    if (target_.low && target_.high) {
        //: %1 and %2 the low and high ends of the leucine target range, %3 its unit.
        summary = tr("Samples are marked against %1 to %2 %3.")
                      .arg(text(target_.low), text(target_.high), unit);
    } else if (target_.high) {
        //: %1 the high end of the leucine target range, %2 its unit.
        summary = tr("Samples are marked against at most %1 %2.").arg(text(target_.high), unit);
    } else if (target_.low) {
        //: %1 the low end of the leucine target range, %2 its unit.
        summary = tr("Samples are marked against at least %1 %2.").arg(text(target_.low), unit);
    } else {
        summary = tr("No target range yet: type the one from the clinic's letter.");
    }
    lblTarget_->setText(summary);
    model_->setTarget(target_);
}

void formBlood::clearPanel() {
    for (QLineEdit* f : {txtLeucine_, txtIsoleucine_, txtValine_, txtAlloisoleucine_, txtNote_}) {
        f->clear();
    }
}

// An index other than 1 counts as micromoles per litre.
void formBlood::chooseUnit(int index) {
    const blood::Unit unit =
        index == 1 ? blood::Unit::MilligramPerDecilitre : blood::Unit::MicromolPerLitre;
    // The signal also comes when the current item is picked again; nothing is written then.
    if (unit == unit_) return;
    // The list follows the choice even when it cannot be remembered; the message says so.
    tell(blood::save_unit(unit));
    // unit_ has to change before the two calls, which read it. Neither the range nor the samples
    // are read again: they are only drawn anew in the other unit.
    unit_ = unit;
    showUnit();
    showTarget();
}

void formBlood::btnSaveTarget_Action() {
    const blood::Result result =
        blood::save_target(txtTargetLow_->text(), txtTargetHigh_->text(), unit_);
    // A refusal returns before showTarget, so the typed text stays in the fields to be corrected.
    if (!result) {
        tell(result);
        return;
    }
    // The range is read back rather than taken from the fields, so the window shows what was
    // stored. The samples need no new read, as showTarget passes the range to the model.
    const blood::TargetRead read = blood::read_target();
    show_message(read.message);
    target_ = read.target;
    showTarget();
}

void formBlood::btnAdd_Action() {
    qint64 id = 0;
    // The levels go over as typed, with unit_ telling add_sample how to read them.
    const blood::Result result = blood::add_sample(
        {
            .day = dateDay_->date().toString(Qt::ISODate),
            .time = timeAt_->time().toString(QStringLiteral("HH:mm")),
            .leucine = txtLeucine_->text(),
            .isoleucine = txtIsoleucine_->text(),
            .valine = txtValine_->text(),
            .alloisoleucine = txtAlloisoleucine_->text(),
            .note = txtNote_->text(),
            .unit = unit_,
        },
        &id);
    // The panel is left as it is on a refusal, so nothing has to be typed again.
    if (!result) {
        tell(result);
        return;
    }
    // The day and time stay: a letter often reports several samples of the same days.
    clearPanel();
    reloadSamples();
    // The new sample is looked up by id because its row depends on its day: one dated last month
    // lands below this week's.
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->sample(row).id == id) lstSamples_->selectRow(row);
    }
    txtLeucine_->setFocus(Qt::OtherFocusReason);
}

void formBlood::removeSample(int row) {
    // The row is -1 when Delete is pressed with no current cell.
    if (row < 0 || row >= model_->rowCount()) return;
    // Copies, not references: reloadSamples below replaces the model's samples and file_, while
    // the undo command goes on using these.
    const blood::Sample sample = model_->sample(row);
    const data_identity::Identity file = file_;
    const blood::Result result = blood::remove_sample(sample, file);
    if (result) {
        // The delete is already written at this point. The first function takes it back, the
        // second does it again, and the third refreshes the list.
        undo_->push(written(
            tr("Delete Sample"), [sample, file] { return blood::restore_sample(sample, file); },
            [sample, file] { return blood::remove_sample(sample, file); },
            [this] { reloadSamples(); }));
    }
    // Runs after a refusal too, since the list may no longer match the file.
    reloadSamples();
    // Selects the row that moved up, or the new last one. With five samples, deleting row 1
    // selects row 1 again, while deleting row 4 leaves four and selects min(4, 3) = 3.
    if (model_->rowCount() > 0) lstSamples_->selectRow(std::min(row, model_->rowCount() - 1));
    // After the samples are read again, which a refusal's message speaks of.
    tell(result);
}

void formBlood::editSample(int row, blood::Field field, const QString& text) {
    if (row < 0 || row >= model_->rowCount()) return;
    const blood::Sample before = model_->sample(row);
    const blood::SampleCheck check = blood::edited_sample(before, field, text, unit_);
    // Text that does not pass is reported and nothing is written; the model was never changed, so
    // the cell shows its old value again.
    if (!check.sample) {
        show_message(check.message);
        return;
    }
    const blood::Sample after = *check.sample;
    const data_identity::Identity file = file_;
    const blood::Result result = blood::update_sample(before, after, file);
    if (result) {
        // update_sample takes the sample as it stands and then as it is to become, so undoing is
        // the same call with the two swapped.
        undo_->push(written(
            tr("Edit Sample"),
            [before, after, file] { return blood::update_sample(after, before, file); },
            [before, after, file] { return blood::update_sample(before, after, file); },
            [this] { reloadSamples(); }));
    }
    reloadSamples();
    // The edited sample stays selected, wherever its day now puts it.
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (model_->sample(r).id == before.id) lstSamples_->selectRow(r);
    }
    tell(result);
}

// Returning true uses the key up, so the table or field does not act on it as well. Enter on the
// number pad carries KeypadModifier and counts as plain; combinations with Ctrl, Shift or Alt pass
// through.
bool formBlood::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        // While a cell is edited its editor has the keys, so Delete here means the sample.
        if (watched == lstSamples_ && key->key() == Qt::Key_Delete && plain) {
            removeSample(lstSamples_->currentIndex().row());
            return true;
        }
        if (watched != lstSamples_ && plain &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Return in the range's fields saves the range; anywhere in the panel it adds.
            if (watched == txtTargetLow_ || watched == txtTargetHigh_) {
                // Clicking the button, rather than calling the action, means a disabled button
                // would also stop the key.
                btnSaveTarget_->click();
            } else {
                btnAdd_->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void formBlood::chooseColours() {
    // Dark amber and red read well on a light list; on a dark one, their lighter kin do.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    // The pair for light lists repeats the defaults in SampleModel's constructor; change both
    // together. Lightness runs from 0 to 255, so a white base (255) gets this pair and a dark grey
    // of 32 the lighter one.
    model_->setColours(dark ? QColor(0xff, 0xc1, 0x4d) : QColor(0x9a, 0x5b, 0x00),
                       dark ? QColor(0xff, 0x7a, 0x8a) : QColor(0xb0, 0x00, 0x20));
}

void formBlood::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) chooseColours();
    QWidget::changeEvent(event);
}

void formBlood::closeEvent(QCloseEvent* event) {
    // Taken while the window still exists, as closing goes on to delete it.
    g_geometry = saveGeometry();
    QWidget::closeEvent(event);
}

class formBlood* formBlood() {
    return g_instance.get([] { return new class formBlood(); });
}

class formBlood* openFormBlood() {
    return g_instance.open();
}

namespace blood_menu {

void open_blood_levels() { dialog_controls::present(formBlood()); }

}  // namespace blood_menu
