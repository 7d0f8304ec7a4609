#include "app/ui/App.h"
#include "blood/blood.h"
#include "blood/ui/blood_model.h"
#include "blood/ui/formBlood.h"
#include "dialogs/ui/formDBInfo.h"
#include "dialogs/ui/formOptions.h"
#include "diary/diary.h"
#include "diary/diary_model.h"
#include "diary/ui/formDiary.h"
#include "recipes/recipes.h"
#include "recipes/ui/formRecipes.h"
#include "recipes/ui/ingredient_model.h"
#include "reference/ui/formReference.h"
#include "reference/ui/found_model.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/mainWin.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>

#include <memory>

// Whatever the user types or pastes into any field of the real windows: stored exactly as
// entered where a field is stored, never run as SQL, and the program goes on working.

namespace {

enum class Field { Servings, Protein };

const QString kCalculated = QStringLiteral("Leu. 120mg, Exchange 4");
const QString kNoCalculation =
    QStringLiteral("You must provide a food name and calculation to save a record.");
const QString kOptionsRejected = QStringLiteral("Please enter a value 0 to 10000");

QString fromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QString megabyte() {
    QString text;
    while (text.size() < (1 << 20)) text += QStringLiteral("Rice ½ 🍚 'x' ");
    return text;
}

struct Hostile {
    const char* name;
    QString text;
    QString stored;
};

// Texts no field should trip over, and what the data file must hold once one is stored: the
// text itself, but for a lone surrogate (a broken paste), which has no UTF-8 form and is stored
// as U+FFFD, the mark of a character that could not be kept.
QList<Hostile> hostileTexts() {
    using namespace std::literals;
    const QString quotes = QStringLiteral("Mom's \"best\" `rice` \\ %");
    const QString drop = QStringLiteral("'); DROP TABLE foods;--");
    const QString inString = QStringLiteral("x', 'y'); DELETE FROM options; --\"");
    const QString controls = fromUtf16(u"a\0b\t\n\r\x01\x1b\x7f\u0085\u2028c"sv);
    const QString emoji = QStringLiteral("🍚 rice 👩‍👩‍👧 🏳️‍🌈");
    const QString rtl = QStringLiteral("אורז מבושל \u202Etxt.exe\u202C أرز");
    return {
        {"quotes", quotes, quotes},
        {"sql", drop, drop},
        {"sql inside a string", inString, inString},
        {"a megabyte", megabyte(), megabyte()},
        {"NUL and control characters", controls, controls},
        {"emoji", emoji, emoji},
        {"right-to-left", rtl, rtl},
        {"lone surrogates",
         fromUtf16(u"a\xD800"
                   u"b\xDC00"
                   u"c"sv),
         QStringLiteral("a\uFFFDb\uFFFDc")},
        {"only spaces", QStringLiteral("   "), QStringLiteral("   ")},
    };
}

}  // namespace

Q_DECLARE_METATYPE(Field)

class TestHostileText : public QObject, protected MainWindowFixture {
    Q_OBJECT

    class mainWin* start() {
        return startMainWindow("1500");
    }

    // As from the clipboard, so that any text at all arrives, NULs and broken surrogates too.
    static void paste(QLineEdit* field, const QString& text) {
        field->clear();
        QGuiApplication::clipboard()->setText(text);
        field->paste();
        QCOMPARE(field->text(), text);
    }

    static void calculate(class mainWin* w, const QString& servings, const QString& protein) {
        paste(w->txtServing(), servings);
        paste(w->txtProtein(), protein);
        QTest::mouseClick(w->btnCalc(), Qt::LeftButton);
    }

    static class formDBInfo* save(class mainWin* w, const QString& name) {
        QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
        auto* d = formDBInfo();
        paste(d->txtFoodName(), name);
        QTest::mouseClick(d->btnAddRec(), Qt::LeftButton);
        flushDeletes();
        return d;
    }

    QString hex(const char* sql) const {
        return queryRows(home_->dataFile(), sql).join(QLatin1Char(','));
    }
    static QString hexOf(const QString& text) {
        return QString::fromLatin1(text.toUtf8().toHex().toUpper());
    }

    // Nothing was run as SQL: the tables are all there, holding what they should.
    void schemaIntact(int foods) const {
        QCOMPARE(queryRows(home_->dataFile(),
                           "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                 (QStringList{"foods", "options", "sqlite_sequence"}));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM foods"),
                 QStringList{QString::number(foods)});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
    }

