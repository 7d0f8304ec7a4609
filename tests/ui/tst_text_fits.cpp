#include "app/languages.h"
#include "blood/blood.h"
#include "blood/ui/formBlood.h"
#include "dialogs/ui/formDBInfo.h"
#include "dialogs/ui/formOptions.h"
#include "diary/diary.h"
#include "diary/ui/formDiary.h"
#include "history/ui/formHistory.h"
#include "recipes/recipes.h"
#include "recipes/ui/formRecipes.h"
#include "reference/ui/formReference.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/formAbout.h"
#include "ui/mainWin.h"
#include "ui/text_fit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

enum class Window {
    Calculator,
    Meals,
    Add,
    Options,
    About,
    Diary,
    Blood,
    History,
    Reference,
    ReferenceMissing,
    Recipes
};

int textWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

// Every caption of the window that the style would draw cut, as "name: text (needs, has)".
// Measured the way the style draws: a label's text in its contents, a button's caption in the
// style's contents rectangle, a group box's title in its title row, a heading in its section.
QStringList clipped(QWidget* window) {
    QStringList found;
    const auto report = [&](const QObject* w, const QString& text, int needs, int has) {
        if (needs > has) {
            found << QStringLiteral("%1: %2 (%3 > %4)")
                         .arg(describeControl(w), text)
                         .arg(needs)
                         .arg(has);
        }
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
            // Its lines within its box.
            const QRect box = label->contentsRect();
            const QSize needs =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, label->text())
                    .size();
            report(label, label->text(), needs.width(), box.width());
            report(label, label->text() + " (height)", needs.height(), box.height());
        } else if (label) {
            report(label, label->text(), textWidth(label->font(), label->text()),
                   label->contentsRect().width());
            report(label, label->text() + " (height)", QFontMetrics(label->font()).height(),
                   label->contentsRect().height());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            report(button, button->text(), textWidth(button->font(), button->text()),
                   contents.width());
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            report(tool, tool->text(), textWidth(tool->font(), tool->text()), tool->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            report(group, group->title(),
                   std::max(0, title.left()) + textWidth(group->font(), group->title()),
                   group->width());
        } else if (auto* table = qobject_cast<QTableView*>(w)) {
            QHeaderView* header = table->horizontalHeader();
            const int margin =
                header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c)) continue;
                const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
                report(table, text, textWidth(header->font(), text) + 2 * margin,
                       header->sectionSize(c));
            }
        }
    }
    return found;
}

// Every menu title and item whose text is wider than the room its menu gives it.
QStringList clippedMenus(QMenuBar* bar) {
    QStringList found;
    for (QAction* title : bar->actions()) {
        if (textWidth(bar->font(), title->text()) > bar->actionGeometry(title).width()) {
            found << title->text();
        }
        QMenu* menu = title->menu();
        if (!menu) continue;
        menu->ensurePolished();
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const QString text = item->text() + '\t' + item->shortcut().toString();
            if (textWidth(menu->font(), text) > menu->sizeHint().width()) found << item->text();
        }
    }
    return found;
}

// Every caption drawn smaller than 10 pixels to fit its box, as "name: text (size)". Where a
// translation is too long for a box the translation is shortened, never the font.
QStringList tooSmall(QWidget* window) {
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            text = group->title();
        if (text.isEmpty()) continue;
        const int size = QFontInfo(w->font()).pixelSize();
        if (size < 10)
            found << QStringLiteral("%1: %2 (%3 px)").arg(describeControl(w), text).arg(size);
    }
    return found;
}

