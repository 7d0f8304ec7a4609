#include "app/ui/App.h"
#include "db/data_identity.h"
#include "meals/ui/food_view.h"
#include "support/gui_support.h"
#include "ui/Toolbar1.h"
#include "ui/data_events.h"
#include "ui/mainWin.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using meals::FoodListView;

namespace {

// IDs 1 to 5 in query order; the last one as another program might have left it.
const char* const kFoods =
    "INSERT INTO foods (food_nm, food_ctg, food_srv, food_leu, food_pro, leuc_exc) VALUES "
    "('Rice milk', 'Breakfast', '1', '120', '2', '4'),"
    "('apple sauce', 'Snack', '1', '9', '0.15', '0.3'),"
    "('Bread', 'Lunch', '2', '10', '0.2', '0.33'),"
    "('Carrots', 'Dinner', '0.5', '150.5', '2.5', '5.02'),"
    "('Odd', 'Snack', '', 'abc', '1e400', '')";

enum class Broken { Nothing, ChangedMeanwhile, TableGone, NotDatabase, FolderAtFile };

}  // namespace

Q_DECLARE_METATYPE(Broken)

class TestMealsWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    class mainWin* open() {
        return startMainWindow(nullptr, kFoods);
    }

    static void showMeals(class mainWin* w) { w->mainToolbar()->viewMeals->trigger(); }
    static void showCalc(class mainWin* w) { w->mainToolbar()->viewCalc->trigger(); }

    static QStringList column(class mainWin* w, int c) {
        QStringList texts;
        const QAbstractItemModel* m = w->lstData()->model();
        for (int r = 0; r < m->rowCount(); ++r) texts << m->index(r, c).data().toString();
        return texts;
    }

    static QStringList labels(class mainWin* w) {
        return {w->lblTotalProtein()->text(), w->lblTotalLeucine()->text(),
                w->lblTotalExchange()->text()};
    }

    static void tick(class mainWin* w, int row, bool on) {
        QAbstractItemModel* m = w->lstData()->model();
        QVERIFY(m->setData(m->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    }

    static int selectedRow(class mainWin* w) {
        const QModelIndexList rows = w->lstData()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }

    static void clickHeading(class mainWin* w, int c) {
        QHeaderView* h = w->lstData()->horizontalHeader();
        const QPoint p(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    }

    static void contextClick(class mainWin* w, int row) {
        QWidget* viewport = w->lstData()->viewport();
        const QPoint p = w->lstData()->visualRect(w->lstData()->model()->index(row, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, p, viewport->mapToGlobal(p));
        QApplication::sendEvent(viewport, &event);
    }

  private slots:
    void cleanup() {
        FoodListView::setMenuRunner({});
        closeMainWindow();
    }

    // In another language the list shows the category and the figures as the user reads them;
    // the totals, the order and a delete go by the stored texts.
    void shownTranslatedKeptAsStored() {
        const BracketedLanguage german;
        auto* w = open();
        showMeals(w);
        const QAbstractItemModel* m = w->lstData()->model();
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("[Ctg]"));
        QCOMPARE(column(w, 2),
                 (QStringList{"[Breakfast]", "[Snack]", "[Lunch]", "[Dinner]", "[Snack]"}));
        QCOMPARE(column(w, 4), (QStringList{"120", "9", "10", "150,5", "abc"}));
        QCOMPARE(column(w, 5), (QStringList{"2", "0,15", "0,2", "2,5", "1e400"}));
        tick(w, 3, true);  // Carrots
        QCOMPARE(labels(w), (QStringList{"3", "151", "5"}));
        // Ordered by the stored category: Breakfast, Dinner, Lunch, Snack.
        clickHeading(w, 2);
        QCOMPARE(column(w, 7), (QStringList{"1", "4", "3", "2", "5"}));

        FoodListView::setMenuRunner(
            [](QMenu& menu, const QPoint&) -> QAction* { return menu.actions().value(0); });
        contextClick(w, 2);  // Bread, under Lunch
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(queryRows(home_->dataFile(), "SELECT ID FROM foods ORDER BY ID"),
                 (QStringList{"1", "2", "4", "5"}));
    }

    void switchViews() {
        auto* w = open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        App::MEAL_TOTAL_LEUC = 7;
        w->lblTotalLeucine()->setText("7");

        showMeals(w);
        QCOMPARE(w->contentSize(), QSize(800, 370));
        QCOMPARE(w->centralWidget()->maximumSize(), QSize(32000, 32000));
        QCOMPARE(w->centralWidget()->minimumSize(), QSize(318, 370));
        QCOMPARE(w->PagePanel1()->currentIndex(), 1);
        QCOMPARE(labels(w), (QStringList{"0", "0", "0"}));
        QCOMPARE(App::MEAL_TOTAL_LEUC, 0);
        QVERIFY(recorder_->messages.isEmpty());
        // Widened from the centre of a small screen, the window moves left to stay on it.
        const QRect screen = w->screen()->availableGeometry();
        if (screen.width() >= w->frameGeometry().width()) {
            QVERIFY(screen.contains(w->frameGeometry().topRight()));
        }

        QTableView* list = w->lstData();
        QHeaderView* h = list->horizontalHeader();
        QStringList headings;
        QList<int> widths;
        for (int c = 0; c < 8; ++c) {
            headings << list->model()->headerData(c, Qt::Horizontal).toString();
            widths << h->sectionSize(c);
        }
        QVERIFY(h->isVisible());
        QCOMPARE(headings,
                 (QStringList{"Sel.", "Food", "Ctg", "Srv.", "Leu.", "Prt.", "Exc.", ""}));
        QCOMPARE(widths, (QList<int>{40, 450, 110, 50, 50, 50, 50, 0}));
        QVERIFY(h->isSectionHidden(7));
        QCOMPARE(h->sectionResizeMode(7), QHeaderView::Fixed);
        QCOMPARE(h->sortIndicatorSection(), -1);

        // Every stored text as it is, in query order, the ID alongside.
        QCOMPARE(column(w, 1),
                 (QStringList{"Rice milk", "apple sauce", "Bread", "Carrots", "Odd"}));
        QCOMPARE(column(w, 3), (QStringList{"1", "1", "2", "0.5", ""}));
        QCOMPARE(column(w, 4), (QStringList{"120", "9", "10", "150.5", "abc"}));
        QCOMPARE(column(w, 7), (QStringList{"1", "2", "3", "4", "5"}));

        showCalc(w);
        QCOMPARE(w->contentSize(), QSize(318, 370));
        QCOMPARE(w->centralWidget()->maximumSize(), QSize(318, 370));
        QCOMPARE(w->PagePanel1()->currentIndex(), 0);
        QTRY_VERIFY(w->txtServing()->hasFocus());
    }

    // Made larger, the food's name takes the room: the columns fill the list with no blank
    // strip at the right. At the size the page opens with, and smaller, each column keeps the
    // width it was made with.
    void foodColumnStretches() {
        auto* w = open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        showMeals(w);
        QHeaderView* h = w->lstData()->horizontalHeader();
        const auto widths = [h] {
            QList<int> all;
            for (int c = 0; c < 8; ++c) all << h->sectionSize(c);
            return all;
        };
        const QList<int> made{40, 450, 110, 50, 50, 50, 50, 0};
        QCOMPARE(widths(), made);
        for (const QSize size : {QSize(1100, 500), QSize(1400, 370)}) {
            w->setContentSize(size);
            QTRY_COMPARE(h->length(), w->lstData()->viewport()->width());
            QList<int> expected = made;
            expected[1] = w->lstData()->viewport()->width() - (40 + 110 + 4 * 50);
            QVERIFY(expected[1] > 450);
            QCOMPARE(widths(), expected);
        }
        for (const QSize size : {QSize(800, 370), QSize(600, 370)}) {
            w->setContentSize(size);
            QTRY_COMPARE(widths(), made);
        }
        // Opened again at the page's size, as made.
        w->setContentSize({1200, 400});
        showCalc(w);
        showMeals(w);
        QTRY_COMPARE(widths(), made);
    }

    void ticksMakeTheTotals() {
        auto* w = open();
        showMeals(w);
        tick(w, 0, true);
        QCOMPARE(labels(w), (QStringList{"2", "120", "4"}));
        QCOMPARE(selectedRow(w), 0);
        tick(w, 3, true);  // 150.5 mg, 2.5 g and 5.02 exchanges count as 151, 3 and 5
        QCOMPARE(labels(w), (QStringList{"5", "271", "9"}));
        tick(w, 0, false);
        QCOMPARE(labels(w), (QStringList{"3", "151", "5"}));
        QCOMPARE(selectedRow(w), 0);
        tick(w, 4, true);  // letters, a number beyond range and empty text count as 0
        QCOMPARE(labels(w), (QStringList{"3", "151", "5"}));
        QCOMPARE(selectedRow(w), 4);
        QCOMPARE((QList<qint32>{App::MEAL_TOTAL_PROT, App::MEAL_TOTAL_LEUC, App::MEAL_TOTAL_EXCG}),
                 (QList<qint32>{3, 151, 5}));

        // Going to the calculator keeps it all; coming back starts afresh.
        showCalc(w);
        QCOMPARE(labels(w), (QStringList{"3", "151", "5"}));
        showMeals(w);
        QCOMPARE(labels(w), (QStringList{"0", "0", "0"}));
        QCOMPARE(column(w, 0).size(), 5);
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(w->lstData()->model()->index(r, 0).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Unchecked));
        }
    }

    // The user's own ways to tick: a click on the tick box, Space on the current row.
    void mouseAndSpaceTick() {
        auto* w = open();
        showMeals(w);
        QTableView* list = w->lstData();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(list->model()->index(1, 0));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(labels(w), (QStringList{"0", "9", "0"}));
        QCOMPARE(selectedRow(w), 1);

        list->setCurrentIndex(list->model()->index(0, 1));  // the Food cell, not the tick
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(labels(w), (QStringList{"2", "129", "4"}));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(labels(w), (QStringList{"0", "9", "0"}));
        QCOMPARE(selectedRow(w), 0);
    }

    // A click anywhere in a "Sel." cell ticks, as on its box; a click in any other column only
    // selects the row.
    void clickInTheTickCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("x");  // from the cell's left edge; -1 for its right edge
        QTest::addColumn<bool>("ticks");
        QTest::newRow("Sel., left edge") << 0 << 1 << true;
        QTest::newRow("Sel., middle") << 0 << 20 << true;
        QTest::newRow("Sel., right edge") << 0 << -1 << true;
        QTest::newRow("Food") << 1 << 5 << false;
        QTest::newRow("Leu.") << 4 << 25 << false;
    }

    void clickInTheTickCell() {
        QFETCH(int, column);
        QFETCH(int, x);
        QFETCH(bool, ticks);
        auto* w = open();
        showMeals(w);
        QTableView* list = w->lstData();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect cell = list->visualRect(list->model()->index(1, column));
        const QPoint at(x < 0 ? cell.right() - 1 : cell.left() + x, cell.center().y());

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(selectedRow(w), 1);
        QCOMPARE(labels(w), (ticks ? QStringList{"0", "9", "0"} : QStringList{"0", "0", "0"}));
        // A second click takes the tick away again.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(labels(w), (QStringList{"0", "0", "0"}));
        // A double click ticks twice over: what it adds, it takes away.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(labels(w), (QStringList{"0", "0", "0"}));
    }

    void orderByHeading_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("foods");
        QTest::newRow("Sel.: unticked first")
            << QList<int>{0} << QStringList{"Rice milk", "apple sauce", "Carrots", "Odd", "Bread"};
        QTest::newRow("Food: by text, ignoring case")
            << QList<int>{1} << QStringList{"apple sauce", "Bread", "Carrots", "Odd", "Rice milk"};
        QTest::newRow("Leu.: 9 before 10 before 120, letters as 0")
            << QList<int>{4} << QStringList{"Odd", "apple sauce", "Bread", "Rice milk", "Carrots"};
        QTest::newRow("Leu. twice: descending")
            << QList<int>{4, 4}
            << QStringList{"Carrots", "Rice milk", "Bread", "apple sauce", "Odd"};
    }
    void orderByHeading() {
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, foods);
        auto* w = open();
        showMeals(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        tick(w, 0, true);
        tick(w, 2, true);
        tick(w, 0, false);
        const QStringList before = labels(w);
        for (int c : clicks) clickHeading(w, c);
        QCOMPARE(column(w, 1), foods);
        QCOMPARE(labels(w), before);
        // Ticks and IDs travel with their rows.
        const int bread = int(foods.indexOf("Bread"));
        QCOMPARE(w->lstData()->model()->index(bread, 0).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        QCOMPARE(w->lstData()->model()->index(bread, 7).data().toString(), QStringLiteral("3"));

        // The next opening of the page lists in query order again, with no heading marked.
        showMeals(w);
        QCOMPARE(column(w, 7), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(w->lstData()->horizontalHeader()->sortIndicatorSection(), -1);
    }

    // Stripes follow the position in the list, not the food; the selected row is dark.
    void rowColours() {
        auto* w = open();
        showMeals(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTableView* list = w->lstData();
        clickHeading(w, 4);
        list->selectRow(3);
        const QImage image = list->viewport()->grab().toImage();
        const auto colour = [&](int row) {
            const QRect cell = list->visualRect(list->model()->index(row, 1));
            // Right of the text and clear of the grid lines.
            return image.pixelColor(cell.right() - 4, cell.top() + 3).rgb() & 0xFFFFFF;
        };
        QCOMPARE(colour(0), 0xD8D8D8u);
        QCOMPARE(colour(1), 0xF8F8F8u);
        QCOMPARE(colour(2), 0xD8D8D8u);
        QCOMPARE(colour(3), 0x707070u);
        QCOMPARE(colour(4), 0xD8D8D8u);
    }

    void deleteFromRowMenu_data() {
        QTest::addColumn<Broken>("broken");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");  // IDs afterwards; empty: file not read
        QTest::newRow("deleted") << Broken::Nothing << QString() << QStringList{"1", "2", "4", "5"};
        QTest::newRow("food changed since it was listed")
            << Broken::ChangedMeanwhile << QString() << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("table gone")
            << Broken::TableGone << "Error: no such table: foods" << QStringList();
        QTest::newRow("not a database any more")
            << Broken::NotDatabase << "Error: file is not a database" << QStringList();
        QTest::newRow("folder at the data file")
            << Broken::FolderAtFile
            << "The database couldn't be opened. Error: unable to open database file"
            << QStringList();
    }
    void deleteFromRowMenu() {
        QFETCH(Broken, broken);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        auto* w = open();
        showMeals(w);
        tick(w, 2, true);  // Bread, ID 3
        QStringList offered;
        FoodListView::setMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* a : menu.actions()) offered << a->text();
            return menu.actions().value(0);
        });
        switch (broken) {
            case Broken::Nothing:
                break;
            case Broken::ChangedMeanwhile:
                home_->exec("UPDATE foods SET food_ctg = 'Snack' WHERE ID = 3");
                break;
            case Broken::TableGone:
                home_->dropTable("foods");
                break;
            case Broken::NotDatabase:
                QVERIFY(QFile::remove(home_->dataFile()));
                home_->putNonDatabaseAtDataFile();
                break;
            case Broken::FolderAtFile:
                QVERIFY(QFile::remove(home_->dataFile()));
                home_->putFolderAtDataFile();
                break;
        }

        contextClick(w, 2);
        QCOMPARE(offered, QStringList{"Delete"});
        QCOMPARE(recorder_->messages, message.isEmpty() ? QStringList() : QStringList{message});
        // The row leaves the list in every case; the totals keep its share.
        QCOMPARE(column(w, 7), (QStringList{"1", "2", "4", "5"}));
        QCOMPARE(labels(w), (QStringList{"0", "10", "0"}));
        if (!stored.isEmpty())
            QCOMPARE(queryRows(home_->dataFile(), "SELECT ID FROM foods"), stored);
    }

    // Another running copy restored a file in which ID 3 is Pasta, of Bread's category: a
    // delete of Bread, as the list read it from the earlier file, deletes nothing, and the
    // list is read again from the restored file.
    void deleteAfterAnotherCopyRestored() {
        auto* w = open();
        showMeals(w);
        FoodListView::setMenuRunner(
            [](QMenu& menu, const QPoint&) { return menu.actions().value(0); });
        home_->putCopyInPlace("UPDATE foods SET food_nm = 'Pasta' WHERE ID = 3");
        contextClick(w, 2);  // Bread
        QTRY_COMPARE(recorder_->messages, QStringList{data_identity::kReplaced});
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM foods ORDER BY ID"),
                 (QStringList{"Rice milk", "apple sauce", "Pasta", "Carrots", "Odd"}));
        QCOMPARE(column(w, 1),
                 (QStringList{"Rice milk", "apple sauce", "Pasta", "Carrots", "Odd"}));
    }

    // A restore in another running copy is noticed without any action here: the meals page
    // lists the restored foods. This copy's own writes are no replacement.
    void anotherCopysRestoreIsNoticed() {
        auto* w = open();
        showMeals(w);
        QSignalSpy replaced(dataEvents(), &DataEvents::dataReplaced);
        home_->putCopyInPlace("DELETE FROM foods WHERE ID > 2");
        QTRY_COMPARE(replaced.size(), 1);
        QCOMPARE(column(w, 1), (QStringList{"Rice milk", "apple sauce"}));
        FoodListView::setMenuRunner(
            [](QMenu& menu, const QPoint&) { return menu.actions().value(0); });
        contextClick(w, 1);
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM foods"),
                 QStringList{"Rice milk"});
        QTest::qWait(200);
        QCOMPARE(replaced.size(), 1);
        QVERIFY(recorder_->messages.isEmpty());
    }

    // In an ordered list, a tick and a delete act on the food shown in that place.
    void sortedListActsOnTheRowShown() {
        auto* w = open();
        showMeals(w);
        clickHeading(w, 4);  // Odd, apple sauce, Bread, Rice milk, Carrots
        tick(w, 3, true);
        QCOMPARE(labels(w), (QStringList{"2", "120", "4"}));
        FoodListView::setMenuRunner(
            [](QMenu& menu, const QPoint&) { return menu.actions().value(0); });
        contextClick(w, 2);
        QCOMPARE(column(w, 1), (QStringList{"Odd", "apple sauce", "Rice milk", "Carrots"}));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM foods"),
                 (QStringList{"Rice milk", "apple sauce", "Carrots", "Odd"}));
        tick(w, 2, false);
        QCOMPARE(labels(w), (QStringList{"0", "0", "0"}));
    }

    // Dismissing the menu, by mouse or from the keyboard's menu key, only selects the row.
    void dismissedRowMenu() {
        auto* w = open();
        showMeals(w);
        int menus = 0;
        FoodListView::setMenuRunner([&](QMenu&, const QPoint&) -> QAction* {
            ++menus;
            return nullptr;
        });
        const QByteArray before = home_->fileBytes();
        contextClick(w, 3);
        QCOMPARE(selectedRow(w), 3);

        QTableView* list = w->lstData();
        list->setCurrentIndex(list->model()->index(1, 1));
        const QPoint p = list->visualRect(list->currentIndex()).center();
        // The menu key goes to the list itself, at its current cell.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, p, list->viewport()->mapToGlobal(p));
        QApplication::sendEvent(list, &key);
        QCOMPARE(selectedRow(w), 1);
        QCOMPARE(menus, 2);
        QCOMPARE(column(w, 7), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(home_->fileBytes(), before);
        QVERIFY(recorder_->messages.isEmpty());
    }

    void failingReadStillShowsMeals_data() {
        QTest::addColumn<Broken>("broken");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing foods table") << Broken::TableGone << "Error: no such table: foods";
        QTest::newRow("not a database") << Broken::NotDatabase << "Error: file is not a database";
        QTest::newRow("folder at the data file")
            << Broken::FolderAtFile
            << "The database couldn't be opened. Error: unable to open database file";
    }
    void failingReadStillShowsMeals() {
        QFETCH(Broken, broken);
        QFETCH(QString, message);
        auto* w = open();
        showMeals(w);
        tick(w, 0, true);
        showCalc(w);
        if (broken == Broken::TableGone) home_->dropTable("foods");
        if (broken != Broken::TableGone) QVERIFY(QFile::remove(home_->dataFile()));
        if (broken == Broken::NotDatabase) home_->putNonDatabaseAtDataFile();
        if (broken == Broken::FolderAtFile) home_->putFolderAtDataFile();

        showMeals(w);
        QCOMPARE(recorder_->messages, QStringList{message});
        QCOMPARE(w->PagePanel1()->currentIndex(), 1);
        QCOMPARE(w->contentSize(), QSize(800, 370));
        QCOMPARE(w->lstData()->model()->rowCount(), 0);
        QCOMPARE(w->lstData()->model()->columnCount(), 8);
        QCOMPARE(labels(w), (QStringList{"0", "0", "0"}));
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    TestMealsWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_meals_window.moc"
