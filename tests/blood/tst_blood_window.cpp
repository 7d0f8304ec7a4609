/*
 * Drives the blood sample window through its real controls and compares what the list shows, what
 * the data file holds and which messages were recorded. QtTest runs init before each test and
 * cleanup after it, so a test begins with its own main window and opens the blood window through
 * the menu. Samples that should already be there are written straight to the file by the blood
 * functions; others go through the panel. The list is read back through its model and the tables
 * through SQL, and the file's bytes, taken before and after a step, show that the step wrote
 * nothing.
 */
#include "app/dates.h"
#include "blood/blood.h"
#include "blood/ui/blood_model.h"
#include "blood/ui/formBlood.h"
#include "db/data_identity.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/data_events.h"
#include "ui/mainWin.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QUndoStack>

using blood::SampleModel;

// The Blood Levels window over the real main window and data file: the add panel, the unit, the
// target range and its marks, editing and removing with undo, the keyboard.
// A day as the list shows it: the locale's short form.
static QString day(const char* iso) {
    // Expected texts go through the same date function as the list, so the comparisons hold under
    // whatever locale the tests run.
    return dates::short_text(QDate::fromString(iso, Qt::ISODate));
}

// The fixture base supplies home_, the data file under test, and recorder_, which collects
// messages so that a test can compare them as a list. That list keeps growing within a test, so a
// later check has to name the earlier messages too.
class TestBloodWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QStringList samples() const {
        // A level that was not measured is NULL and reads as '-', which keeps it apart from a
        // stored zero. Rows come in ID order, so last() is the sample added latest, while the
        // window lists the newest first.
        return queryRows(home_->dataFile(),
                         "SELECT day, time, leucine, ifnull(isoleucine, '-'), ifnull(valine, "
                         "'-'), ifnull(alloisoleucine, '-'), note FROM blood_samples ORDER BY ID");
    }
    QStringList settings() const {
        // The unit is left without ifnull on purpose of the checks below: a unit nobody has chosen
        // reads as NULL, while an unset range limit reads as '-'.
        return queryRows(home_->dataFile(),
                         "SELECT unit, ifnull(target_low, '-'), ifnull(target_high, '-') FROM "
                         "blood_settings");
    }

    // The word class is needed in the return type because a function named formBlood exists as
    // well and hides the type's name.
    static class formBlood* openBlood() {
        mainWin();
        MainMenuBar()->mnuBloodLevels->trigger();
        auto* b = openFormBlood();
        // A window that does not become active gives a warning, not a failure, so checks that do
        // not depend on focus can still run.
        if (!QTest::qWaitForWindowActive(b)) qWarning("Blood Levels did not become active");
        return b;
    }

    // Fills the panel without submitting it; the caller clicks Add or presses Return. The time is
    // fixed at 08:30, and the note is emptied unless one is given. The three other level fields
    // are left alone, so whatever a test put there stays until the test or a successful add clears
    // it.
    static void type(class formBlood* b, const QString& day, const QString& leucine,
                     const QString& note = {}) {
        b->dateDay()->setDate(QDate::fromString(day, Qt::ISODate));
        b->timeAt()->setTime(QTime(8, 30));
        b->txtLeucine()->setText(leucine);
        b->txtNote()->setText(note);
    }

    // The list's rows as "date leucine standing", newest first.
    static QStringList shown(class formBlood* b) {
        QStringList rows;
        const SampleModel* m = b->model();
        for (int row = 0; row < m->rowCount(); ++row) {
            QStringList cells;
            for (int c : {SampleModel::ColDay, SampleModel::ColLeucine, SampleModel::ColStanding}) {
                // Empty cells are skipped, so without a target range a row reads "250" after its
                // day, with no trailing space, and with one it reads "250 within".
                const QString text = m->index(row, c).data().toString();
                if (!text.isEmpty()) cells << text;
            }
            rows << cells.join(' ');
        }
        return rows;
    }

  private slots:
    void init() { startMainWindow("1500"); }
    void cleanup() {
        // The blood window is closed first, while the main window it was opened from still exists.
        // A test that failed halfway may have left it open, and one that closed it itself gives
        // null here.
        if (auto* b = openFormBlood()) b->close();
        closeMainWindow();
    }

    // One shared window, not blocking, resizable; opening it reads but never writes.
    void opensWithoutWriting() {
        // Taken before the window opens and compared only after it has closed and its deferred
        // deletion has run, so a write made while closing would be caught too.
        const QByteArray before = home_->fileBytes();
        auto* b = openBlood();
        QCOMPARE(b->windowTitle(), QStringLiteral("Blood Levels"));
        QCOMPARE(MainMenuBar()->mnuBloodLevels->text(), QStringLiteral("Blood Levels"));
        QVERIFY(!b->isModal());
        // A window of fixed size has equal minimum and maximum sizes, so a difference means that
        // it can be resized.
        QVERIFY(b->minimumSize() != b->maximumSize());
        QCOMPARE(formBlood(), b);
        QCOMPARE(b->popUnit()->currentText(), QStringLiteral("µmol/L"));
        QCOMPARE(b->lblTarget()->text(),
                 QStringLiteral("No target range yet: type the one from the clinic's letter."));
        QCOMPARE(b->model()->rowCount(), 0);
        // The cursor starts in the leucine field, so a level can be typed at once without passing
        // the unit and target controls.
        QCOMPARE(b->focusWidget(), b->txtLeucine());
        b->close();
        flushDeletes();
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(recorder_->messages, QStringList());
    }

    // Return in the panel adds; levels typed in mg/dL are kept in µmol/L; a bad figure gets
    // its message and nothing is written.
    void addFromThePanel() {
        auto* b = openBlood();
        type(b, "2024-05-01", "250", "fasting");
        b->txtValine()->setText("200");
        // The key goes to the note field, the last one before the button, to show that Return
        // submits from there and not just from the level just typed.
        QTest::keyClick(b->txtNote(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(samples(), QStringList{"2024-05-01|08:30|250.0|-|200.0|-|fasting"});
        // A successful add empties the level and returns the focus to it, ready for the next
        // sample.
        QCOMPARE(b->txtLeucine()->text(), QString());
        QCOMPARE(b->focusWidget(), b->txtLeucine());

        const QByteArray before = home_->fileBytes();
        // Two refusals follow, one for a negative leucine and one for a word in an optional field.
        // The second entry has a valid leucine, so its message can only come from isoleucine. The
        // single byte comparison afterwards covers both.
        type(b, "2024-05-02", "-4");
        QTest::keyClick(b->txtLeucine(), Qt::Key_Return);
        type(b, "2024-05-02", "300");
        b->txtIsoleucine()->setText("some");
        b->btnAdd()->click();
        QCOMPARE(recorder_->messages,
                 (QStringList{blood::kBadLeucine, blood::kBadOther.arg("isoleucine")}));
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(b->txtLeucine()->text(), QStringLiteral("300"));  // kept for mending

        // Setting the index from code does not emit activated, which QComboBox sends only for a
        // user's choice, so the signal is emitted by hand. The window acts on that signal.
        b->popUnit()->setCurrentIndex(1);
        emit b->popUnit()->activated(1);
        // The refused word is still in the field, and the next add would be refused again if it
        // stayed.
        b->txtIsoleucine()->clear();
        type(b, "2024-05-03", "5");
        b->btnAdd()->click();
        // Field 2 between the bars is the leucine. 5 mg/dL is 50 mg/L, and at about 131.17 g/mol
        // that makes 381.184 µmol/L. Seven characters are compared because the stored double has a
        // longer tail.
        QCOMPARE(samples().last().section('|', 2, 2).left(7), QStringLiteral("381.184"));
        // The list converts back to the chosen unit: the new sample reads 5 again, and the 250
        // µmol/L stored earlier reads 250 × 0.013117 = 3.279.
        QCOMPARE(shown(b), (QStringList{day("2024-05-03") + " 5", day("2024-05-01") + " 3.279"}));
    }

    // The unit is remembered only once chosen; the list, the headers and the captions follow it.
    void unitIsRemembered() {
        // Written before the snapshot below, so that the snapshot already holds the sample and any
        // later difference comes from the window. The level is given as text and, with no unit
        // chosen yet, is taken as µmol/L.
        blood::add_sample({"2024-05-01", "08:00", "250", {}, {}, {}, {}, {}});
        const QByteArray before = home_->fileBytes();
        auto* b = openBlood();
        QCOMPARE(b->model()
                     ->headerData(SampleModel::ColLeucine, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("Leucine\n(µmol/L)"));
        // Showing µmol/L by default must not store it as if it had been chosen.
        QCOMPARE(home_->fileBytes(), before);

        b->popUnit()->setCurrentIndex(1);
        emit b->popUnit()->activated(1);
        // The choice is written at once, without a save button, and the range limits stay unset.
        QCOMPARE(settings(), QStringList{"mg/dL|-|-"});
        QCOMPARE(shown(b), QStringList{day("2024-05-01") + " 3.279"});
        QCOMPARE(b->model()
                     ->headerData(SampleModel::ColValine, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("Valine\n(mg/dL)"));
        // The caption is looked up through the label's buddy, which ties it to the field it names.
        // The flag stays false if no label has the leucine field as its buddy, so a lost tie fails
        // as well as a wrong text.
        bool captioned = false;
        for (QLabel* label : b->findChildren<QLabel*>()) {
            if (label->buddy() == b->txtLeucine()) {
                captioned = label->text() == QStringLiteral("Leucine (mg/dL)");
            }
        }
        QVERIFY(captioned);

        // After closing and opening again, the unit and the converted list have to come from what
        // was stored.
        b->close();
        flushDeletes();
        b = openBlood();
        QCOMPARE(b->popUnit()->currentText(), QStringLiteral("mg/dL"));
        QCOMPARE(shown(b), QStringList{day("2024-05-01") + " 3.279"});
    }

    // Samples outside the range say so in words, in a column of their own, and in colour;
    // the range follows the unit.
    void targetMarksSamples() {
        // The three samples share one day and time, so their order in the list rests on the order
        // of adding: the last one added, 420, comes first.
        for (const char* leucine : {"90", "250", "420"}) {
            blood::add_sample({"2024-05-01", "08:00", leucine, {}, {}, {}, {}, {}});
        }
        auto* b = openBlood();
        // With no range stored there is nothing to compare with, so the standing column is empty
        // and the rows end at the level.
        QCOMPARE(shown(b), (QStringList{day("2024-05-01") + " 420", day("2024-05-01") + " 250",
                                        day("2024-05-01") + " 90"}));

        b->txtTargetLow()->setText("100");
        b->txtTargetHigh()->setText("300");
        // Return in the upper limit saves the range, as the save button does further down.
        QTest::keyClick(b->txtTargetHigh(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        // Saving a range does not choose a unit: the unit column stays NULL although the limits
        // are now stored in µmol/L.
        QCOMPARE(settings(), QStringList{"NULL|100.0|300.0"});
        QCOMPARE(shown(b),
                 (QStringList{day("2024-05-01") + " 420 above", day("2024-05-01") + " 250 within",
                              day("2024-05-01") + " 90 below"}));
        // The visible mark is the single word "above"; a screen reader gets the full phrase
        // through the accessible text role.
        QCOMPARE(b->model()->index(0, SampleModel::ColStanding).data(Qt::AccessibleTextRole),
                 QStringLiteral("above the target range"));
        QCOMPARE(b->lblTarget()->text(),
                 QStringLiteral("Samples are marked against 100 to 300 µmol/L."));
        // One colour is read from the standing column and the other from the leucine column, so
        // both cells of a marked row are shown to carry one. The two colours must differ, and a
        // sample within the range gives no colour at all and keeps the list's own.
        const QVariant above =
            b->model()->index(0, SampleModel::ColStanding).data(Qt::ForegroundRole);
        const QVariant below =
            b->model()->index(2, SampleModel::ColLeucine).data(Qt::ForegroundRole);
        QVERIFY(above.isValid() && below.isValid() && above != below);
        QVERIFY(!b->model()->index(1, SampleModel::ColLeucine).data(Qt::ForegroundRole).isValid());

        b->popUnit()->setCurrentIndex(1);
        emit b->popUnit()->activated(1);
        // The limits are converted like the levels: 100 × 0.013117 = 1.312 and 300 × 0.013117 =
        // 3.935.
        QCOMPARE(b->txtTargetLow()->text(), QStringLiteral("1.312"));
        QCOMPARE(b->txtTargetHigh()->text(), QStringLiteral("3.935"));

        // A reversed range is refused; the stored one stays.
        const QByteArray before = home_->fileBytes();
        // Each limit is a valid number by itself, so the refusal can only be about their order.
        // The snapshot above comes after the unit change because that change writes to the file.
        b->txtTargetLow()->setText("5");
        b->txtTargetHigh()->setText("1");
        b->btnSaveTarget()->click();
        QCOMPARE(recorder_->messages, QStringList{blood::kTargetReversed});
        QCOMPARE(home_->fileBytes(), before);
    }

    // Under a dark palette the marks take light colours, so they still stand out from the list.
    void marksReadOnADarkList() {
        // The range and samples are stored first, so the window opens with marks. The list puts
        // the later day first: row 0 is 50, below the range, and row 1 is 420, above it, so both
        // colours are examined.
        blood::save_target("100", "300", blood::Unit::MicromolPerLitre);
        blood::add_sample({"2024-05-01", "08:00", "420", {}, {}, {}, {}, {}});
        blood::add_sample({"2024-05-02", "08:00", "50", {}, {}, {}, {}, {}});
        auto* b = openBlood();
        // The colour is asked of the model anew at each call, so the same helper serves before and
        // after the palette changes. Lightness runs from 0 to 255, and 128 splits dark from light.
        const auto lightness = [b](int row) {
            return b->model()
                ->index(row, SampleModel::ColStanding)
                .data(Qt::ForegroundRole)
                .value<QColor>()
                .lightness();
        };
        QVERIFY(lightness(0) < 128 && lightness(1) < 128);
        // The palette changes while the window is open, so the marks must follow the current one
        // and not one remembered from opening. The base is nearly black and the text nearly white.
        QPalette dark = b->palette();
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
        b->setPalette(dark);
        QVERIFY(lightness(0) >= 128 && lightness(1) >= 128);
    }

    // Delete removes the current sample, an edit in place changes one part, and Ctrl+Z undoes
    // the last of them, one at a time; the sample comes back under its own ID.
    void removeEditAndUndo() {
        blood::add_sample({"2024-05-01", "08:00", "250", {}, {}, {}, "first", {}});
        blood::add_sample({"2024-05-08", "08:00", "300", {}, "210", {}, "second", {}});
        // Kept to compare with the file after both undos, which must restore each column and not
        // only those the list shows.
        const QStringList stored = samples();
        auto* b = openBlood();
        // The tester listens to the model's signals for the rest of this test and turns a broken
        // row count, index or signal order into a test failure, through removal, edits and undo
        // alike.
        QAbstractItemModelTester tester(b->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        b->lstSamples()->setFocus();
        // Delete acts on the current row, so one has to be made current first. Row 0 is the newest
        // sample, "second".
        b->lstSamples()->setCurrentIndex(b->model()->index(0, SampleModel::ColNote));
        QTest::keyClick(b->lstSamples(), Qt::Key_Delete);
        QCOMPARE(shown(b), QStringList{day("2024-05-01") + " 250"});

        // setData answers true at once and the list follows later, so the result is waited for
        // with QTRY_COMPARE. The refused figure below is answered true as well; its refusal shows
        // only in the message and the unchanged file.
        QVERIFY(b->model()->setData(b->model()->index(0, SampleModel::ColLeucine), "275",
                                    Qt::EditRole));
        QTRY_COMPARE(shown(b), QStringList{day("2024-05-01") + " 275"});
        QCOMPARE(samples(), QStringList{"2024-05-01|08:00|275.0|-|-|-|first"});

        // A bad figure is refused with its message and changes nothing.
        QVERIFY(
            b->model()->setData(b->model()->index(0, SampleModel::ColValine), "-1", Qt::EditRole));
        QTRY_COMPARE(recorder_->messages, QStringList{blood::kBadOther.arg("valine")});
        QCOMPARE(samples(), QStringList{"2024-05-01|08:00|275.0|-|-|-|first"});
        // The standing is worked out from the level and the range, so there is nothing in it to
        // edit.
        QVERIFY(!(b->model()->flags(b->model()->index(0, SampleModel::ColStanding)) &
                  Qt::ItemIsEditable));

        // The first undo takes 275 back to 250: the refused valine left no step of its own. The
        // second brings back the removed sample.
        QTest::keyClick(b->lstSamples(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(samples(), QStringList{"2024-05-01|08:00|250.0|-|-|-|first"});
        QTest::keyClick(b->lstSamples(), Qt::Key_Z, Qt::ControlModifier);
        // The IDs are queried separately because samples() does not show them. A sample added anew
        // in place of the removed one could otherwise pass unnoticed.
        QCOMPARE(queryRows(home_->dataFile(), "SELECT ID FROM blood_samples ORDER BY ID"),
                 (QStringList{"1", "2"}));
        QCOMPARE(samples(), stored);
        QCOMPARE(shown(b), (QStringList{day("2024-05-08") + " 300", day("2024-05-01") + " 250"}));
        // Two changes were made and two undone, so the stack is at its start.
        QVERIFY(!b->undoStack()->canUndo());
    }

    // A restored data file is read again and what could be undone is forgotten.
    void restoreReadsAgain() {
        auto* b = openBlood();
        type(b, "2024-05-01", "250");
        b->btnAdd()->click();
        b->lstSamples()->setCurrentIndex(b->model()->index(0, 0));
        // Removing the sample leaves a step to undo, which the restore below must discard.
        b->removeSample(0);
        QVERIFY(b->undoStack()->canUndo());
        // Added behind the open window, which is not told of it. The signal that follows stands
        // for a finished restore, and only then does the list have to read the file again.
        blood::add_sample({"2024-06-01", "09:00", "180", {}, {}, {}, {}, {}});
        emit dataEvents()->dataReplaced();
        // The undo step belongs to the earlier contents; carried out now, it would bring a sample
        // into a file it was never removed from.
        QVERIFY(!b->undoStack()->canUndo());
        QCOMPARE(shown(b), QStringList{day("2024-06-01") + " 180"});
    }

    // Another running copy restored a file in which the ID of the sample shown first is another
    // sample's: removing the sample shown reaches nothing in the restored file; the list shows
    // that file, and the edit made before in the earlier file can no longer be undone.
    void writesAfterAnotherCopyRestored() {
        auto* b = openBlood();
        type(b, "2024-05-01", "250");
        b->btnAdd()->click();
        type(b, "2024-05-08", "300");
        b->btnAdd()->click();
        QCOMPARE(shown(b), (QStringList{day("2024-05-08") + " 300", day("2024-05-01") + " 250"}));
        // This edit gives the undo stack a step made against the first file, which must be gone at
        // the end.
        b->editSample(1, blood::Field::Leucine, "260");
        QTRY_COMPARE(shown(b),
                     (QStringList{day("2024-05-08") + " 300", day("2024-05-01") + " 260"}));
        QVERIFY(b->undoStack()->canUndo());

        // The replacement keeps the same IDs and days but has other levels and notes, so an ID
        // alone cannot tell the two files apart. No signal is sent to the window here, so it still
        // shows 300 and 260.
        home_->putCopyInPlace(
            "UPDATE blood_samples SET leucine = 180, note = 'other' WHERE ID = 1; UPDATE "
            "blood_samples SET leucine = 190, note = 'other' WHERE ID = 2");
        // The row on screen stands for ID 2, which also exists in the new file. The removal has to
        // notice the exchange before it writes: the user gets a message and both samples stay.
        b->removeSample(0);
        QTRY_COMPARE(recorder_->messages, QStringList{data_identity::kReplaced});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT ID, leucine FROM blood_samples ORDER BY ID"),
                 (QStringList{"1|180.0", "2|190.0"}));
        // The list now shows the levels of the file in place, 190 and 180, under the unchanged
        // days.
        QCOMPARE(shown(b), (QStringList{day("2024-05-08") + " 190", day("2024-05-01") + " 180"}));
        QVERIFY(!b->undoStack()->canUndo());
    }

    // Top to bottom by Tab, every control named by its label.
    void keyboardAndNames() {
        auto* b = openBlood();
        QStringList names;
        // The walk starts after the unit box. It takes 16 steps for 12 names because the inner
        // edit parts of the date and time fields use up steps and are then dropped; what follows
        // the Add button is not compared.
        for (QWidget* w : tabChain(b->popUnit(), 16)) {
            // A date or time field's own text part is part of that field.
            if (!w->objectName().startsWith("qt_")) names << describeControl(w);
        }
        QCOMPARE(names.mid(0, 12),
                 (QStringList{"txtTargetLow", "txtTargetHigh", "btnSaveTarget", "lstSamples",
                              "dateDay", "timeAt", "txtLeucine", "txtIsoleucine", "txtValine",
                              "txtAlloisoleucine", "txtNote", "btnAdd"}));
        const QList<QPair<QWidget*, QString>> labelled = {
            {b->popUnit(), "Unit"},
            {b->txtTargetLow(), "Target low (µmol/L)"},
            {b->txtTargetHigh(), "Target high (µmol/L)"},
            {b->dateDay(), "Date"},
            {b->timeAt(), "Time"},
            {b->txtLeucine(), "Leucine (µmol/L)"},
            {b->txtIsoleucine(), "Isoleucine (µmol/L)"},
            {b->txtValine(), "Valine (µmol/L)"},
            {b->txtAlloisoleucine(), "Alloisoleucine (µmol/L)"},
            {b->txtNote(), "Note"}};
        // The caption must belong to a label whose buddy is the control, since that tie gives the
        // control its name for assistive tools. Text that merely stands beside the field would not
        // pass.
        for (const auto& [control, caption] : labelled) {
            bool found = false;
            for (QLabel* label : b->findChildren<QLabel*>()) {
                if (label->buddy() == control && label->text() == caption) found = true;
            }
            QVERIFY2(found, qPrintable(caption));
        }
        // The list has no label in the table above and carries its name itself.
        QCOMPARE(b->lstSamples()->accessibleName(), QStringLiteral("Blood samples"));
    }

    // In another language the captions, headings and marks are translated, the units not; the
    // levels and the range read with the decimal comma, are typed with it, and stored as
    // numbers.
    void speaksTheUsersLanguage() {
        // Stored before the language changes, while the decimal point is still the user's own
        // form.
        blood::add_sample({"2024-05-01", "08:00", "420.5", {}, {}, {}, {}, {}});
        // While this object lives, translated texts come in brackets and the decimal mark is a
        // comma. It is created before the window, which then builds its captions in that language,
        // and lasts until the test ends. A text without brackets has therefore not been through
        // translation, as is right for the units.
        const BracketedLanguage bracketed;
        auto* b = openBlood();
        QCOMPARE(b->windowTitle(), QStringLiteral("[Blood Levels]"));
        QCOMPARE(b->btnAdd()->text(), QStringLiteral("[Add Sample]"));
        QCOMPARE(b->findChild<QGroupBox*>("grpTarget")->title(),
                 QStringLiteral("[Leucine target range, from the clinic's letter]"));
        QCOMPARE(b->txtValine()->placeholderText(), QStringLiteral("[optional]"));
        QCOMPARE(b->lstSamples()->accessibleName(), QStringLiteral("[Blood samples]"));
        QCOMPARE(b->popUnit()->currentText(), QStringLiteral("µmol/L"));
        QCOMPARE(b->model()
                     ->headerData(SampleModel::ColLeucine, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("[Leucine]\n(µmol/L)"));
        QCOMPARE(b->model()
                     ->headerData(SampleModel::ColStanding, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("[Target range]"));
        // Two captions are collected and then sorted, so the order in which the labels are found
        // does not matter. The brackets close before the unit, which shows that only the name is
        // translated.
        QStringList captions;
        for (QLabel* label : b->findChildren<QLabel*>()) {
            if (label->buddy() == b->txtLeucine() || label->buddy() == b->txtTargetLow()) {
                captions << label->text();
            }
        }
        captions.sort();
        QCOMPARE(captions, (QStringList{"[Leucine] (µmol/L)", "[Target low] (µmol/L)"}));

        b->txtTargetLow()->setText("100,5");
        b->txtTargetHigh()->setText("300");
        QTest::keyClick(b->txtTargetHigh(), Qt::Key_Return);
        QCOMPARE(recorder_->messages, QStringList());
        // The typed "100,5" is stored as the number 100.5, while the field goes on showing the
        // comma.
        QCOMPARE(settings(), QStringList{"NULL|100.5|300.0"});
        QCOMPARE(b->txtTargetLow()->text(), QStringLiteral("100,5"));
        QCOMPARE(b->lblTarget()->text(),
                 QStringLiteral("[Samples are marked against 100,5 to 300 µmol/L.]"));
        QCOMPARE(shown(b), QStringList{day("2024-05-01") + " 420,5 [above]"});
        QCOMPARE(b->model()->index(0, SampleModel::ColStanding).data(Qt::AccessibleTextRole),
                 QStringLiteral("[above the target range]"));

        type(b, "2024-05-02", "250,25");
        b->txtIsoleucine()->setText("some");
        b->btnAdd()->click();
        // The message and the name put into it are translated separately, hence brackets around
        // both.
        QCOMPARE(recorder_->messages,
                 QStringList{("[" + blood::kBadOther + "]").arg(QStringLiteral("[isoleucine]"))});
        b->txtIsoleucine()->clear();
        // Nothing but the wrong field is changed before the second try: the refused entry kept its
        // day, level and time.
        b->btnAdd()->click();
        QCOMPARE(samples().last(), QStringLiteral("2024-05-02|08:30|250.25|-|-|-|"));
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBloodWindow)
#include "tst_blood_window.moc"
