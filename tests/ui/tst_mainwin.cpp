/*
 * Runs the application's main window and checks its geometry, captions, tab order, resizing,
 * toolbar and leucine calculation from the outside. Test functions open the window through
 * startMainWindow, optionally with a stored daily allowance, then read the widgets and the App
 * values and, where input matters, fill in fields and click. The window is closed again after each
 * function and data row, while one App object lives for the whole run. The later tests break the
 * data file under an open window and compare both the figures shown and the messages recorded.
 */
#include "app/ui/App.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/mainWin.h"
#include "ui/shapes.h"
#include "ui/text_fit.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTest>

#include <memory>

namespace {

// Positions are taken relative to the central widget, so a control nested in a group box or shape
// can be compared with page coordinates whatever its parent is.
QRect windowRect(QWidget* w) {
    return QRect(w->mapTo(mainWin()->centralWidget(), QPoint(0, 0)), w->size());
}

}  // namespace

// QObject has to stay the first base, since moc requires it. The fixture supplies startMainWindow
// and closeMainWindow as well as the recorder_ and home_ used below.
class TestMainWin : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot by its name after each test function and each data row, including
    // those that stop early on a failed check, so no test has to close the window itself.
    void cleanup() { closeMainWindow(); }

    // In another language the captions are translated and the figures carry the locale's
    // decimal separator, while the allowance and the calculation that are kept and stored stay
    // the number text.
    void translatedWithTheUsersDecimalSeparator() {
        // Declared before the window opens, because the captions and the first allowance figure
        // are already expected in this language. It is a named local so that it lasts through the
        // calculation as well.
        const BracketedLanguage german;
        auto* w = startMainWindow("1500.5");
        QCOMPARE(w->btnCalc()->text(), QStringLiteral("[Calculate]"));
        QCOMPARE(w->GroupBox2()->title(), QStringLiteral("[Recommended Mg Leucine Per Day]"));
        QCOMPARE(w->Label3()->text(), QStringLiteral("[Leucine Remaining:]"));
        QCOMPARE(w->txtAlotted()->accessibleName(), QStringLiteral("[Leucine Remaining:]"));
        QCOMPARE(w->mainToolbar()->viewMeals->text(), QStringLiteral("[Meals]"));
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500,5"));
        QCOMPARE(App::DAILY_LEUC, QStringLiteral("1500.5"));

        // Typed with the locale's comma: 0.5 servings of 2 g is 1 g of protein, which gives 60 mg
        // and 2 exchanges. The field then shows 1500.5 - 60 as 1440,5, while DAILY_LEUC keeps the
        // full allowance.
        w->txtServing()->setText(QStringLiteral("0,5"));
        w->txtProtein()->setText(QStringLiteral("2"));
        QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("[Leu. 60mg, Exchange 2]"));
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1440,5"));
        QCOMPARE(App::CALC_LEUC, QStringLiteral("60"));
        QCOMPARE(App::DAILY_LEUC, QStringLiteral("1500.5"));
    }

    void windowSettings() {
        auto* w = startMainWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Brevanto"));
        QCOMPARE(w->contentSize(), QSize(318, 370));
        QCOMPARE(w->centralWidget()->minimumSize(), QSize(318, 370));
        QCOMPARE(w->centralWidget()->maximumSize(), QSize(318, 370));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Fixed in size as a whole, so that window managers offer no maximise for it.
        QCOMPARE(w->maximumSize(), w->minimumSize());
        // With the check above, this ties minimum, maximum and current size together, so the
        // window as a whole cannot be resized. The content size checked earlier excludes what
        // surrounds the central widget.
        QCOMPARE(w->maximumSize(), w->size());
        // The cast is there because QCOMPARE needs both sides to have the same type.
        QCOMPARE(w->menuBar(), static_cast<QMenuBar*>(MainMenuBar()));
        QCOMPARE(w->PagePanel1()->currentIndex(), 0);
        QCOMPARE(mainWin(), w);  // one main window, whoever asks
    }

    // Each row gives an object name, the exact class name, the parent's object name, a page
    // counted from 1 and a rectangle in central widget coordinates. Label1, for example, is listed
    // at (39, 157) although its parent GroupBox1 starts at (20, 90), so its offset inside the box
    // is (19, 67).
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRect>("geometry");
        // The control's name serves both as the row's tag in the test output and as the object
        // name to look up, so a failure names the control.
        const auto row = [](const char* name, const char* kind, const char* parent, int page,
                            QRect rect) {
            QTest::newRow(name) << name << kind << parent << page << rect;
        };
        row("lstData", "QTableView", "page2", 2, {0, 0, 318, 280});
        row("RoundRectangle1", "Shape", "page1", 1, {20, 23, 278, 44});
        row("lblOutput", "QLabel", "RoundRectangle1", 1, {32, 35, 254, 20});
        row("btnCalc", "QPushButton", "page1", 1, {183, 314, 115, 35});
        row("PushButton2", "QPushButton", "page1", 1, {20, 315, 115, 35});
        row("GroupBox1", "QGroupBox", "page1", 1, {20, 90, 278, 107});
        row("Label1", "QLabel", "GroupBox1", 1, {39, 157, 161, 20});
        row("txtProtein", "QLineEdit", "GroupBox1", 1, {185, 157, 95, 22});
        row("txtServing", "QLineEdit", "GroupBox1", 1, {185, 120, 95, 22});
        row("Label2", "QLabel", "GroupBox1", 1, {39, 121, 139, 20});
        row("GroupBox2", "QGroupBox", "page1", 1, {20, 216, 278, 79});
        row("Label3", "QLabel", "GroupBox2", 1, {40, 252, 135, 20});
        // It lies within the rectangle of GroupBox2 but is a child of page1, unlike Label3 beside
        // it. It therefore has to follow window resizes by itself.
        row("txtAlotted", "QLineEdit", "page1", 1, {185, 253, 95, 22});
        // Starts at -1 and is 320 wide, so it reaches one pixel past the 318 wide page on both
        // sides. Its top row overlaps the last row of lstData, and 279 + 91 ends exactly at the
        // page height of 370.
        row("Rectangle1", "Shape", "page2", 2, {-1, 279, 320, 91});
        row("Label4", "QLabel", "Rectangle1", 2, {45, 289, 203, 20});
        row("Label5", "QLabel", "Rectangle1", 2, {45, 314, 203, 20});
        row("Label6", "QLabel", "Rectangle1", 2, {45, 338, 203, 20});
        row("lblTotalProtein", "QLabel", "Rectangle1", 2, {244, 290, 55, 20});
        row("lblTotalLeucine", "QLabel", "Rectangle1", 2, {244, 314, 55, 20});
        row("lblTotalExchange", "QLabel", "Rectangle1", 2, {244, 338, 55, 20});
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(int, page);
        QFETCH(QRect, geometry);
        auto* w = startMainWindow();
        auto* control = w->findChild<QWidget*>(name);
        // A failed QVERIFY returns from the function, so the lines below never use a null control.
        QVERIFY(control);
        // The meta object gives the most derived class that declares Q_OBJECT, so replacing a
        // plain QLabel with such a subclass makes this fail.
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(windowRect(control), geometry);
        // Pages in the table count from 1, the stacked pages from 0.
        QWidget* pageWidget = w->PagePanel1()->widget(page - 1);
        QVERIFY(pageWidget->isAncestorOf(control));
        // isVisible also takes the ancestors into account, so controls on the page that is not
        // shown report false without being hidden themselves.
        QCOMPARE(control->isVisible(), page == 1);  // the calculator page shows at start
    }

    void textsAndAppearance() {
        auto* w = startMainWindow();
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("0"));
        QCOMPARE(w->btnCalc()->text(), QStringLiteral("Calculate"));
        QCOMPARE(w->PushButton2()->text(), QStringLiteral("Add As Food"));
        // Both buttons carry the default flag, so the flag alone does not tell which one Return
        // presses. calculationsDoNotAddUp checks that Return in txtProtein calculates.
        QVERIFY(w->btnCalc()->isDefault() && w->PushButton2()->isDefault());
        QCOMPARE(w->GroupBox1()->title(), QStringLiteral("Calculator"));
        QCOMPARE(w->GroupBox2()->title(), QStringLiteral("Recommended Mg Leucine Per Day"));
        QCOMPARE(w->Label1()->text(), QStringLiteral("Protein(g) per Serving:"));
        QCOMPARE(w->Label2()->text(), QStringLiteral("Enter Serving Amount:"));
        QCOMPARE(w->Label3()->text(), QStringLiteral("Leucine Remaining:"));
        QCOMPARE(w->Label4()->text(), QStringLiteral("Meal Total Protein(g):"));
        QCOMPARE(w->Label5()->text(), QStringLiteral("Meal Total Leucine(mg):"));
        QCOMPARE(w->Label6()->text(), QStringLiteral("Total Exchange:"));
        for (QLabel* total : {w->lblTotalProtein(), w->lblTotalLeucine(), w->lblTotalExchange()}) {
            QCOMPARE(total->text(), QStringLiteral("0"));
        }
        QCOMPARE(w->txtProtein()->placeholderText(), QStringLiteral("0 g"));
        QCOMPARE(w->txtServing()->placeholderText(), QStringLiteral("0"));
        QCOMPARE(w->txtAlotted()->placeholderText(), QStringLiteral("0 mg"));
        QVERIFY(!w->txtProtein()->isReadOnly() && !w->txtServing()->isReadOnly());
        QVERIFY(w->txtAlotted()->isReadOnly());
        // The read-only field has a grey base, while the editable txtServing below stays white.
        QCOMPARE(w->txtAlotted()->palette().color(QPalette::Base), QColor(0xE2, 0xE2, 0xE2));
        QCOMPARE(w->txtServing()->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(w->PushButton2()->toolTip().startsWith(
            QStringLiteral("Add a food in the meal database. I recommend")));
        // The apostrophe here is the typographic one; a tooltip with a plain one would not match.
        QVERIFY(w->txtProtein()->toolTip().contains(QStringLiteral("product’s nutritional")));
        QVERIFY(w->txtServing()->toolTip().endsWith(QStringLiteral("you plan to consume.")));
        QVERIFY(w->btnCalc()->toolTip().isEmpty() && w->txtAlotted()->toolTip().isEmpty());

        QCOMPARE(w->RoundRectangle1()->fill(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(w->RoundRectangle1()->border(), QColor(0x90, 0x90, 0x90));
        QCOMPARE(w->RoundRectangle1()->corner(), QSize(16, 16));
        QCOMPARE(w->Rectangle1()->fill(), QColor(0xBA, 0xBA, 0xBA));
        QCOMPARE(w->Rectangle1()->borderWidth(), 0);

        // Set as the window opens: the meals page's totals at the design's 14 (pixels, as the
        // geometry), captions bold.
        for (QLabel* label : {w->Label4(), w->Label5(), w->Label6()}) {
            // The size is asked of text_fit, not of the label's own font, whereas weight and
            // family are read from the label directly.
            QCOMPARE(text_fit::aimed_font(label).pixelSize(), 14);
            QVERIFY(label->font().bold());
            // family() returns the family asked for, not the font found on the system, so this
            // holds on machines without Times.
            QCOMPARE(label->font().family(), QFont(QStringLiteral("Times")).family());
            // The mask drops the vertical flags, so only the horizontal alignment is compared.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
        for (QLabel* label : {w->lblTotalProtein(), w->lblTotalLeucine(), w->lblTotalExchange()}) {
            QCOMPARE(text_fit::aimed_font(label).pixelSize(), 14);
            QVERIFY(!label->font().bold());
        }
        QVERIFY(w->Label1()->autoFillBackground() && !w->lblOutput()->autoFillBackground());
    }

    void tabOrder() {
        auto* w = startMainWindow();
        // Serving comes before protein, matching their order on the page, where txtServing is at y
        // 120 and txtProtein at y 157. The read-only txtAlotted still takes its place in the
        // chain.
        QCOMPARE(tabChain(w->lstData(), 5),
                 (QList<QWidget*>{w->btnCalc(), w->PushButton2(), w->txtServing(), w->txtProtein(),
                                  w->txtAlotted()}));
    }

    void anchorsFollowTheWindowSize() {
        auto* w = startMainWindow();
        // The window opens with its maximum equal to its size, so the limit must be raised before
        // a larger size is asked for.
        w->setContentMaximumSize(QSize(32000, 32000));
        w->setContentSize(QSize(800, 400));
        // The resize may need the event loop to take effect, so this waits for it before any
        // geometry is read.
        QTRY_COMPARE(w->contentSize(), QSize(800, 400));
        // The growth from the opening content size: 800 - 318 = 482 across and 400 - 370 = 30
        // down. Below, a term added to x or y means the control moves, and one added to width or
        // height means it stretches.
        const int dx = 482, dy = 30;
        // Stretches both ways: 318 + 482 = 800 and 280 + 30 = 310. This list is on the page not
        // shown, so hidden pages must be laid out too.
        QCOMPARE(windowRect(w->lstData()), QRect(0, 0, 800, 310));
        QCOMPARE(windowRect(w->btnCalc()), QRect(183 + dx, 314 + dy, 115, 35));
        QCOMPARE(windowRect(w->PushButton2()), QRect(20, 315 + dy, 115, 35));
        QCOMPARE(windowRect(w->GroupBox1()), QRect(20, 90, 278 + dx, 107));
        // Moves right with the edge of its group box, while Label2 on the same line stays at the
        // left, so the gap between them widens.
        QCOMPARE(windowRect(w->txtServing()), QRect(185 + dx, 120, 95, 22));
        QCOMPARE(windowRect(w->Label2()), QRect(39, 121, 139, 20));
        QCOMPARE(windowRect(w->GroupBox2()), QRect(20, 216 + dy, 278 + dx, 79));
        QCOMPARE(windowRect(w->Label3()), QRect(40, 252, 135, 20).translated(0, dy));
        QCOMPARE(windowRect(w->txtAlotted()), QRect(185 + dx, 253 + dy, 95, 22));
        QCOMPARE(windowRect(w->Rectangle1()), QRect(-1, 279 + dy, 320 + dx, 91));
        QCOMPARE(windowRect(w->lblTotalLeucine()), QRect(244 + dx, 314 + dy, 55, 20));
        QCOMPARE(windowRect(w->lblOutput()), QRect(32, 35, 254 + dx, 20));

        // Back at the opening size, the controls must return to exactly their first rectangles, so
        // a resize may leave no lasting offset.
        w->setContentMaximumSize(QSize(318, 370));
        w->setContentSize(QSize(318, 370));
        QTRY_COMPARE(w->contentSize(), QSize(318, 370));
        QCOMPARE(windowRect(w->btnCalc()), QRect(183, 314, 115, 35));
        QCOMPARE(windowRect(w->Rectangle1()), QRect(-1, 279, 320, 91));
    }

    void toolbar() {
        auto* w = startMainWindow();
        Toolbar1* bar = w->mainToolbar();
        // The list comparison fixes the order of the buttons and that there are no further
        // actions.
        QCOMPARE(bar->actions(), (QList<QAction*>{bar->viewCalc, bar->viewMeals}));
        QCOMPARE(bar->viewCalc->objectName(), QStringLiteral("viewCalc"));
        QCOMPARE(bar->viewMeals->objectName(), QStringLiteral("viewMeals"));
        QCOMPARE(bar->viewCalc->text(), QStringLiteral("Calculator"));
        QCOMPARE(bar->viewMeals->text(), QStringLiteral("Meals"));
        QVERIFY(!bar->viewCalc->isCheckable() && bar->viewCalc->isEnabled());
        // No picture files beside this test: the buttons still show their captions.
        QVERIFY(bar->viewCalc->icon().isNull());
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    void openReadsTheAllowance_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("stored allowance") << "1500";
        QTest::newRow("none stored") << "";
    }
    void openReadsTheAllowance() {
        QFETCH(QString, stored);
        // The row without an allowance passes a null pointer instead of text. The pointer from
        // qPrintable is valid only until the end of this statement.
        auto* w = startMainWindow(stored.isEmpty() ? nullptr : qPrintable(stored));
        QCOMPARE(w->txtAlotted()->text(), stored);
        QCOMPARE(w->txtServing()->text(), QString());
        QCOMPARE(w->txtProtein()->text(), QString());
        // Focus can arrive after the window is shown, so the check waits for it. The cast gives
        // both sides the same type.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtServing()));
        QCOMPARE(recorder_->messages, QStringList());
    }

    // The rows follow 60 mg of leucine per gram of protein and one exchange per 30 mg. The row
    // with 3 servings of 7 g shows that the two fields are multiplied: 21 g gives 1260 mg and 42
    // exchanges, leaving 240 of 1500.
    void calculate_data() {
        QTest::addColumn<QString>("servings");
        QTest::addColumn<QString>("protein");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("calcLeuc");
        // 1 x 2 g x 60 = 120 mg, 120 / 30 = 4 exchanges, and 1500 - 120 = 1380 remain.
        QTest::newRow("label example") << "1"
                                       << "2"
                                       << "Leu. 120mg, Exchange 4"
                                       << "1380"
                                       << "120";
        QTest::newRow("over the allowance") << "3"
                                            << "7"
                                            << "Leu. 1260mg, Exchange 42"
                                            << "240"
                                            << "1260";
        // Input that gives no number shows 0 and leaves the whole allowance standing. CALC_LEUC is
        // expected empty here although the row before ended with 1260, so each row relies on
        // starting with it cleared.
        QTest::newRow("servings empty") << ""
                                        << "2"
                                        << "0"
                                        << "1500"
                                        << "";
        QTest::newRow("letters") << "one"
                                 << "2"
                                 << "0"
                                 << "1500"
                                 << "";
    }
    void calculate() {
        QFETCH(QString, servings);
        QFETCH(QString, protein);
        QFETCH(QString, output);
        QFETCH(QString, remaining);
        QFETCH(QString, calcLeuc);
        auto* w = startMainWindow("1500");
        w->txtServing()->setText(servings);
        w->txtProtein()->setText(protein);
        QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
        QCOMPARE(w->lblOutput()->text(), output);
        QCOMPARE(w->txtAlotted()->text(), remaining);
        QCOMPARE(App::CALC_LEUC, calcLeuc);
        // Unusable input is handled quietly: the empty and lettered rows must not raise a message
        // either.
        QCOMPARE(recorder_->messages, QStringList());
    }

    void calculationsDoNotAddUp() {
        auto* w = startMainWindow("1500");
        w->txtServing()->setText(QStringLiteral("1"));
        w->txtProtein()->setText(QStringLiteral("2"));
        QTest::keyClick(w->txtProtein(), Qt::Key_Return);  // Return calculates
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1380"));
        // The second result is taken from the allowance, 1500 - 60 = 1440. Subtracting from the
        // 1380 still in the field would give 1320.
        w->txtProtein()->setText(QStringLiteral("1"));
        w->btnCalc()->click();
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1440"));
        QCOMPARE(App::CALC_LEUC, QStringLiteral("60"));
        QCOMPARE(App::CALC_EXCHG, QStringLiteral("2"));
        // A calculation without a result keeps the last one for saving.
        w->txtProtein()->setText(QStringLiteral("0"));
        w->btnCalc()->click();
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("0"));
        QCOMPARE(App::CALC_LEUC, QStringLiteral("60"));
    }

    // When the allowance cannot be read, the calculation subtracts from the allowance read
    // last, not from the remaining figure the field showed, so it cannot fall and fall.
    void unreadableAllowanceDoesNotCompound() {
        auto* w = startMainWindow("1500");
        w->txtServing()->setText(QStringLiteral("1"));
        w->txtProtein()->setText(QStringLiteral("2"));
        w->btnCalc()->click();
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1380"));
        // Removed while the window is open and after one good calculation, so the allowance of
        // 1500 has already been read when the next reads fail.
        home_->dropTable("options");
        // Two rounds, because a repeated subtraction would show as 1260 after the first and 1140
        // after the second.
        for (int i = 0; i < 2; ++i) {
            w->btnCalc()->click();
            QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1380"));
            QCOMPARE(w->lblOutput()->text(), QStringLiteral("Leu. 120mg, Exchange 4"));
        }
        // The parentheses make a list of two copies: one message for each failed click, and none
        // from the calculation before the table was dropped.
        QCOMPARE(recorder_->messages,
                 QStringList(2, QStringLiteral("Error: no such table: options")));
    }

    void unopenableDataFileStillCalculates() {
        auto* w = startMainWindow("1500");
        // The file has to go first, since a folder cannot be created under a path that a file
        // still holds.
        QVERIFY(QFile::remove(home_->dataFile()));
        home_->putFolderAtDataFile();
        w->txtServing()->setText(QStringLiteral("1"));
        w->txtProtein()->setText(QStringLiteral("2"));
        w->btnCalc()->click();
        // Exactly one message is expected for the one click, and the calculation must still go
        // through after it.
        QCOMPARE(recorder_->messages,
                 QStringList{QStringLiteral(
                     "The database couldn't be opened. Error: unable to open database file")});
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("Leu. 120mg, Exchange 4"));
        // The file can no longer supply the allowance, so 1500 - 120 rests on the value read when
        // the window opened.
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1380"));
    }
};

// Written out instead of using QTEST_MAIN so that the application object is an App. It is created
// before the test object, and so before any widget, and is destroyed after it.
int main(int argc, char** argv) {
    App app(argc, argv);
    TestMainWin test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwin.moc"
