// Takes the README's screenshots: a data file of its own with a few foods, three weeks of
// diary and some blood samples, each window opened on it and grabbed to a PNG file, and the
// clinic report's first page drawn from its PDF by pdftoppm (poppler-utils).
//
//   brevanto_screenshots <folder> [--only calculator@2x]
//
// scripts/screenshots runs it on a virtual X display with only the fonts a fresh installation
// has, so the pictures show what a new user sees.

#include "app/languages.h"
#include "app/ui/App.h"
#include "blood/blood.h"
#include "blood/ui/formBlood.h"
#include "db/db_routines.h"
#include "dialogs/ui/formDBInfo.h"
#include "dialogs/ui/formOptions.h"
#include "diary/diary.h"
#include "diary/ui/formDiary.h"
#include "history/ui/formHistory.h"
#include "recipes/recipes.h"
#include "recipes/ui/formRecipes.h"
#include "reference/food_reference.h"
#include "reference/ui/formReference.h"
#include "report/ui/report_window.h"
#include "ui/MainMenuBar.h"
#include "ui/Toolbar1.h"
#include "ui/formAbout.h"
#include "ui/mainWin.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Exits the process with status 1 and never returns, so callers go on to use the value they have
// just checked without an else branch.
void fail(const QString& what) {
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(what));
    std::exit(1);
}

// Fills the new data file that main's windows are opened on. It runs before app.start(), and the
// file is created first because everything after it writes to it. Foods and the allowance go in as
// plain SQL, while diary entries and blood samples go through their own modules. The first refused
// write ends the run, so no picture is taken of half the data.
void seed() {
    if (!db_routines::create_db().isNull()) fail("cannot make the data file");
    QString message;
    auto conn = db_routines::open_db(message);
    if (!conn) fail(message);
    // The order matters: main later ticks row 1 and selects row 2 of the meals list, which are
    // Rice milk and Low-protein bread as inserted here. The last column is leucine divided by 30,
    // rounded to two decimals: 150.5 / 30 gives 5.02. Strawberries deliberately carry an empty
    // serving.
    const struct {
        const char *name, *category, *servings, *leucine, *protein, *exchanges;
    } foods[] = {
        {"Apple sauce", "Snack", "1", "9", "0.15", "0.3"},
        {"Rice milk", "Breakfast", "1", "120", "2", "4"},
        {"Low-protein bread", "Lunch", "2", "10", "0.2", "0.33"},
        {"Carrots, cooked", "Dinner", "0.5", "150.5", "2.5", "5.02"},
        {"Strawberries", "Snack", "", "36", "0.6", "1.2"},
    };
    for (const auto& f : foods) {
        const auto written = conn->write(
            "INSERT INTO foods (entry_dt, food_nm, food_ctg, food_srv, food_leu, food_pro, "
            "leuc_exc) VALUES (date('now'), ?, ?, ?, ?, ?, ?)",
            {QString::fromUtf8(f.name), QString::fromUtf8(f.category),
             QString::fromUtf8(f.servings), QString::fromUtf8(f.leucine),
             QString::fromUtf8(f.protein), QString::fromUtf8(f.exchanges)});
        if (!written) fail(written.message);
    }
    const auto allowance = conn->write("INSERT INTO options VALUES (1, '1500')", {});
    if (!allowance) fail(allowance.message);

    // Three weeks of a diary, a few days over the allowance, two days missed.
    const QDate today = QDate::currentDate();
    // One day's entries before scaling; their leucine adds up to 1179. Medical formula is not
    // among the foods above, and its empty protein stands for a value that was not given.
    const struct {
        const char *time, *meal, *food, *leucine, *protein;
    } day_foods[] = {
        {"07:30", "Breakfast", "Rice milk", "240", "4"},
        {"10:00", "Snack", "Apple sauce", "18", "0.3"},
        {"12:30", "Lunch", "Low-protein bread", "20", "0.4"},
        {"12:35", "Lunch", "Medical formula", "600", ""},
        {"18:30", "Dinner", "Carrots, cooked", "301", "5"},
    };
    // Runs from the oldest day to today, 21 days less the two skipped, which leaves 19 days of
    // five entries each.
    for (int back = 20; back >= 0; --back) {
        if (back == 6 || back == 13) continue;
        const QString day = diary::day_text(today.addDays(-back));
        // 7 and 9 share no factor, so nine successive days take nine different scales before the
        // pattern repeats. For back = 20, 140 % 9 is 5 and the scale 1.15. Only the remainder 8
        // lifts the day's 1179 above 1500 (1.33 gives about 1568), which happens for back = 14 and
        // back = 5.
        const double scale = 0.85 + 0.06 * ((back * 7) % 9);  // 0.85 to 1.33
        for (const auto& f : day_foods) {
            diary::LogInput in;
            in.day = day;
            in.time = QString::fromLatin1(f.time);
            in.meal = QString::fromLatin1(f.meal);
            in.food = QString::fromUtf8(f.food);
            in.portion = QStringLiteral("1");
            in.leucine = QString::number(QString::fromLatin1(f.leucine).toDouble() * scale);
            // An empty protein stays empty; converting it would turn it into 0, a different
            // statement from "not given".
            in.protein = *f.protein
                             ? QString::number(QString::fromLatin1(f.protein).toDouble() * scale)
                             : QString();
            const diary::Result logged = diary::log_entry(in);
            if (!logged) fail(logged.message);
        }
    }

    // Of the four samples below, only the 318 falls outside this range of 100 to 300.
    const auto target = blood::save_target(QStringLiteral("100"), QStringLiteral("300"),
                                           blood::Unit::MicromolPerLitre);
    if (!target) fail(target.message);
    // Here back counts days before today, as in the diary loop. The samples at 13 and 6 fall on
    // the two days without diary entries.
    const struct {
        int back;
        const char *time, *leucine, *isoleucine, *valine, *note;
    } samples[] = {
        {20, "08:10", "240", "65", "210", "Clinic visit"},
        {13, "08:05", "318", "58", "190", "After a cold"},
        {6, "08:15", "205", "71", "230", ""},
        {0, "08:00", "180", "69", "225", "Dried blood spot"},
    };
    for (const auto& s : samples) {
        blood::SampleInput in;
        in.day = diary::day_text(today.addDays(-s.back));
        in.time = QString::fromLatin1(s.time);
        in.leucine = QString::fromLatin1(s.leucine);
        in.isoleucine = QString::fromLatin1(s.isoleucine);
        in.valine = QString::fromLatin1(s.valine);
        in.note = QString::fromUtf8(s.note);
        const blood::Result added = blood::add_sample(in);
        if (!added) fail(added.message);
    }
}

