/*
 * Starts the program's main window and checks its menus, shortcuts, ways to quit and the Legal and
 * About window against fixed expected values. Tests that need a window call startMainWindow()
 * first, and cleanup() closes it afterwards, so no test relies on what another left open. A
 * function ending in _data fills a table, and Qt then runs the test of the same name once per row,
 * fetching the columns by name.
 */
#include "app/ui/App.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/formAbout.h"
#include "ui/legal_text.h"
#include "ui/mainWin.h"

#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

// The ways to end the program.
enum class Quit { Menu, Shortcut, CloseWindow };

// The menu bar, its commands, and the Legal and About window.
class TestMenuAbout : public QObject, protected MainWindowFixture {
    Q_OBJECT

    static class formAbout* openAbout(class mainWin* w) {
        // The action is triggered first, and formAbout() then hands back the window to look at.
        // The word class is needed where the type is named, because the function of the same name
        // hides it.
        w->HelpAbout()->trigger();
        return formAbout();
    }

  private slots:
    void cleanup() { closeMainWindow(); }

    // One menu bar object for the application and the main window: it is parentless, and the
    // main window installs that very object.
    void oneMenuBar() {
        auto* w = startMainWindow();
        QCOMPARE(w->menuBar(), static_cast<QMenuBar*>(MainMenuBar()));
        QVERIFY(w->menuBar()->isVisible());
        QCOMPARE(MainMenuBar()->objectName(), QStringLiteral("MainMenuBar"));
        const QList<QAction*> menus = MainMenuBar()->actions();
        QCOMPARE(menus,
                 (QList<QAction*>{w->FileMenu()->menuAction(),
                                  MainMenuBar()->findChild<QMenu*>("DiaryMenu")->menuAction(),
                                  w->AboutMenu()->menuAction()}));
        // The commands that copy the data stand between Options and Quit, set apart.
        const QList<QAction*> file = w->FileMenu()->actions();
        // Size comes before any indexing: a failed QCOMPARE returns from the test, so file[7] is
        // not read past the end of a shorter list. The nine are Options at 0, a separator at 1,
        // five commands at 2 to 6, a separator at 7 and Quit at 8.
        QCOMPARE(file.size(), 9);
        QCOMPARE(file.first(), w->mnuOptions());
        QCOMPARE(file.last(), w->FileQuit());
        QVERIFY(file[1]->isSeparator() && file[7]->isSeparator());
        QCOMPARE(file[2], MainMenuBar()->mnuExport);
        QCOMPARE(file[3], MainMenuBar()->mnuClinicReport);
        QCOMPARE(file[4], MainMenuBar()->mnuPrint);
        QCOMPARE(file[5], MainMenuBar()->mnuBackUp);
        QCOMPARE(file[6], MainMenuBar()->mnuRestore);
        QCOMPARE(w->AboutMenu()->actions(), QList<QAction*>{w->HelpAbout()});
    }

