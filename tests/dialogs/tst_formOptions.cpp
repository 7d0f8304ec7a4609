/*
 * Checks the Options dialog, which stores the daily leucine allowance, from the menu entry that
 * opens it to the row in the options table. The tests run the main window from the fixture, type
 * into the dialog, and then compare three places that have to agree: the table, App::DAILY_LEUC
 * and the remaining amount on the calculator. A successful save closes the dialog and updates all
 * three, while a rejected or failed one leaves them, and the dialog with its entry, as they were.
 */
#include "app/ui/App.h"
#include "dialogs/ui/formOptions.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/mainWin.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <memory>

class TestFormOptions : public QObject, protected MainWindowFixture {
    Q_OBJECT

    // File > Options, as the user chooses it.
    static class formOptions* openOptions(class mainWin* w) {
        // trigger() fires the menu action directly, without the menu having to be opened on
        // screen.
        w->mnuOptions()->trigger();
        return formOptions();
    }

    QStringList options() const {
        // Selecting ID as well shows that there is one row, number 1, which a save overwrites:
        // 1|1500 becomes 1|1200.5 and no second row appears.
        return queryRows(home_->dataFile(), "SELECT ID, rec_daily_leuc FROM options");
    }

  private slots:
    void cleanup() { closeMainWindow(); }