// Every text the window shows a person or a screen reader: captions, titles, tooltips,
// accessible names, placeholders, list items, headings and cells, and its menus'.
QStringList shownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    const auto addAction = [&](QAction* action) {
        texts << action->text() << action->toolTip() << action->statusTip();
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->statusTip()
              << w->whatsThis();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
        if (auto* line = qobject_cast<QLineEdit*>(w)) texts << line->placeholderText();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                texts << model->headerData(c, Qt::Horizontal).toString()
                      << model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
                for (int r = 0; r < std::min(model->rowCount(), 50); ++r) {
                    const QModelIndex index = model->index(r, c);
                    texts << index.data().toString() << index.data(Qt::ToolTipRole).toString()
                          << index.data(Qt::AccessibleTextRole).toString();
                }
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            texts << menu->title();
            for (QAction* action : menu->actions()) addAction(action);
        }
        for (QAction* action : w->actions()) addAction(action);
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// The words a window may show untranslated: the test's own data (food names, a note), the
// reference's English food and measure names, and the locale's month and day names.
QSet<QString> dataWords(QWidget* window) {
    QSet<QString> words;
    const auto add = [&](const QString& text) {
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        for (auto m = word.globalMatch(text); m.hasNext();) words.insert(m.next().captured());
    };
    for (const char* text : {"Low-protein bread, toasted", "Bananas, raw, medium (118 g)",
                             "Fasting, the morning after a cold", "Low-protein pasta",
                             "Low-protein flour mix", "Sunflower oil"}) {
        add(QString::fromUtf8(text));
    }
    if (auto* reference = qobject_cast<class formReference*>(window)) {
        const QAbstractItemModel* found = reference->lstFoods()->model();
        for (int r = 0; r < found->rowCount(); ++r) {
            for (int c = 0; c < found->columnCount(); ++c) {
                add(found->index(r, c).data().toString());
                add(found->index(r, c).data(Qt::ToolTipRole).toString());
            }
        }
        // The chosen food's group, as the USDA names it.
        if (auto* group = reference->findChild<QLabel*>(QStringLiteral("lblGroup"))) {
            add(group->text());
        }
        for (int i = 0; i < reference->popMeasure()->count(); ++i) {
            add(reference->popMeasure()->itemText(i));
        }
    }
    const QLocale locale;
    for (int i = 1; i <= 12; ++i) {
        add(locale.monthName(i)), add(locale.monthName(i, QLocale::ShortFormat));
        add(locale.standaloneMonthName(i));
    }
    for (int i = 1; i <= 7; ++i)
        add(locale.dayName(i)), add(locale.dayName(i, QLocale::ShortFormat));
    // Units and the program's name are the same in every language.
    for (const char* unit :
         {"mg", "g", "kg", "mL", "L", "dL", "µmol", "mmol", "Brevanto", "x", "e"}) {
        words.insert(QString::fromUtf8(unit));
    }
    return words;
}

// The part of a text that no translation function produced: the text without its "⟦…⟧" pieces
// (which may hold others), then every word not in `allowed`.
QStringList untranslatedWords(QString text, const QSet<QString>& allowed) {
    for (qsizetype open; (open = text.lastIndexOf(kPseudoOpen)) >= 0;) {
        const qsizetype close = text.indexOf(kPseudoClose, open);
        if (close < 0) break;
        text.remove(open, close - open + 1);
    }
    QStringList left;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto m = word.globalMatch(text); m.hasNext();) {
        const QString w = m.next().captured();
        if (!allowed.contains(w)) left << w;
    }
    return left;
}

}  // namespace

Q_DECLARE_METATYPE(Window)

namespace {

// Every window, as the rows of the tests over all of them name it.
const struct {
    Window window;
    const char* name;
} kWindows[] = {{Window::Calculator, "main window, calculator page"},
                {Window::Meals, "main window, meals page"},
                {Window::Add, "Add"},
                {Window::Options, "Options"},
                {Window::About, "Legal and About"},
                {Window::Diary, "Diary"},
                {Window::Blood, "Blood Levels"},
                {Window::History, "History"},
                {Window::Reference, "Food Reference"},
                {Window::ReferenceMissing, "Food Reference, not installed"},
                {Window::Recipes, "Recipes"}};

}  // namespace

// Every caption of every window is drawn whole in the font the program resolves on this
// machine, whatever fonts it has: none is cut at an edge or elided.
class TestTextFits : public QObject, protected MainWindowFixture {
    Q_OBJECT