    void items_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("FileMenu") << "FileMenu"
                                  << "&File" << QKeySequence();
        QTest::newRow("mnuOptions") << "mnuOptions"
                                    << "Options" << QKeySequence();
        QTest::newRow("mnuPrint") << "mnuPrint"
                                  << "Print…" << QKeySequence("Ctrl+P");
        QTest::newRow("FileQuit") << "FileQuit"
                                  << "&Quit" << QKeySequence("Ctrl+Q");
        QTest::newRow("AboutMenu") << "AboutMenu"
                                   << "&Help" << QKeySequence();
        QTest::newRow("HelpAbout") << "HelpAbout"
                                   << "Legal and About" << QKeySequence();
        // The commands added to File and the Diary menu: "…" where the command asks for more
        // (a file, the days, a name for the calculation) before it acts, none where it opens a
        // window or acts at once.
        QTest::newRow("mnuExport") << "mnuExport"
                                   << "Export…" << QKeySequence();
        QTest::newRow("mnuClinicReport") << "mnuClinicReport"
                                         << "Clinic Report…" << QKeySequence();
        QTest::newRow("mnuBackUp") << "mnuBackUp"
                                   << "Back Up Data…" << QKeySequence();
        QTest::newRow("mnuRestore") << "mnuRestore"
                                    << "Restore Data…" << QKeySequence();
        QTest::newRow("DiaryMenu") << "DiaryMenu"
                                   << "&Diary" << QKeySequence();
        QTest::newRow("mnuOpenDiary") << "mnuOpenDiary"
                                      << "Open Diary" << QKeySequence("Ctrl+D");
        QTest::newRow("mnuLogCalculation") << "mnuLogCalculation"
                                           << "Log Calculation…" << QKeySequence("Ctrl+L");
        QTest::newRow("mnuLogTicked") << "mnuLogTicked"
                                      << "Log Ticked Foods" << QKeySequence("Ctrl+Shift+L");
        QTest::newRow("mnuHistory") << "mnuHistory"
                                    << "History" << QKeySequence("Ctrl+H");
        QTest::newRow("mnuBloodLevels") << "mnuBloodLevels"
                                        << "Blood Levels" << QKeySequence();
        QTest::newRow("mnuFoodReference") << "mnuFoodReference"
                                          << "Food Reference" << QKeySequence("Ctrl+F");
        QTest::newRow("mnuRecipes") << "mnuRecipes"
                                    << "Recipes" << QKeySequence();
    }

    // A key two commands share would start neither: Qt only reports the clash.
    void noShortcutIsShared() {
        auto* w = startMainWindow();
        // Maps a shortcut to the object name of the last action seen with it. The main window
        // installs the menu bar, so one action can turn up in both lists below; comparing names
        // keeps it from clashing with itself.
        QMap<QKeySequence, QString> owner;
        for (QAction* action :
             w->findChildren<QAction*>() + MainMenuBar()->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty()) continue;
            const QString other = owner.value(action->shortcut());
            // For an unused key value() gives an empty string, which passes. If mnuHistory came
            // second with Ctrl+D, other would be mnuOpenDiary and the message would read "Ctrl+D:
            // mnuOpenDiary, mnuHistory".
            QVERIFY2(other.isEmpty() || other == action->objectName(),
                     qPrintable(action->shortcut().toString() + ": " + other + ", " +
                                action->objectName()));
            owner.insert(action->shortcut(), action->objectName());
        }
        // Shows that the loop met real shortcuts: with no actions found, the checks above would
        // pass without comparing a thing.
        QVERIFY(owner.contains(QKeySequence("Ctrl+F")));
    }

    // Alt and a menu's underlined letter open that menu.
    void altOpensEachMenu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        // The keys are the letters after the ampersand in the titles that items_data() lists:
        // &File, &Diary and &Help. Changing a title's letter means changing its row here.
        QTest::newRow("Alt+F") << "FileMenu" << int(Qt::Key_F);
        QTest::newRow("Alt+D") << "DiaryMenu" << int(Qt::Key_D);
        QTest::newRow("Alt+H") << "AboutMenu" << int(Qt::Key_H);
    }

    void altOpensEachMenu() {
        QFETCH(QString, menu);
        QFETCH(int, key);
        auto* w = startMainWindow();
        // Qt matches a menu's Alt key only in the active window, so the key press has to wait for
        // that.
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* opened = MainMenuBar()->findChild<QMenu*>(menu);
        QVERIFY(opened);
        QTest::keyClick(w, Qt::Key(key), Qt::AltModifier);
        // Looks again while events are processed, as the menu need not be open the moment
        // keyClick() returns.
        QTRY_VERIFY(opened->isVisible());
        opened->close();
    }

    void items() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        startMainWindow();
        QAction* item = nullptr;
        // A row names either a menu or a command. For a menu the name belongs to the QMenu, while
        // the title sits on its menuAction(): "FileMenu" is found here and gives the action with
        // the text "&File"; "mnuPrint" falls through to the search for a QAction.
        if (auto* menu = MainMenuBar()->findChild<QMenu*>(name)) {
            item = menu->menuAction();
        } else {
            item = MainMenuBar()->findChild<QAction*>(name);
        }
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->shortcut(), shortcut);
        QVERIFY(item->isEnabled() && item->isVisible());
        // QuitRole lets Qt move the item into the application menu on macOS, and the
        // application-wide context makes Ctrl+Q work from whichever window of the program is
        // active, not just the main one.
        if (name == "FileQuit") {
            QCOMPARE(item->menuRole(), QAction::QuitRole);
            QCOMPARE(item->shortcutContext(), Qt::ApplicationShortcut);
        }
    }

    void commandsOpenTheirWindows() {
        auto* w = startMainWindow();
        QVERIFY(w->_mnuOptions_Action());
        QVERIFY(w->_HelpAbout_Action());
        for (const char* name : {"formOptions", "formAbout"}) {
            auto* window = w->findChild<QWidget*>(name);
            QVERIFY2(window && window->isVisible(), name);
        }
    }

    // Quit ends the event loop at once, asking nothing, by menu, by shortcut, and by a request
    // to close the main window (a window manager's close button, the end of the session).
    void quitEndsTheEventLoop_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("File > Quit") << int(Quit::Menu);
        QTest::newRow("Ctrl+Q") << int(Quit::Shortcut);
        QTest::newRow("close the main window") << int(Quit::CloseWindow);
    }

    void quitEndsTheEventLoop() {
        QFETCH(int, how);
        auto* w = startMainWindow();
        QApplication::setActiveWindow(w);
        // A zero timer fires only once exec() is running. Quitting directly here would come before
        // the loop exists, and exec() would then start with nothing left to stop it.
        QTimer::singleShot(0, w, [w, how] {
            switch (Quit(how)) {
                case Quit::Menu:
                    w->FileQuit()->trigger();
                    break;
                case Quit::Shortcut:
                    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
                    break;
                case Quit::CloseWindow:
                    QVERIFY(w->close());
                    break;
            }
        });
        // A way out when quitting doesn't work: after 5 seconds the loop ends with 99, so the
        // comparison with 0 fails instead of the test hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(recorder_->messages, QStringList());
    }

    void aboutWindow() {
        auto* w = startMainWindow();
        auto* about = openAbout(w);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowType(), Qt::Dialog);
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QCOMPARE(about->parentWidget(), static_cast<QWidget*>(w));
        QCOMPARE(about->windowTitle(), QStringLiteral("Legal"));
        QCOMPARE(about->size(), QSize(282, 242));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(
            !(about->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

        QCOMPARE(about->Label1()->text(), QStringLiteral("Brevanto ver. 1"));
        // The numbers fit together: 20 + 242 + 20 is the window's width of 282, and the text box
        // below uses the same 20 and 242. That box ends at 51 + 128 = 179, 12 pixels above the
        // button at 191. Change one and the others have to follow.
        QCOMPARE(about->Label1()->geometry(), QRect(20, 18, 242, 20));
        QVERIFY(about->Label1()->autoFillBackground());
        QCOMPARE(about->PushButton1()->text(), QStringLiteral("Close"));
        QCOMPARE(about->PushButton1()->geometry(), QRect(83, 191, 115, 35));
        QVERIFY(about->PushButton1()->isDefault());

        QTextEdit* text = about->TextArea1();
        QCOMPARE(text->geometry(), QRect(20, 51, 242, 128));
        QVERIFY(!text->isReadOnly());
        QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The text can be edited, so without this Tab would put a tab character into it instead of
        // moving the focus on.
        QVERIFY(text->tabChangesFocus());
        QCOMPARE(text->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(text->toPlainText(), legal_text::full());

        // Tab goes from Close into the text and back.
        QCOMPARE(about->PushButton1()->nextInFocusChain(), static_cast<QWidget*>(text));
        for (QWidget* control : QList<QWidget*>{about->PushButton1(), text, about->Label1()}) {
            QCOMPARE(control->toolTip(), QString());
            QCOMPARE(control->font().family(), QApplication::font().family());
        }
    }

    // The legal text keeps its headings in order, each on a line of its own, credits the
    // article the calculation comes from, and makes up no addresses.
    void legalText() {
        const QStringList lines = legal_text::full().split(QLatin1Char('\n'));
        qsizetype at = 0;
        for (const char* heading : {"Liability Disclaimer And User Agreement", "General",
                                    "Disclaimer Of Liability And Reliability",
                                    "Disclaimer Of Damages", "Acknowledgments"}) {
            // Whole lines are compared, so a heading's words inside a sentence don't count. The
            // search starts from the last heading, so one that is missing, or stands only before
            // it, gives -1 and fails found > at. With the first at 4, General must come at 5 or
            // later.
            const qsizetype found = lines.indexOf(QString::fromUtf8(heading), at);
            QVERIFY2(found > at, heading);
            // Every heading but the agreement's title has its text on the next line.
            QVERIFY2(at == 0 || !lines.value(found + 1).isEmpty(), heading);
            // From here on at is above zero, so the check for text on the next line applies to the
            // headings that follow.
            at = found;
        }
        QVERIFY(lines.first().startsWith(QStringLiteral("The Brevanto developers")));
        QVERIFY(lines.first().contains(QStringLiteral("December 2026")));
        const QString text = legal_text::full();
        QVERIFY(text.contains(
            QStringLiteral("“The lowdown on leucine: grams, milligrams and exchanges”")));
        QVERIFY(text.contains(QStringLiteral("MSUD Family Support Group")));
        QVERIFY(lines.contains(QStringLiteral("https://www.msud-support.org/")));
        QVERIFY(!text.contains(QLatin1Char('@')));
        const QRegularExpression address(QStringLiteral("https?://"));
        QCOMPARE(text.count(address), 1);
        // The caution stands before the agreement, as its own paragraph.
        QVERIFY(text.indexOf(legal_text::kCaution) <
                text.indexOf(QStringLiteral("Liability Disclaimer")));
    }

    // One About window: asking again brings the same one forward with what was typed; Close
    // destroys it, and the next one starts from the fixed text.
    void aboutSharedInstance() {
        auto* w = startMainWindow();
        // A QPointer turns null when its object is destroyed, not when it is hidden, which lets
        // the test tell a deleted window from one merely closed.
        QPointer<class formAbout> about = openAbout(w);
        // Ctrl+End puts the cursor after the last character, so the typed words land at the end,
        // where endsWith() looks for them.
        QTest::keyClick(about->TextArea1(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(about->TextArea1(), " typed");
        QCOMPARE(openAbout(w), about.data());
        QCOMPARE(w->findChildren<class formAbout*>().size(), 1);
        QVERIFY(about->TextArea1()->toPlainText().endsWith(QStringLiteral(" typed")));

        QTest::mouseClick(about->PushButton1(), Qt::LeftButton);
        flushDeletes();
        QVERIFY(about.isNull());
        QCOMPARE(openAbout(w)->TextArea1()->toPlainText(), legal_text::full());
    }
};

QTEST_MAIN(TestMenuAbout)
#include "tst_menu_about.moc"