// A low-protein bread as a family bakes it: the reference's starch, yeast, oil and salt, and a
// low-protein flour mix, sugar and water typed from their labels.
qint64 seed_recipe() {
    QString problem;
    const auto reference =
        food_reference::Reference::open(QStringLiteral(BREVANTO_REFERENCE_FILE), &problem);
    if (!reference) fail(problem);
    qint64 id = 0;
    // new_recipe writes the new recipe's number to id, which every later step and the caller
    // depend on.
    if (const recipes::Result made = recipes::new_recipe(&id); !made) fail(made.message);
    // Captures id by value, so it has to be defined after new_recipe has set it; any earlier and
    // it would keep 0. Each change below starts with a fresh read, so the recipe and the file
    // value handed over belong together and include the change before.
    const auto read = [id] {
        recipes::RecipeRead r = recipes::read_recipe(id);
        if (!r.recipe) fail(r.message);
        return r;
    };
    const auto check = [](const recipes::Result& result) {
        if (!result) fail(result.message);
    };
    {
        // The inner block keeps this r apart from the one declared at the end of the function.
        const recipes::RecipeRead r = read();
        check(recipes::rename_recipe(*r.recipe, QStringLiteral("Low-protein white bread"), r.file));
    }
    const auto typed = [&](const char* name, const char* leucine, const char* protein) {
        const recipes::RecipeRead r = read();
        check(recipes::add_typed(*r.recipe,
                                 {QString::fromUtf8(name),
                                  QString::fromLatin1(leucine),
                                  QString::fromLatin1(protein),
                                  {},
                                  {}},
                                 r.file));
    };
    // The USDA's food number, how many of which of its measures (-1: grams).
    const auto measured = [&](qint64 number, const char* amount, int measure) {
        const std::optional<food_reference::Food> food = reference->food(number);
        // fail does not return, so food can be dereferenced below without another check.
        if (!food) fail(QStringLiteral("no food %1 in the reference").arg(number));
        const std::vector<food_reference::Measure> all = reference->measures(number);
        recipes::ReferenceInput input{*food, QString::fromLatin1(amount), std::nullopt, {}};
        // With -1 the measure stays unset and the amount counts as grams, as for the cornstarch's
        // 100. Otherwise the number is a position, from 0, in the list the reference returns for
        // that food, and at() throws if the list is shorter.
        if (measure >= 0) {
            input.measure = all.at(size_t(measure));
            input.measure_label = food_reference::measure_label(*input.measure, all);
        }
        const recipes::RecipeRead r = read();
        check(recipes::add_reference(*r.recipe, input, r.file));
    };
    typed("Low-protein flour mix, 500 g", "95", "1.5");
    measured(20027, "100", -1);  // Cornstarch
    measured(18375, "1", 2);     // yeast, baker's, active dry: a packet
    measured(4060, "2", 0);      // sunflower oil: tablespoons
    typed("Sugar, 1 tbsp", "0", "0");
    measured(2047, "1", 2);  // table salt: a teaspoon
    typed("Warm water, 400 ml", "0", "0");
    const recipes::RecipeRead r = read();
    // Splits the whole loaf into 16 portions, so the window can show the values of a single slice.
    check(recipes::set_portions(*r.recipe, QStringLiteral("16"), r.file));
    return id;
}