    QWidget* open(Window which) {
        class mainWin* w = startMainWindow("1500");
        switch (which) {
            case Window::Calculator:
                return w;
            case Window::Meals:
                w->mainToolbar()->viewMeals->trigger();
                return w;
            case Window::Add:
                return formDBInfo();
            case Window::Options:
                return formOptions();
            case Window::About:
                return formAbout();
            case Window::Diary:
                // With an entry, so the table and the totals hold text too.
                diary::log_entry({diary::day_text(QDate::currentDate()),
                                  "12:30",
                                  "Breakfast",
                                  "Low-protein bread, toasted",
                                  "1",
                                  "",
                                  "1400",
                                  "",
                                  "",
                                  {}});
                // And one with isoleucine and valine: their columns show, and their totals
                // take their longest form, a sum of some of the day's entries.
                diary::log_entry({diary::day_text(QDate::currentDate()),
                                  "13:00",
                                  "Lunch",
                                  "Bananas, raw, medium (118 g)",
                                  "1",
                                  "",
                                  "96.76",
                                  "1.29",
                                  "",
                                  {},
                                  "1234.56",
                                  "1500.25"});
                return formDiary();
            case Window::Blood:
                // With a sample above a range, so the list and its marks hold text too.
                blood::save_target("100", "300", blood::Unit::MicromolPerLitre);
                blood::add_sample({diary::day_text(QDate::currentDate()),
                                   "08:30",
                                   "412.5",
                                   "95",
                                   "231",
                                   "2.5",
                                   "Fasting, the morning after a cold",
                                   {}});
                return formBlood();
            case Window::History:
                // With a day over its allowance and samples on both sides of a target range, so
                // every kind of legend entry and every summary figure holds text.
                for (const char* leucine : {"1400", "1620.5"}) {
                    diary::log_entry({diary::day_text(QDate::currentDate().addDays(-3)),
                                      "12:30",
                                      "Lunch",
                                      "Low-protein pasta",
                                      "1",
                                      "",
                                      leucine,
                                      "",
                                      "",
                                      {}});
                }
                blood::save_target("100", "300", blood::Unit::MicromolPerLitre);
                for (const char* level : {"412.5", "80", "220"}) {
                    blood::add_sample({diary::day_text(QDate::currentDate().addDays(-2)),
                                       "08:30",
                                       level,
                                       "",
                                       "",
                                       "",
                                       "",
                                       {}});
                }
                return formHistory();
            case Window::Reference: {
                // A long name, a long measure and the status line, as after logging.
                MainMenuBar()->mnuFoodReference->trigger();
                class formReference* r = openFormReference();
                r->search("babyfood cereal oatmeal bananas dry");
                r->lstFoods()->selectRow(0);
                r->popMeasure()->setCurrentIndex(r->popMeasure()->count() - 1);
                r->showLogged(QDate(2026, 9, 30));
                return r;
            }
            case Window::ReferenceMissing:
                reference_menu::use_path(home_->root() + "/no-reference.sqlite");
                MainMenuBar()->mnuFoodReference->trigger();
                return openFormReference();
            case Window::Recipes: {
                // A recipe with a partial protein sum, so the figures take their longest words.
                qint64 id = 0;
                recipes::new_recipe(&id);
                for (const recipes::TypedInput& typed :
                     {recipes::TypedInput{"Low-protein flour mix", "41.5", "", "", ""},
                      recipes::TypedInput{"Sunflower oil", "0", "0", "0", "0"}}) {
                    const recipes::RecipeRead read = recipes::read_recipe(id);
                    recipes::add_typed(*read.recipe, typed, read.file);
                }
                const recipes::RecipeRead read = recipes::read_recipe(id);
                recipes::set_portions(*read.recipe, "12", read.file);
                return formRecipes();
            }
        }
        return nullptr;
    }

  private slots:
    void cleanup() {
        if (auto* diary = openFormDiary()) diary->close();
        if (auto* blood = openFormBlood()) blood->close();
        if (auto* history = openFormHistory()) history->close();
        if (auto* reference = openFormReference()) reference->close();
        if (auto* recipes = openFormRecipes()) recipes->close();
        closeMainWindow();
    }

    void cleanupTestCase() { useLanguage({}); }