    void windowSettings() {
        auto* w = startMainWindow();
        auto* d = openOptions(w);
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowType(), Qt::Dialog);
        QCOMPARE(d->windowModality(), Qt::NonModal);
        QCOMPARE(d->parentWidget(), static_cast<QWidget*>(w));
        QCOMPARE(d->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(d->size(), QSize(282, 157));
        // Minimum and maximum equal to the size make the dialog fixed, unlike the Add dialog,
        // which can be resized.
        QCOMPARE(d->minimumSize(), QSize(282, 157));
        QCOMPARE(d->maximumSize(), QSize(282, 157));
        const Qt::WindowFlags flags = d->windowFlags();
        // CustomizeWindowHint turns off Qt's default title bar hints. The combined mask in the
        // next check is zero only if none of the close, minimise and maximise hints is set.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(d->PushButton1()->isDefault() && d->PushButton2()->isDefault());
        QCOMPARE(tabChain(d, 4), (QList<QWidget*>{d->PushButton1(), d->PushButton2(),
                                                  d->txtRecLue(), d->PushButton1()}));
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Compared for labels alone; the invalid QColor() in the other rows is a filler that
        // controls() fetches but does not check.
        QTest::addColumn<QColor>("colour");
        QTest::newRow("PushButton1")
            << "PushButton1"
            << "QPushButton" << QRect(20, 102, 115, 35) << "Close" << QColor();
        QTest::newRow("PushButton2")
            << "PushButton2"
            << "QPushButton" << QRect(147, 102, 115, 35) << "Save" << QColor();
        QTest::newRow("Label1") << "Label1"
                                << "QLabel" << QRect(20, 20, 242, 20)
                                << "Recommended Leucine(mg) Per Day:" << QColor(Qt::black);
        QTest::newRow("txtRecLue") << "txtRecLue"
                                   << "QLineEdit" << QRect(20, 44, 242, 22) << "" << QColor();
        QTest::newRow("Label2") << "Label2"
                                << "QLabel" << QRect(20, 66, 242, 20)
                                << "provided by physician/nutritionist" << QColor(0x3a, 0x3a, 0x3a);
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        auto* d = openOptions(startMainWindow());
        auto* control = d->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), static_cast<QWidget*>(d));
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->geometry(), geometry);
        // Works for each kind here, since QPushButton, QLineEdit and QLabel all have a text
        // property.
        QCOMPARE(control->property("text").toString(), text);
        QCOMPARE(control->font().family(), QApplication::font().family());
        QCOMPARE(control->toolTip(), QString());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            QVERIFY(label->alignment() & Qt::AlignLeft);
        }
    }

    // One dialog at a time; a new one starts empty even with an allowance stored.
    void sharedInstance() {
        auto* w = startMainWindow("1500");
        QPointer<class formOptions> d = openOptions(w);
        QCOMPARE(d->txtRecLue()->text(), QString());
        QTest::keyClicks(d->txtRecLue(), "1200");
        QCOMPARE(openOptions(w), d.data());
        QCOMPARE(d->txtRecLue()->text(), QStringLiteral("1200"));
        QCOMPARE(w->findChildren<class formOptions*>().size(), 1);

        // PushButton1 is Close: the 1200 typed above is dropped and the table keeps 1500.
        QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
        flushDeletes();
        QVERIFY(d.isNull());
        QCOMPARE(options(), QStringList{"1|1500"});
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500"));
        QCOMPARE(openOptions(w)->txtRecLue()->text(), QString());
        QCOMPARE(recorder_->messages, QStringList());
    }

    // Save (by button, or by Return in the field) stores the text as typed and shows it as
    // Leucine Remaining at once; the last result stays on display.
    void save_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Save button") << false;
        QTest::newRow("Return in the field") << true;
    }

    void save() {
        QFETCH(bool, byReturn);
        // The calculation is made first so that the save has something to disturb: it leaves 1500
        // - 120 = 1380, and the save must show the full 1200.5 without touching the 120 mg result.
        auto* w = startMainWindow("1500");
        w->txtServing()->setText(QStringLiteral("1"));
        w->txtProtein()->setText(QStringLiteral("2"));
        QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
        QPointer<class formOptions> d = openOptions(w);
        QTest::keyClicks(d->txtRecLue(), "1200.5");
        // Both buttons are marked default, so the Return row also checks that the key presses Save
        // and not Close.
        if (byReturn) {
            QTest::keyClick(d->txtRecLue(), Qt::Key_Return);
        } else {
            QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
        }
        flushDeletes();
        QVERIFY(d.isNull());
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(options(), QStringList{"1|1200.5"});
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1200.5"));
        QCOMPARE(App::DAILY_LEUC, QStringLiteral("1200.5"));
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("Leu. 120mg, Exchange 4"));
        QCOMPARE(App::CALC_LEUC, QStringLiteral("120"));
        // The next calculation subtracts from the new allowance.
        QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
        // 1200.5 - 120 = 1080.5; had the calculation used the old allowance, it would show 1380.
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1080.5"));
    }

    void failedSaveKeepsEverything_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Breakage>("breakage");
        QTest::addColumn<QString>("message");
        const QString rejected = QStringLiteral("Please enter a value 0 to 10000");
        QTest::newRow("empty") << "" << Breakage::None << rejected;
        // Text like this can be parsed as a floating-point value, and NaN compares false with both
        // limits, so a check for less than 0 or more than 10000 would let it through.
        QTest::newRow("not a number") << "nan" << Breakage::None << rejected;
        // The first whole number past the upper limit of 10000.
        QTest::newRow("too much") << "10001" << Breakage::None << rejected;
        QTest::newRow("options table missing")
            << "1200" << Breakage::NoOptionsTable << "Error: no such table: options";
        QTest::newRow("lock held") << "1200" << Breakage::LockHeld << "Error: database is locked";
        QTest::newRow("folder at the data file")
            << "1200" << Breakage::FolderAtFile
            << "The database couldn't be opened. Error: unable to open database file";
    }

    void failedSaveKeepsEverything() {
        QFETCH(QString, text);
        QFETCH(Breakage, breakage);
        QFETCH(QString, message);
        auto* w = startMainWindow("1500");
        BusyTimeout quick(50);
        std::optional<HeldLock> lock;
        // Done after the window has read its 1500, so that the broken file is met by the save; the
        // bytes are copied after the damage, to compare like with like.
        break_data_file(*home_, breakage, lock);
        const QByteArray before = home_->fileBytes();
        auto* d = openOptions(w);
        QTest::keyClicks(d->txtRecLue(), text);
        QTest::mouseClick(d->PushButton2(), Qt::LeftButton);

        QCOMPARE(recorder_->messages, QStringList{message});
        QCOMPARE(formOptions(), d);
        QVERIFY(d->isVisible());
        // The rejected text is kept as typed for the user to correct, nan and 10001 included.
        QCOMPARE(d->txtRecLue()->text(), text);
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500"));
        QCOMPARE(App::DAILY_LEUC, QStringLiteral("1500"));
        lock.reset();
        QCOMPARE(home_->fileBytes(), before);
    }
};

QTEST_MAIN(TestFormOptions)
#include "tst_formOptions.moc"