// Lets queued layout, painting and timers finish: ten rounds of 50 ms, so at least half a second
// per picture.
void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
}

// Expects a window that is already shown, since it only raises it and waits for it to be exposed.
// The picture is rendered from the widget itself, and the suffix of the file name selects the
// image format.
void shoot(QWidget* window, const QString& file) {
    window->raise();
    if (!QTest::qWaitForWindowExposed(window)) fail(QStringLiteral("%1 not shown").arg(file));
    settle();
    if (!window->grab().save(file)) fail(QStringLiteral("cannot write %1").arg(file));
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before app, so it is destroyed after it and the folder outlives everything App may
    // still have open there.
    QTemporaryDir home;
    // These three are set before App is constructed and seed() runs, so that paths looked up from
    // the environment lead into the temporary folder and not to the user's own data.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    App app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        fail(QStringLiteral("usage: brevanto_screenshots <folder> [--only calculator@2x]"));
    const QDir out(args.at(1));
    // Just the presence of --only is tested. Nothing in this function sets the pixel ratio, so a
    // sharper picture depends on how the program is started.
    const bool only_hidpi = args.contains(QStringLiteral("--only"));
    seed();
    app.start();
    // The word class is needed because the function mainWin() hides the type of the same name.
    class mainWin* w = mainWin();

    // The calculator after a calculation.
    w->txtServing()->setText(QStringLiteral("1"));
    w->txtProtein()->setText(QStringLiteral("2"));
    w->btnCalc()->click();
    if (only_hidpi) {
        shoot(w, out.filePath(QStringLiteral("calculator@2x.png")));
        // Widgets have to be gone before the application object, which is destroyed when main
        // returns.
        delete w;
        return 0;
    }
    shoot(w, out.filePath(QStringLiteral("calculator.png")));

    // The field is found by its object name, so renaming it in the form means changing it here
    // too. Calling formDBInfo() again for the picture relies on getting the same window back.
    formDBInfo()
        ->findChild<QLineEdit*>(QStringLiteral("txtFoodName"))
        ->setText(QStringLiteral("Rice milk"));
    shoot(formDBInfo(), out.filePath(QStringLiteral("add.png")));
    formDBInfo()->close();
    formOptions()
        ->findChild<QLineEdit*>(QStringLiteral("txtRecLue"))
        ->setText(QStringLiteral("1500"));
    shoot(formOptions(), out.filePath(QStringLiteral("options.png")));
    formOptions()->close();
    shoot(formAbout(), out.filePath(QStringLiteral("about.png")));
    formAbout()->close();

    // The meals page with Rice milk ticked and Low-protein bread selected.
    w->mainToolbar()->viewMeals->trigger();
    QAbstractItemModel* list = w->lstData()->model();
    list->setData(list->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    w->lstData()->selectRow(2);
    shoot(w, out.filePath(QStringLiteral("meals.png")));

    formDiary()->resize(760, 560);
    // Yesterday is always a seeded day: its scale is 1.27, which brings leucine to about 1497,
    // just under the allowance of 1500.
    formDiary()->showDay(QDate::currentDate().addDays(-1));
    shoot(formDiary(), out.filePath(QStringLiteral("diary.png")));
    formDiary()->close();

    formHistory()->resize(900, 560);
    // A longer span than the seeded diary, whose first day lies 20 days back.
    formHistory()->showDays(30);
    shoot(formHistory(), out.filePath(QStringLiteral("history.png")));
    formHistory()->close();

    formBlood()->resize(820, 520);
    shoot(formBlood(), out.filePath(QStringLiteral("blood-levels.png")));
    formBlood()->close();

    // The clinic report's first page, as poppler draws it from the PDF.
    const QString pdf = home.filePath(QStringLiteral("clinic-report.pdf"));
    // An empty string means success, anything else is the message to show. Counting both ends, the
    // period covers 30 days.
    const QString written =
        report_window::write_report(pdf, {QDate::currentDate().addDays(-29), QDate::currentDate()});
    if (!written.isEmpty()) fail(written);
    // Has no suffix because pdftoppm appends .png itself; -singlefile keeps it from adding a page
    // number as well.
    const QString page = out.filePath(QStringLiteral("clinic-report"));
    // Blocks until pdftoppm ends. A program that cannot be started or crashes gives a negative
    // result, so the comparison with 0 catches those cases too.
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, page}) != 0) {
        fail(QStringLiteral("pdftoppm could not draw the clinic report"));
    }
    std::printf("%s.png\n", qPrintable(page));

    // The food reference: bananas found, a medium one chosen and logged to today's diary (last,
    // as the entry would show in the report).
    reference_menu::use_path(QStringLiteral(BREVANTO_REFERENCE_FILE));
    MainMenuBar()->mnuFoodReference->trigger();
    class formReference* reference = openFormReference();
    reference->resize(760, 640);
    if (!reference->readable()) fail(reference->lblProblem()->text());
    reference->txtSearch()->setText(QStringLiteral("banana"));
    reference->lstFoods()->selectRow(0);
    // findText looks for the exact text, case included, and returns -1 if the first food found has
    // no such measure.
    const int medium = reference->popMeasure()->findText(QStringLiteral("medium (118 g)"));
    if (medium < 0) fail(QStringLiteral("no medium banana in the reference"));
    reference->popMeasure()->setCurrentIndex(medium);
    reference->btnLog()->click();
    shoot(reference, out.filePath(QStringLiteral("food-reference.png")));
    reference->close();
    // Recipes: a low-protein bread, its ingredients and what a slice holds.
    reference_menu::use_path(QStringLiteral(BREVANTO_REFERENCE_FILE));
    // The recipe is stored before its window opens, so showRecipe finds it there.
    const qint64 bread = seed_recipe();
    MainMenuBar()->mnuRecipes->trigger();
    class formRecipes* recipes = openFormRecipes();
    recipes->resize(980, 660);
    recipes->showRecipe(bread);
    shoot(recipes, out.filePath(QStringLiteral("recipes.png")));
    recipes->close();

    // The Diary again, in German, as on a German desktop: words, decimal commas and dates.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // An empty result means the catalogue was not loaded; stopping here avoids saving an English
    // picture under the German name.
    if (languages::use(QStringLiteral("de"), QStringLiteral(BREVANTO_TRANSLATIONS_DIR)).isEmpty()) {
        fail(QStringLiteral("the German catalogue cannot be read"));
    }
    formDiary()->resize(760, 560);
    // Yesterday again, so the banana logged to today does not appear and the picture matches the
    // English one.
    formDiary()->showDay(QDate::currentDate().addDays(-1));
    shoot(formDiary(), out.filePath(QStringLiteral("languages-de.png")));
    formDiary()->close();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete w;
    return 0;
}