    void everyCaptionFits_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringList{QString()} + languages::kTranslated) {
            for (const auto& w : kWindows) {
                const QString row =
                    language.isEmpty() ? QString::fromLatin1(w.name) : language + ": " + w.name;
                QTest::newRow(qPrintable(row)) << w.window << language;
            }
        }
    }

    // In English and in every translation; a translation too long for its box is shortened,
    // so no caption needs to be drawn below 10 pixels either.
    void everyCaptionFits() {
        QFETCH(Window, window);
        QFETCH(QString, language);
        useLanguage(language);
        QWidget* shown = open(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(clipped(shown), QStringList());
        QCOMPARE(clippedMenus(MainMenuBar()), QStringList());
        QCOMPARE(tooSmall(shown), QStringList());
        if (window == Window::Calculator || window == Window::Meals) return;
        QCOMPARE(tooSmall(mainWin()), QStringList());
    }

    void everyTextIsTranslatable_data() {
        QTest::addColumn<Window>("window");
        for (const auto& w : kWindows) QTest::newRow(w.name) << w.window;
    }

    // Every caption, tooltip, accessible name, heading and cell a window shows went through a
    // translation function, apart from the data itself, numbers, dates and units.
    void everyTextIsTranslatable() {
        QFETCH(Window, window);
        usePseudoLanguage();
        QWidget* shown = open(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QStringList left;
        QList<QWidget*> windows{shown};
        if (shown != mainWin()) windows << mainWin();
        for (QWidget* w : windows) {
            const QSet<QString> allowed = dataWords(w);
            for (const QString& text : shownTexts(w)) {
                const QStringList words = untranslatedWords(text, allowed);
                if (!words.isEmpty()) left << text + " [" + words.join(' ') + "]";
            }
        }
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // The meal totals' captions are meant at 14 pixels, bold; where the font is wider than the
    // one the boxes were drawn for they come out smaller, and never larger.
    void mealCaptionsKeepTheirDesignSize() {
        class mainWin* w = open(Window::Meals) ? mainWin() : nullptr;
        for (QLabel* label : {w->Label4(), w->Label5(), w->Label6()}) {
            QVERIFY(label->font().bold());
            QVERIFY2(label->font().pixelSize() <= 14, qPrintable(label->text()));
            QVERIFY(label->font().pixelSize() >= 10);
        }
    }

    // A caption too wide for its box shrinks until it fits, and grows back to the size aimed
    // for when the box or the text leaves room again.
    void captionShrinksUntilItFits_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("roomy box") << 400 << "Meal Total Leucine(mg):" << false;
        QTest::newRow("narrow box") << 120 << "Meal Total Leucine(mg):" << true;
        QTest::newRow("very narrow box") << 40 << "Meal Total Leucine(mg):" << true;
        QTest::newRow("short text") << 120 << "0" << false;
    }

    void captionShrinksUntilItFits() {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, shrinks);
        QWidget window;
        auto* label = new QLabel(QStringLiteral("x"), &window);
        auto* button = new QPushButton(QStringLiteral("x"), &window);
        label->setGeometry(0, 0, 400, 20);
        button->setGeometry(0, 30, 400, 35);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
            w->setFont(text_fit::sized(QFont(QStringLiteral("Times")), 18));
            text_fit::keep_fitting(w);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        label->setText(text);
        button->setText(text);
        label->resize(width, 20);
        button->resize(width, 35);
        QCoreApplication::processEvents();
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
            QVERIFY2(text_fit::fits(w) || w->font().pixelSize() == 6, w->metaObject()->className());
            QCOMPARE(w->font().pixelSize() < 18, shrinks);
        }

        // Room again: back to the size aimed for.
        label->resize(400, 20);
        button->resize(400, 35);
        QCoreApplication::processEvents();
        QCOMPARE(label->font().pixelSize(), 18);
        QCOMPARE(button->font().pixelSize(), 18);
    }

    // A word-wrapped label keeps its size while its lines fit its box, and shrinks only when
    // the box is too low for them or a word too wide.
    void wrappedLabelWrapsBeforeItShrinks_data() {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("lines fit") << QSize(200, 200) << false;
        QTest::newRow("too low for its lines") << QSize(200, 20) << true;
        QTest::newRow("a word too wide") << QSize(30, 200) << true;
    }
    void wrappedLabelWrapsBeforeItShrinks() {
        QFETCH(QSize, box);
        QFETCH(bool, shrinks);
        QWidget window;
        auto* label = new QLabel(
            QStringLiteral("These are average measurements; a product's own label comes first."),
            &window);
        label->setWordWrap(true);
        label->setFont(text_fit::sized(QFont(QStringLiteral("Times")), 18));
        label->setGeometry(QRect(QPoint(), box));
        text_fit::keep_fitting(label);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(label->font().pixelSize() < 18, shrinks);
    }
};

QTEST_MAIN(TestTextFits)
#include "tst_text_fits.moc"