    // The program still works: a plain calculation gives its plain result.
    static void stillWorks(class mainWin* w) {
        calculate(w, QStringLiteral("1"), QStringLiteral("2"));
        QCOMPARE(w->lblOutput()->text(), kCalculated);
    }

    static class formReference* openReference() {
        MainMenuBar()->mnuFoodReference->trigger();
        return openFormReference();
    }

  private slots:
    void cleanup() {
        if (auto* r = openFormReference()) r->close();
        closeMainWindow();
    }

    // The name is stored byte for byte as pasted, listed as stored, and its figures count.
    void foodName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        for (const Hostile& h : hostileTexts()) QTest::newRow(h.name) << h.text << h.stored;
    }
    void foodName() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto* w = start();
        calculate(w, QStringLiteral("1"), QStringLiteral("2"));
        QPointer<class formDBInfo> d = save(w, text);
        QCOMPARE(recorder_->messages, QStringList());
        QVERIFY(d.isNull());
        QCOMPARE(hex("SELECT hex(food_nm) FROM foods"), hexOf(stored));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM foods"), QStringList{stored});
        schemaIntact(1);
        QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM options"), QStringList{"1|1500"});

        w->mainToolbar()->viewMeals->trigger();
        QAbstractItemModel* list = w->lstData()->model();
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->index(0, 1).data().toString(), stored);
        QVERIFY(list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(w->lblTotalLeucine()->text(), QStringLiteral("120"));
        w->mainToolbar()->viewCalc->trigger();
        stillWorks(w);
        QCOMPARE(recorder_->messages, QStringList());
    }

    // A figure that is no number gives no result, so there is nothing to save; nothing breaks.
    void notANumber_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        for (const Hostile& h : hostileTexts()) {
            QTest::addRow("servings: %s", h.name) << Field::Servings << h.text;
            QTest::addRow("protein: %s", h.name) << Field::Protein << h.text;
        }
    }
    void notANumber() {
        QFETCH(Field, field);
        QFETCH(QString, text);
        auto* w = start();
        const bool servings = field == Field::Servings;
        calculate(w, servings ? text : QStringLiteral("1"), servings ? QStringLiteral("2") : text);
        QCOMPARE(w->lblOutput()->text(), QStringLiteral("0"));
        QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500"));
        QVERIFY(App::CALC_LEUC.isEmpty());
        save(w, QStringLiteral("Rice"));
        QCOMPARE(recorder_->messages, QStringList{kNoCalculation});
        schemaIntact(0);
        formDBInfo()->close();
        stillWorks(w);
    }

    // Odd but real numbers calculate, and the figure is stored exactly as entered, however long.
    void oddNumberStoredAsEntered_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("servings: spaces around") << Field::Servings << QStringLiteral("  1\t ");
        QTest::newRow("servings: a megabyte of leading zeros")
            << Field::Servings << QString(1 << 20, QLatin1Char('0')) + QLatin1Char('1');
        QTest::newRow("protein: a megabyte of leading zeros")
            << Field::Protein << QString(1 << 20, QLatin1Char('0')) + QLatin1Char('2');
        QTest::newRow("protein: decimal comma and exponent")
            << Field::Protein << QStringLiteral("0,2e1");
    }
    void oddNumberStoredAsEntered() {
        QFETCH(Field, field);
        QFETCH(QString, text);
        auto* w = start();
        const bool servings = field == Field::Servings;
        calculate(w, servings ? text : QStringLiteral("1"), servings ? QStringLiteral("2") : text);
        QCOMPARE(w->lblOutput()->text(), kCalculated);
        save(w, QStringLiteral("Rice"));
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(
            hex(servings ? "SELECT hex(food_srv) FROM foods" : "SELECT hex(food_pro) FROM foods"),
            hexOf(text));
        schemaIntact(1);
    }

    // The allowance must be a number from 0 to 10000: anything else is refused and changes
    // nothing; a number, however written, is stored exactly as entered.
    void allowance_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        for (const Hostile& h : hostileTexts()) QTest::addRow("%s", h.name) << h.text << false;
        QTest::newRow("a megabyte of leading zeros")
            << QString(1 << 20, QLatin1Char('0')) + QStringLiteral("900") << true;
    }
    void allowance() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        auto* w = start();
        w->mnuOptions()->trigger();
        QPointer<class formOptions> d = formOptions();
        paste(d->txtRecLue(), text);
        QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
        flushDeletes();
        if (accepted) {
            QCOMPARE(recorder_->messages, QStringList());
            QVERIFY(d.isNull());
            QCOMPARE(hex("SELECT hex(rec_daily_leuc) FROM options"), hexOf(text));
            QCOMPARE(w->txtAlotted()->text(), text);
        } else {
            QCOMPARE(recorder_->messages, QStringList{kOptionsRejected});
            QVERIFY(!d.isNull() && d->isVisible());
            QCOMPARE(queryRows(home_->dataFile(), "SELECT * FROM options"), QStringList{"1|1500"});
            QCOMPARE(w->txtAlotted()->text(), QStringLiteral("1500"));
            d->close();
        }
        schemaIntact(0);
        stillWorks(w);
    }

    // A name logged in the Diary is stored byte for byte as pasted and shown as stored; a name
    // of spaces names nothing. The food reference's search of it says nothing.
    void diaryName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        for (const Hostile& h : hostileTexts()) QTest::newRow(h.name) << h.text << h.stored;
    }
    void diaryName() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto* w = start();
        MainMenuBar()->mnuOpenDiary->trigger();
        auto* d = formDiary();
        // The Food field searches the food reference with what is typed.
        d->setReferencePath(QStringLiteral(BREVANTO_FOOD_REFERENCE));
        paste(d->txtFood(), text);
        paste(d->txtLeucine(), QStringLiteral("120"));
        QTest::mouseClick(d->btnLog(), Qt::LeftButton);
        if (text.trimmed().isEmpty()) {
            QCOMPARE(recorder_->messages, QStringList{diary::kNoFood});
            schemaIntact(0);
        } else {
            QCOMPARE(recorder_->messages, QStringList());
            QCOMPARE(hex("SELECT hex(food_nm) FROM diary_entries"), hexOf(stored));
            QCOMPARE(d->model()->index(0, diary::DiaryModel::Food).data().toString(), stored);
            QCOMPARE(d->lblLeucine()->text(), QStringLiteral("120 of 1500 mg"));
            QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM foods"), QStringList{"0"});
            QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        }
        d->close();
        stillWorks(w);
    }

    // A figure that is no number is refused with its message, and nothing is written.
    void diaryFigure_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString names[] = {"portion",   "leucine",    "protein",
                                 "exchanges", "isoleucine", "valine"};
        const QString messages[] = {diary::kBadPortion,   diary::kBadLeucine,    diary::kBadProtein,
                                    diary::kBadExchanges, diary::kBadIsoleucine, diary::kBadValine};
        for (int f = 0; f < 6; ++f) {
            for (const Hostile& h : hostileTexts()) {
                // Spaces are an empty figure: the optional ones may be left empty.
                const bool empty_ok = f >= 2 && h.text.trimmed().isEmpty();
                QTest::addRow("%s: %s", qPrintable(names[f]), h.name)
                    << f << h.text << (empty_ok ? QString() : messages[f]);
            }
        }
    }
    void diaryFigure() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto* w = start();
        MainMenuBar()->mnuOpenDiary->trigger();
        auto* d = formDiary();
        d->txtFood()->setText(QStringLiteral("Rice"));
        d->txtLeucine()->setText(QStringLiteral("120"));
        QLineEdit* fields[] = {d->txtPortion(),   d->txtLeucine(),    d->txtProtein(),
                               d->txtExchanges(), d->txtIsoleucine(), d->txtValine()};
        paste(fields[field], text);
        const QByteArray before = home_->fileBytes();
        QTest::mouseClick(d->btnLog(), Qt::LeftButton);
        if (message.isNull()) {
            QCOMPARE(recorder_->messages, QStringList());
            QCOMPARE(queryRows(home_->dataFile(), "SELECT food_nm FROM diary_entries"),
                     QStringList{"Rice"});
        } else {
            QCOMPARE(recorder_->messages, QStringList{message});
            QCOMPARE(home_->fileBytes(), before);
        }
        d->close();
        stillWorks(w);
    }

    // A blood sample's note is stored byte for byte as pasted and shown as stored, whether it
    // was typed in the add panel or in the list.
    void bloodNote_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        for (const Hostile& h : hostileTexts()) QTest::newRow(h.name) << h.text << h.stored;
    }
    void bloodNote() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto* w = start();
        MainMenuBar()->mnuBloodLevels->trigger();
        auto* b = openFormBlood();
        QVERIFY(b);
        paste(b->txtLeucine(), QStringLiteral("250"));
        paste(b->txtNote(), text);
        QTest::mouseClick(b->btnAdd(), Qt::LeftButton);
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(hex("SELECT hex(note) FROM blood_samples"), hexOf(stored));
        const QModelIndex note = b->model()->index(0, blood::SampleModel::ColNote);
        QCOMPARE(note.data().toString(), stored);

        QVERIFY(b->model()->setData(note, QStringLiteral("plain"), Qt::EditRole));
        QTRY_COMPARE(queryRows(home_->dataFile(), "SELECT note FROM blood_samples"),
                     QStringList{"plain"});
        QVERIFY(b->model()->setData(b->model()->index(0, blood::SampleModel::ColNote), text,
                                    Qt::EditRole));
        QTRY_COMPARE(hex("SELECT hex(note) FROM blood_samples"), hexOf(stored));
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM foods"), QStringList{"0"});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        b->close();
        stillWorks(w);
    }

    // A level or an end of the target range that is no number is refused with its message,
    // and nothing is written.
    void bloodFigure_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString names[] = {"leucine",        "isoleucine", "valine",
                                 "alloisoleucine", "target low", "target high"};
        const QString messages[] = {blood::kBadLeucine,
                                    blood::kBadOther.arg("isoleucine"),
                                    blood::kBadOther.arg("valine"),
                                    blood::kBadOther.arg("alloisoleucine"),
                                    blood::kBadTarget,
                                    blood::kBadTarget};
        for (int f = 0; f < 6; ++f) {
            for (const Hostile& h : hostileTexts()) {
                // Spaces are an empty figure: all but the leucine may be left empty.
                const bool empty_ok = f >= 1 && h.text.trimmed().isEmpty();
                QTest::addRow("%s: %s", qPrintable(names[f]), h.name)
                    << f << h.text << (empty_ok ? QString() : messages[f]);
            }
        }
    }
    void bloodFigure() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto* w = start();
        MainMenuBar()->mnuBloodLevels->trigger();
        auto* b = openFormBlood();
        QVERIFY(b);
        b->txtLeucine()->setText(QStringLiteral("250"));
        QLineEdit* fields[] = {b->txtLeucine(),        b->txtIsoleucine(), b->txtValine(),
                               b->txtAlloisoleucine(), b->txtTargetLow(),  b->txtTargetHigh()};
        paste(fields[field], text);
        const QByteArray before = home_->fileBytes();
        QTest::mouseClick(field >= 4 ? b->btnSaveTarget() : b->btnAdd(), Qt::LeftButton);
        if (message.isNull()) {
            QCOMPARE(recorder_->messages, QStringList());
            QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM blood_samples"),
                     QStringList{field >= 4 ? "0" : "1"});
        } else {
            QCOMPARE(recorder_->messages, QStringList{message});
            QCOMPARE(home_->fileBytes(), before);
        }
        b->close();
        stillWorks(w);
    }

    // A recipe's name and an ingredient's name, typed or changed in place, are stored byte for
    // byte as entered and read back as stored; a copy of the recipe carries them. Edits made
    // from the text as entered (not read back) still find their row. A name of spaces names
    // nothing.
    void recipeNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        for (const Hostile& h : hostileTexts()) QTest::newRow(h.name) << h.text << h.stored;
    }
    void recipeNames() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto* w = start();
        qint64 id = 0;
        QVERIFY(recipes::new_recipe(&id));
        const recipes::RecipeRead read = recipes::read_recipe(id);
        recipes::Recipe recipe = *read.recipe;
        const recipes::Result renamed = recipes::rename_recipe(recipe, text, read.file);
        const recipes::Result added =
            recipes::add_typed(recipe, {text, "120", {}, {}, {}}, read.file);
        if (text.trimmed().isEmpty()) {
            QCOMPARE(renamed.message, recipes::kNoName);
            QCOMPARE(added.message, recipes::kNoIngredientName);
            QCOMPARE(queryRows(home_->dataFile(), "SELECT name FROM recipes"),
                     QStringList{recipes::kNewRecipeName});
            QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM recipe_ingredients"),
                     QStringList{"0"});
            stillWorks(w);
            return;
        }
        QVERIFY2(renamed, qPrintable(renamed.message));
        QVERIFY(!added);  // the recipe was renamed meanwhile: read it again first
        recipe.name = text;
        QVERIFY(recipes::add_typed(recipe, {text, "120", {}, {}, {}}, read.file));
        QCOMPARE(hex("SELECT hex(name) FROM recipes"), hexOf(stored));
        QCOMPARE(hex("SELECT hex(name) FROM recipe_ingredients"), hexOf(stored));
        const recipes::Recipe back = *recipes::read_recipe(id).recipe;
        QCOMPARE(back.name, stored);
        QCOMPARE(back.ingredients.at(0).name, stored);
        QCOMPARE(recipes::list_recipes().recipes.at(0).name, stored);

        // Changed in place from a plain name to the text, then on from the text as entered.
        recipes::Ingredient plain = back.ingredients.at(0);
        plain.name = QStringLiteral("plain");
        QVERIFY(recipes::update_ingredient(back.ingredients.at(0), plain, read.file));
        const recipes::IngredientCheck edited =
            recipes::edited_ingredient(plain, recipes::Field::Name, text);
        QVERIFY(edited.ingredient);
        QVERIFY(recipes::update_ingredient(plain, *edited.ingredient, read.file));
        QCOMPARE(hex("SELECT hex(name) FROM recipe_ingredients"), hexOf(stored));
        const recipes::IngredientCheck more =
            recipes::edited_ingredient(*edited.ingredient, recipes::Field::Leucine, "121");
        QVERIFY(recipes::update_ingredient(*edited.ingredient, *more.ingredient, read.file));
        QVERIFY(recipes::set_portions(recipe, "4", read.file));
        recipe.portions = 4;
        recipe.ingredients = {*more.ingredient};

        qint64 copy = 0;
        QVERIFY(recipes::duplicate_recipe(recipe, read.file, &copy));
        QCOMPARE(recipes::read_recipe(copy).recipe->name, stored + QStringLiteral(" (copy)"));
        QCOMPARE(hex("SELECT hex(name) FROM recipe_ingredients WHERE recipe_id = 2"),
                 hexOf(stored));
        QVERIFY(recipes::delete_recipe(recipe, read.file));
        QVERIFY(recipes::restore_recipe(recipe, read.file));
        QCOMPARE(hex("SELECT hex(name) FROM recipes WHERE ID = 1"), hexOf(stored));
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM foods"), QStringList{"0"});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        stillWorks(w);
    }

    // Through the Recipes window: a name pasted into "Name" and into "Add ingredient" (typed
    // figures) is stored byte for byte, shown as stored, and the window goes on working.
    void recipeWindowNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        for (const Hostile& h : hostileTexts()) QTest::newRow(h.name) << h.text << h.stored;
    }
    void recipeWindowNames() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto* w = start();
        MainMenuBar()->mnuRecipes->trigger();
        auto* r = openFormRecipes();
        QVERIFY(r);
        QTest::mouseClick(r->btnNew(), Qt::LeftButton);
        paste(r->txtName(), text);
        QTest::keyClick(r->txtName(), Qt::Key_Return);
        paste(r->txtAdd(), text);
        QTest::keyClick(r->txtAdd(), Qt::Key_Return);
        if (text.trimmed().isEmpty()) {
            // Spaces name nothing: the name is refused and says why, and no ingredient is
            // chosen.
            QCOMPARE(recorder_->messages, QStringList{recipes::kNoName});
            QCOMPARE(r->txtName()->text(), recipes::kNewRecipeName);
            QCOMPARE(r->pick(), formRecipes::Pick::None);
        } else {
            QCOMPARE(r->pick(), formRecipes::Pick::Typed);
            paste(r->txtLeucine(), QStringLiteral("120"));
            QTest::keyClick(r->txtLeucine(), Qt::Key_Return);
            QCOMPARE(recorder_->messages, QStringList());
            QCOMPARE(hex("SELECT hex(name) FROM recipes"), hexOf(stored));
            QCOMPARE(hex("SELECT hex(name) FROM recipe_ingredients"), hexOf(stored));
            QCOMPARE(r->txtName()->text(), stored);
            QCOMPARE(r->lstRecipes()->item(0)->text(), stored);
            QCOMPARE(r->model()->index(0, recipes::IngredientModel::ColName).data().toString(),
                     stored);
        }
        QCOMPARE(queryRows(home_->dataFile(), "SELECT count(*) FROM foods"), QStringList{"0"});
        QCOMPARE(queryRows(home_->dataFile(), "PRAGMA integrity_check"), QStringList{"ok"});
        r->close();
        flushDeletes();
        stillWorks(w);
    }

    // A figure of a recipe that is no number is refused with its message, and nothing is
    // written.
    void recipeFigure_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString names[] = {"makes", "leucine", "protein", "amount"};
        const QString messages[] = {recipes::kBadPortions, recipes::kBadLeucine,
                                    recipes::kBadProtein, recipes::kBadAmount};
        for (int f = 0; f < 4; ++f) {
            for (const Hostile& h : hostileTexts()) {
                // Spaces are an empty figure: the protein may be left empty.
                const bool empty_ok = f == 2 && h.text.trimmed().isEmpty();
                QTest::addRow("%s: %s", qPrintable(names[f]), h.name)
                    << f << h.text << (empty_ok ? QString() : messages[f]);
            }
        }
    }
    void recipeFigure() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto* w = start();
        qint64 id = 0;
        QVERIFY(recipes::new_recipe(&id));
        const recipes::RecipeRead read = recipes::read_recipe(id);
        const QByteArray before = home_->fileBytes();
        recipes::Result result;
        switch (field) {
            case 0:
                result = recipes::set_portions(*read.recipe, text, read.file);
                break;
            case 1:
            case 2:
                result = recipes::add_typed(*read.recipe,
                                            {"Oil",
                                             field == 1 ? text : QStringLiteral("0"),
                                             field == 2 ? text : QString(),
                                             {},
                                             {}},
                                            read.file);
                break;
            default: {
                food_reference::Food oil;
                oil.name = QStringLiteral("Oil");
                result =
                    recipes::add_reference(*read.recipe, {oil, text, std::nullopt, {}}, read.file);
            }
        }
        QCOMPARE(result.message, message);
        if (!message.isNull()) QCOMPARE(home_->fileBytes(), before);
        stillWorks(w);
    }

    // Whatever is typed into the Food Reference's search is plain words: no error, no message,
    // nothing written, and the next search finds what it should.
    void referenceSearch_data() {
        QTest::addColumn<QString>("text");
        for (const Hostile& h : hostileTexts()) QTest::newRow(h.name) << h.text;
        QTest::newRow("search syntax") << QStringLiteral("\"banana\" OR NEAR(raw, 2) ba* -raw :");
        QTest::newRow("operators alone") << QStringLiteral("NEAR OR AND NOT");
        QTest::newRow("parentheses and stars") << QStringLiteral("((( *** )))");
        QTest::newRow("ten thousand characters") << QString(10000, QLatin1Char('b'));
        QTest::newRow("a thousand words") << QStringLiteral("banana ").repeated(1000);
    }
    void referenceSearch() {
        QFETCH(QString, text);
        start();
        const QByteArray before = home_->fileBytes();
        class formReference* r = openReference();
        QVERIFY(r->readable());
        paste(r->txtSearch(), text);
        QCOMPARE(recorder_->messages, QStringList());
        QVERIFY2(r->lblCount()->text().endsWith('.'), qPrintable(r->lblCount()->text()));
        QVERIFY(r->model()->rowCount() <= formReference::kShown);
        paste(r->txtSearch(), QStringLiteral("banana"));
        QCOMPARE(r->model()->food(0).name, QStringLiteral("Bananas, raw"));
        QCOMPARE(home_->fileBytes(), before);
    }

    // Save as Food's name is stored byte for byte as pasted, and listed as stored.
    void referenceSaveName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        for (const Hostile& h : hostileTexts()) QTest::newRow(h.name) << h.text << h.stored;
    }
    void referenceSaveName() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto* w = start();
        class formReference* r = openReference();
        r->search(QStringLiteral("bananas raw"));
        r->lstFoods()->selectRow(0);
        r->btnSave()->click();
        QPointer<formReferenceSave> save = r->saveDialog();
        QVERIFY(save);
        paste(save->txtName(), text);
        save->btnSave()->click();
        flushDeletes();
        QCOMPARE(recorder_->messages, QStringList());
        QVERIFY(save.isNull());
        QCOMPARE(hex("SELECT hex(food_nm) FROM foods"), hexOf(stored));
        schemaIntact(1);
        w->mainToolbar()->viewMeals->trigger();
        QCOMPARE(w->lstData()->model()->index(0, 1).data().toString(), stored);
        w->mainToolbar()->viewCalc->trigger();
        stillWorks(w);
    }
};

QTEST_MAIN(TestHostileText)
#include "tst_hostile_text.moc"
