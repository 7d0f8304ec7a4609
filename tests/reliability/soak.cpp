// Crash soak: a child saves foods, the daily allowance, diary entries, blood samples and recipe
// edits through the program's own save operations as fast as it can, reporting each save that
// returned success; the
// parent kills it with SIGKILL at a random moment, over and over. After every kill the data file
// must pass SQLite's integrity check and hold every save the child reported, with exactly its
// figures.
//
//   soak [--seconds N] [--seed N]   run for N seconds (default 30); exit 1 on any loss
//   soak child <round>              the child (started by the parent)
//
// With --restore the child restores three backups in turn, over and over, instead of saving;
// after every kill the data file and every copy kept of an earlier one must each be one whole
// backup, never a mixture or a part, and the data file the one last restored or the next.
//
//   soak --restore [--seconds N] [--seed N]
//   soak restore-child <backups folder>
//
// With --race two copies work on one data file as two running copies of the program would: one
// restores backups and logs a diary entry after each (which in the restored file takes an ID
// the earlier file's entries had), the other reads the diary's day and deletes, puts back or
// changes the entries it read. Both are killed at a random moment; then every file that was the
// data file meanwhile must hold a whole backup in which each entry missing or changed is one
// the editing copy read in that very file and tried to delete or change.
//
//   soak --race [--seconds N] [--seed N]
//   soak race-restorer <backups folder> <label>
//   soak race-editor
//
// A SIGKILL stops the process but not the machine: what this proves is that a save is atomic
// and durable against the program dying at any instruction. Surviving a power cut also needs
// the disk to honour fsync, which SQLite's default synchronous=FULL asks of it.

#include "backup/backup.h"
#include "blood/blood.h"
#include "calc/number.h"
#include "calculated_food.h"
#include "child_process.h"
#include "db/data_identity.h"
#include "db/db_routines.h"
#include "db/sqlite.h"
#include "dialogs/save_food.h"
#include "dialogs/save_options.h"
#include "diary/diary.h"
#include "recipes/recipes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

constexpr int kRoundsPerFile = 60;  // a fresh data file now and then, so start-up is killed too
const char* const kCategories[] = {"Dinner", "Lunch",  "Brunch",  "Breakfast",
                                   "Snack",  "Desert", "Beverage"};

// The food the child saves as its i-th save of a round, with the figures the calculator gives.
FoodEntry food_for(int round, int i) {
    return calculated_food(QStringLiteral("r%1-%2").arg(round).arg(i),
                           QString::fromLatin1(kCategories[i % 7]), QString::number(i % 9 + 1),
                           QString::number((i % 13) * 0.5 + 0.5));
}

// The diary entry the child logs as its i-th save of a round: spread over a few days and times.
// Every other one carries isoleucine, so a crash may come while its write adds the column.
diary::LogInput entry_for(int round, int i) {
    diary::LogInput in{QStringLiteral("2024-01-%1").arg(1 + i % 5, 2, 10, QLatin1Char('0')),
                       QStringLiteral("%1:%2")
                           .arg(i % 24, 2, 10, QLatin1Char('0'))
                           .arg(i % 60, 2, 10, QLatin1Char('0')),
                       QString::fromLatin1(kCategories[i % 7]),
                       QStringLiteral("d%1-%2").arg(round).arg(i),
                       QStringLiteral("1"),
                       {},
                       QString::number(i % 500 + 0.5),
                       {},
                       {},
                       {}};
    if (i % 10 == 6) in.isoleucine = QString::number(i % 300 + 0.25);
    return in;
}

// The blood sample the child adds as its i-th save of a round, typed in mg/dL so that what is
// stored is the conversion's result.
blood::SampleInput sample_for(int round, int i) {
    return {QStringLiteral("2024-02-%1").arg(1 + i % 7, 2, 10, QLatin1Char('0')),
            QStringLiteral("08:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
            QString::number(i % 40 * 0.125 + 0.5),
            {},
            QString::number(i % 30 * 0.25),
            {},
            QStringLiteral("b%1-%2").arg(round).arg(i),
            blood::Unit::MilligramPerDecilitre};
}

QString allowance_for(int round, int i) {
    return QStringLiteral("%1.%2").arg(round % 10000).arg(i);
}

// The recipe edits: the i-th save of a round adds an ingredient with the first leucine, a later
// one changes it to the second (whose fraction differs, so the two never meet), another sets
// what the recipe makes.
QString ingredient_name(int round, int i) { return QStringLiteral("g%1-%2").arg(round).arg(i); }
double added_leucine(int i) { return i % 700 + 0.125; }
double edited_leucine(int i) { return i % 300 + 0.375; }
QString portions_for(int round, int i) { return QStringLiteral("%1.5").arg((round + i) % 40); }

// One recipe edit of the child, as the Recipes window makes them: each on the rows it has just
// read. "n", "a", "e" and "p" say a write is under way (it may be stored from then on), "N",
// "A", "E" and "P" that it returned success.
bool recipe_step(int round, int i, int step) {
    const auto failed = [](const QString& why) {
        say("X " + why.toStdString());
        return false;
    };
    const recipes::ListRead list = recipes::list_recipes();
    if (!list.message.isNull()) return failed(list.message);
    if (list.recipes.empty()) {
        say("n");
        const recipes::Result made = recipes::new_recipe();
        if (!made) return failed(made.message);
        say("N");
        return true;
    }
    const recipes::RecipeRead read = recipes::read_recipe(list.recipes.front().id);
    if (!read.recipe) return failed("the recipe cannot be read: " + read.message);
    const recipes::Recipe& recipe = *read.recipe;
    // The last ingredient not changed yet, added by this child or an earlier one.
    const recipes::Ingredient* edited = nullptr;
    for (const recipes::Ingredient& ingredient : recipe.ingredients) {
        const int added = ingredient.name.section(QLatin1Char('-'), 1).toInt();
        if (ingredient.leucine == added_leucine(added)) edited = &ingredient;
    }
    if (step % 3 == 1 && edited) {
        const QString name = edited->name;
        const int added = name.section(QLatin1Char('-'), 1).toInt();
        const recipes::IngredientCheck check = recipes::edited_ingredient(
            *edited, recipes::Field::Leucine, number::text(edited_leucine(added)));
        if (!check.ingredient) return failed(check.message);
        say("e " + name.toStdString());
        const recipes::Result r = recipes::update_ingredient(*edited, *check.ingredient, read.file);
        if (!r) return failed(r.message);
        say("E " + name.toStdString());
        return true;
    }
    if (step % 3 == 2) {
        const QString portions = portions_for(round, i);
        say("p " + portions.toStdString());
        const recipes::Result r = recipes::set_portions(recipe, portions, read.file);
        if (!r) return failed(r.message);
        say("P " + portions.toStdString());
        return true;
    }
    const QString name = ingredient_name(round, i);
    say("a " + name.toStdString());
    const recipes::Result r =
        recipes::add_typed(recipe, {name, number::text(added_leucine(i)), {}, {}, {}}, read.file);
    if (!r) return failed(r.message);
    say("A " + name.toStdString());
    return true;
}

int child(int round) {
    const QString created = db_routines::create_db();
    if (!created.isNull()) {
        say("X " + created.toStdString());
        return 2;
    }
    say("R");
    for (int i = 0;; ++i) {
        if (i % 6 == 5) {
            // Each kind of edit comes first in some rounds, as most children are killed early.
            if (!recipe_step(round, i, round + i / 6)) return 3;
        } else if (i % 6 == 4) {
            const blood::SampleInput sample = sample_for(round, i);
            const blood::Result r = blood::add_sample(sample);
            if (!r) {
                say("X " + r.message.toStdString());
                return 3;
            }
            say("B " + sample.note.toStdString());
        } else if (i % 6 == 3) {
            const QString value = allowance_for(round, i);
            say("T " + value.toStdString());  // may be stored from here on
            const SaveOptionsResult r = save_options(value);
            if (r.outcome != SaveOutcome::Stored) {
                say("X " + r.message.toStdString());
                return 3;
            }
            say("O " + value.toStdString());
        } else if (i % 6 == 1) {
            const diary::LogInput entry = entry_for(round, i);
            const diary::Result r = diary::log_entry(entry);
            if (!r) {
                say("X " + r.message.toStdString());
                return 3;
            }
            say("D " + entry.food.toStdString());
        } else {
            const FoodEntry entry = food_for(round, i);
            const SaveFoodResult r = save_food(entry);
            if (r.outcome != SaveOutcome::Stored) {
                say("X " + r.message.toStdString());
                return 3;
            }
            say("F " + entry.name.toStdString());
        }
    }
}

struct Totals {
    long kills = 0;
    long early_kills = 0;      // before the child had reported it was ready
    long mid_transaction = 0;  // the kill left a journal to roll back
    long foods = 0;            // saves reported, and found after every later kill
    long entries = 0;          // diary entries logged, likewise
    long samples = 0;          // blood samples added, likewise
    long recipe_edits = 0;     // recipe edits saved, likewise
    long options = 0;
    long files = 0;
    long leftovers = 0;  // unfinished first-start files left beside the data file
};

class Checker {
  public:
    explicit Checker(QString file) : file_(std::move(file)) {}

    // Takes in what the child reported this round.
    void reported(const std::vector<std::string>& lines) {
        std::optional<QString> tried;
        std::optional<QString> portions_tried;
        for (const std::string& line : lines) {
            const QString value = QString::fromStdString(line.size() > 2 ? line.substr(2) : "");
            switch (line.empty() ? ' ' : line[0]) {
                case 'F':
                    foods_.insert(value);
                    ++reported_foods;
                    break;
                case 'D':
                    entries_.insert(value);
                    ++reported_entries;
                    break;
                case 'B':
                    samples_.insert(value);
                    ++reported_samples;
                    break;
                case 'T':
                    tried = value;
                    break;
                case 'n':
                    recipe_tried_ = true;
                    break;
                case 'N':
                    recipe_made_ = true;
                    ++reported_recipe_edits;
                    break;
                case 'a':
                    ingredients_tried_.insert(value);
                    break;
                case 'A':
                    ingredients_.insert(value);
                    ++reported_recipe_edits;
                    break;
                case 'e':
                    edits_tried_.insert(value);
                    break;
                case 'E':
                    edits_.insert(value);
                    ++reported_recipe_edits;
                    break;
                case 'p':
                    portions_tried = value;
                    break;
                case 'P':
                    portions_ = {value};
                    portions_tried.reset();
                    ++reported_recipe_edits;
                    break;
                case 'O':
                    allowance_ = {value};
                    tried.reset();
                    ++reported_options;
                    break;
                case 'X':
                    fail("a save failed without any fault: " + value);
                    break;
                default:
                    break;
            }
        }
        // A save killed after its commit but before its report may be in the file as well.
        if (tried) allowance_ << *tried;
        if (portions_tried) portions_ << *portions_tried;
    }

    bool check() {
        if (!failure_.isEmpty()) return false;
        if (!QFileInfo::exists(file_)) {
            if (!foods_.isEmpty()) fail("the data file is gone");
            return failure_.isEmpty();
        }
        sqlite3* raw = nullptr;
        // Read-write, so a journal left by the kill is rolled back as the program would.
        const int rc = sqlite3_open_v2(QFile::encodeName(file_).constData(), &raw,
                                       SQLITE_OPEN_READWRITE, nullptr);
        brevanto::Connection conn(raw);
        if (rc != SQLITE_OK) return fail("cannot open: " + conn.error_text());

        {
            brevanto::Statement check(conn, "PRAGMA integrity_check");
            QStringList result;
            while (check.step() == brevanto::Statement::Step::Row) result << check.column_text(0);
            if (result != QStringList{"ok"}) return fail("integrity_check: " + result.join("; "));
        }

        QSet<QString> stored;
        {
            brevanto::Statement foods(conn,
                                      "SELECT food_nm, food_ctg, food_srv, food_leu, food_pro, "
                                      "leuc_exc, entry_dt FROM foods");
            if (!foods.prepared()) {
                // Killed while the first start was still building the file: nothing can be lost
                // yet, as nothing was reported.
                if (foods_.isEmpty()) return true;
                return fail("foods: " + conn.error_text());
            }
            brevanto::Statement::Step step;
            while ((step = foods.step()) == brevanto::Statement::Step::Row) {
                const QString name = foods.column_text(0);
                const QStringList parts = name.mid(1).split(QLatin1Char('-'));
                if (!name.startsWith(QLatin1Char('r')) || parts.size() != 2) {
                    return fail("a food nobody saved: " + name);
                }
                const FoodEntry e = food_for(parts[0].toInt(), parts[1].toInt());
                const QStringList want{e.name,    e.category,  e.servings, e.leucine,
                                       e.protein, e.exchanges, e.today};
                QStringList got;
                for (int c = 0; c < 7; ++c) got << foods.column_text(c);
                if (got != want) return fail("food stored wrongly: " + got.join('|'));
                if (stored.contains(name)) return fail("food stored twice: " + name);
                stored.insert(name);
            }
            if (step == brevanto::Statement::Step::Error) {
                return fail("reading foods: " + conn.error_text());
            }
        }
        for (const QString& name : std::as_const(foods_)) {
            if (!stored.contains(name)) return fail("a reported save is missing: " + name);
        }

        if (!checkDiary(conn)) return false;
        if (!checkBlood(conn)) return false;
        if (!checkRecipes(conn)) return false;

        brevanto::Statement options(conn, "SELECT ID, rec_daily_leuc FROM options");
        QStringList rows;
        while (options.step() == brevanto::Statement::Step::Row) {
            rows << options.column_text(0) + '|' + options.column_text(1);
        }
        const QString now = rows.isEmpty() ? QString() : rows.first().mid(2);
        if (rows.size() > 1 || (!rows.isEmpty() && !rows.first().startsWith("1|"))) {
            return fail("options rows: " + rows.join("; "));
        }
        if (!allowance_.contains(now)) {
            return fail("allowance " + (now.isNull() ? QStringLiteral("(none)") : now) +
                        ", expected one of " + allowance_.join(", "));
        }
        // From here on only what is stored now, or a later save, may be found.
        allowance_ = {now};
        return true;
    }

    // Every entry stored is one the child logged, with its figures; every one reported is there.
    bool checkDiary(brevanto::Connection& conn) {
        // Without the isoleucine column, no entry that carries it can have been stored.
        bool isoleucine = false;
        {
            brevanto::Statement column(conn,
                                       "SELECT 1 FROM pragma_table_info('diary_entries') WHERE "
                                       "name = 'isoleucine'");
            isoleucine = column.step() == brevanto::Statement::Step::Row;
        }
        brevanto::Statement rows(conn, isoleucine
                                           ? "SELECT food_nm, day, time, meal, leucine, exchanges, "
                                             "isoleucine FROM diary_entries"
                                           : "SELECT food_nm, day, time, meal, leucine, exchanges, "
                                             "NULL FROM diary_entries");
        if (!rows.prepared()) {
            if (entries_.isEmpty()) return true;  // no entry logged yet, so no tables yet
            return fail("diary: " + conn.error_text());
        }
        QSet<QString> stored;
        brevanto::Statement::Step step;
        while ((step = rows.step()) == brevanto::Statement::Step::Row) {
            const QString name = rows.column_text(0);
            const QStringList parts = name.mid(1).split(QLatin1Char('-'));
            if (!name.startsWith(QLatin1Char('d')) || parts.size() != 2) {
                return fail("an entry nobody logged: " + name);
            }
            const diary::LogInput e = entry_for(parts[0].toInt(), parts[1].toInt());
            const double leucine = e.leucine.toDouble();
            if (rows.column_text(1) != e.day || rows.column_text(2) != e.time ||
                rows.column_text(3) != e.meal || rows.column_double(4) != leucine ||
                rows.column_double(5) != leucine / 30.0 ||
                rows.column_is_null(6) != e.isoleucine.isEmpty() ||
                (!e.isoleucine.isEmpty() && rows.column_double(6) != e.isoleucine.toDouble())) {
                return fail("entry stored wrongly: " + name);
            }
            if (stored.contains(name)) return fail("entry stored twice: " + name);
            stored.insert(name);
        }
        if (step == brevanto::Statement::Step::Error) {
            return fail("reading the diary: " + conn.error_text());
        }
        for (const QString& name : std::as_const(entries_)) {
            if (!stored.contains(name)) return fail("a logged entry is missing: " + name);
        }
        return true;
    }

    // Every sample stored is one the child added, with its levels converted exactly as the
    // program converts them; every one reported is there.
    bool checkBlood(brevanto::Connection& conn) {
        brevanto::Statement rows(
            conn, "SELECT note, day, time, leucine, isoleucine, valine FROM blood_samples");
        if (!rows.prepared()) {
            if (samples_.isEmpty()) return true;  // no sample added yet, so no tables yet
            return fail("blood samples: " + conn.error_text());
        }
        QSet<QString> stored;
        brevanto::Statement::Step step;
        while ((step = rows.step()) == brevanto::Statement::Step::Row) {
            const QString note = rows.column_text(0);
            const QStringList parts = note.mid(1).split(QLatin1Char('-'));
            if (!note.startsWith(QLatin1Char('b')) || parts.size() != 2) {
                return fail("a sample nobody added: " + note);
            }
            const blood::SampleCheck want =
                blood::make_sample(sample_for(parts[0].toInt(), parts[1].toInt()));
            if (!want.sample || rows.column_text(1) != want.sample->day ||
                rows.column_text(2) != want.sample->time ||
                rows.column_double(3) != want.sample->leucine || !rows.column_is_null(4) ||
                rows.column_double(5) != want.sample->valine.value_or(-1.0)) {
                return fail("sample stored wrongly: " + note);
            }
            if (stored.contains(note)) return fail("sample stored twice: " + note);
            stored.insert(note);
        }
        if (step == brevanto::Statement::Step::Error) {
            return fail("reading the blood samples: " + conn.error_text());
        }
        for (const QString& note : std::as_const(samples_)) {
            if (!stored.contains(note)) return fail("an added sample is missing: " + note);
        }
        return true;
    }

    // At most the one recipe, made once; every ingredient stored is one the child added, with
    // the leucine it added or, once it tried to change it, the changed one; every reported add,
    // change and "Makes" is there.
    bool checkRecipes(brevanto::Connection& conn) {
        QStringList recipes;
        {
            brevanto::Statement rows(conn, "SELECT ID, portions FROM recipes");
            if (!rows.prepared()) {
                // No recipe made yet, so no tables yet.
                if (!recipe_made_ && ingredients_.isEmpty()) return true;
                return fail("recipes: " + conn.error_text());
            }
            while (rows.step() == brevanto::Statement::Step::Row)
                recipes << rows.column_text(0) + '|' + number::text(rows.column_double(1));
        }
        if (recipes.size() > 1 || (recipes.size() == 1 && !recipe_tried_))
            return fail("recipes nobody made: " + recipes.join("; "));
        if (recipe_made_ && recipes.size() != 1) return fail("the recipe made is missing");
        if (!recipes.isEmpty()) {
            const QString portions = recipes.first().section(QLatin1Char('|'), 1);
            if (!portions_.contains(portions)) {
                return fail("makes " + portions + ", expected one of " + portions_.join(", "));
            }
            portions_ = {portions};
        }
        brevanto::Statement rows(conn, "SELECT name, leucine FROM recipe_ingredients");
        if (!rows.prepared()) return fail("ingredients: " + conn.error_text());
        QSet<QString> stored;
        brevanto::Statement::Step step;
        while ((step = rows.step()) == brevanto::Statement::Step::Row) {
            const QString name = rows.column_text(0);
            if (!ingredients_tried_.contains(name))
                return fail("an ingredient nobody added: " + name);
            const int i = name.section(QLatin1Char('-'), 1).toInt();
            const double leucine = rows.column_double(1);
            const bool added = leucine == added_leucine(i);
            const bool changed = leucine == edited_leucine(i);
            if (edits_.contains(name) ? !changed
                                      : !(added || (changed && edits_tried_.contains(name)))) {
                return fail("ingredient stored wrongly: " + name + " " + number::text(leucine));
            }
            if (stored.contains(name)) return fail("ingredient stored twice: " + name);
            stored.insert(name);
        }
        if (step == brevanto::Statement::Step::Error) {
            return fail("reading the ingredients: " + conn.error_text());
        }
        for (const QString& name : std::as_const(ingredients_)) {
            if (!stored.contains(name)) return fail("an added ingredient is missing: " + name);
        }
        return true;
    }

    const QString& failure() const { return failure_; }
    const QString& file() const { return file_; }
    long reported_entries = 0;
    long reported_samples = 0;
    long reported_foods = 0;
    long reported_options = 0;
    long reported_recipe_edits = 0;

  private:
    bool fail(const QString& why) {
        if (failure_.isEmpty()) failure_ = why;
        return false;
    }

    QString file_;
    QSet<QString> foods_;
    QSet<QString> entries_;
    QSet<QString> samples_;
    QStringList allowance_{QString()};  // a null string: no options row yet
    bool recipe_tried_ = false;
    bool recipe_made_ = false;
    QSet<QString> ingredients_tried_;
    QSet<QString> ingredients_;
    QSet<QString> edits_tried_;
    QSet<QString> edits_;
    QStringList portions_{QStringLiteral("1")};  // a new recipe makes 1
    QString failure_;
};

int parent(int seconds, unsigned seed) {
    std::printf("soak: %d s, seed %u\n", seconds, seed);
    std::mt19937 random(seed);
    QTemporaryDir base;
    if (!base.isValid()) return 2;
    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);

    std::optional<Checker> checker;
    QString home;
    // What one data file saw, added up when the soak moves on to the next.
    const auto tally = [&] {
        if (!checker) return;
        totals.foods += checker->reported_foods;
        totals.entries += checker->reported_entries;
        totals.samples += checker->reported_samples;
        totals.options += checker->reported_options;
        totals.recipe_edits += checker->reported_recipe_edits;
        totals.leftovers += QDir(QFileInfo(checker->file()).path())
                                .entryList({QStringLiteral("data.sqlite.new-*")}, QDir::Files)
                                .size();
    };
    const auto failed = [&](const char* what, long round) {
        std::fprintf(stderr, "soak: %s after kill %ld (round %ld)\n  data folder kept: %s\n", what,
                     totals.kills, round, qPrintable(home));
        base.setAutoRemove(false);
        return 1;
    };

    double saving_s = 0;  // time children spent saving, and the saves they reported
    long saves_seen = 0;
    long round = 0;
    for (; std::chrono::steady_clock::now() < deadline; ++round) {
        if (round % kRoundsPerFile == 0) {
            tally();
            if (!home.isEmpty()) QDir(home).removeRecursively();
            home = base.filePath(QStringLiteral("home%1").arg(round));
            qputenv("XDG_DATA_HOME", QFile::encodeName(home));
            checker.emplace(db_routines::db_path());
            ++totals.files;
        }

        ChildProcess child({QStringLiteral("child"), QString::number(round)});
        // Most kills land in the save loop; one round in eight kills at any moment from the
        // start, which may be in the middle of creating the data file.
        if (random() % 8 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
            child.read(0);
            if (std::find(child.lines.begin(), child.lines.end(), "R") == child.lines.end()) {
                ++totals.early_kills;
            }
        } else if (!child.wait_for("R", 20000)) {
            return failed("the child never became ready", round);
        } else {
            // Up to some ten saves' time, however fast the disk syncs.
            const double save_us = saves_seen > 0 ? 1e6 * saving_s / saves_seen : 10000.0;
            const auto ready = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::microseconds(
                random() % std::max<long long>(1, (long long)(10 * save_us))));
            child.read(0);
            saving_s +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - ready).count();
            saves_seen +=
                std::count_if(child.lines.begin(), child.lines.end(), [](const std::string& l) {
                    return l[0] == 'F' || l[0] == 'O' || l[0] == 'D' || l[0] == 'B' ||
                           l[0] == 'N' || l[0] == 'A' || l[0] == 'E' || l[0] == 'P';
                });
        }
        child.kill_now();
        child.read(-1);
        const int status = child.wait();
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            for (const std::string& line : child.lines)
                std::fprintf(stderr, "  %s\n", line.c_str());
            return failed("the child ended by itself", round);
        }
        ++totals.kills;
        if (QFileInfo(checker->file() + QStringLiteral("-journal")).size() > 0) {
            ++totals.mid_transaction;
        }

        checker->reported(child.lines);
        if (!checker->check()) {
            std::fprintf(stderr, "soak: %s\n", qPrintable(checker->failure()));
            return failed("LOSS", round);
        }
    }
    tally();

    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "soak: %ld kills in %.0f s (%ld inside a write, leaving a journal to roll back; %ld "
        "before the child was ready), %ld data files\n"
        "soak: %ld saves reported as successful (%ld foods, %ld diary entries, %ld blood samples, "
        "%ld allowances, %ld recipe edits): every one found after every later kill, "
        "integrity_check ok every time, 0 lost\n",
        totals.kills, elapsed, totals.mid_transaction, totals.early_kills, totals.files,
        totals.foods + totals.entries + totals.samples + totals.options + totals.recipe_edits,
        totals.foods, totals.entries, totals.samples, totals.options, totals.recipe_edits);
    if (totals.leftovers > 0) {
        std::printf("soak: %ld unfinished first-start files left beside the data file\n",
                    totals.leftovers);
    }
    return 0;
}

// ---- Restore -----------------------------------------------------------------------------

const char* const kBackups[] = {"A", "B", "C"};

QString backup_file(const QString& folder, int which) {
    return QDir(folder).filePath(QString::fromLatin1(kBackups[which]) + ".sqlite");
}

// Backup `which` holds its letter as the allowance and a number of foods of its own.
QStringList backup_foods(int which) {
    QStringList foods;
    for (int i = 0; i < 20 + 15 * which; ++i) {
        foods << QStringLiteral("%1-%2").arg(QLatin1String(kBackups[which])).arg(i);
    }
    return foods;
}

int restore_child(const QString& folder) {
    say("R");
    for (long i = 0;; ++i) {
        const int which = int(i % 3);
        // Copies of the earlier files would fill the disk; the check sees them between kills.
        const QDir data(QFileInfo(db_routines::db_path()).path());
        for (const QString& kept :
             data.entryList({QStringLiteral("brevanto-before-restore-*")}, QDir::Files)) {
            QFile::remove(data.filePath(kept));
        }
        say("T " + std::string(kBackups[which]));
        const backup::RestoreOutcome outcome = backup::restore(backup_file(folder, which));
        if (!outcome.ok) {
            say("X " + outcome.message.toStdString());
            return 3;
        }
        say("D " + std::string(kBackups[which]));
    }
}

QStringList rows(brevanto::Connection& conn, const char* sql) {
    brevanto::Statement stmt(conn, sql);
    QStringList found;
    while (stmt.step() == brevanto::Statement::Step::Row) found << stmt.column_text(0);
    if (!stmt.prepared()) found << "(" + conn.error_text() + ")";
    return found;
}

// Which backup `file` is, whole: its index, or -1 with the reason in `why`.
int whole_backup(const QString& file, QString& why) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    brevanto::Connection conn(raw);
    if (rc != SQLITE_OK) {
        why = "cannot open: " + conn.error_text();
        return -1;
    }
    const QStringList check = rows(conn, "PRAGMA integrity_check");
    if (check != QStringList{"ok"}) {
        why = "integrity_check: " + check.join("; ");
        return -1;
    }
    const QStringList allowance = rows(conn, "SELECT rec_daily_leuc FROM options");
    for (int which = 0; which < 3; ++which) {
        if (allowance != QStringList{QString::fromLatin1(kBackups[which])}) continue;
        if (rows(conn, "SELECT food_nm FROM foods ORDER BY ID") != backup_foods(which)) {
            why = "the foods of backup " + QString::fromLatin1(kBackups[which]) + " are not whole";
            return -1;
        }
        return which;
    }
    why = "allowance " + allowance.join(",") + " is no backup's";
    return -1;
}

int restore_parent(int seconds, unsigned seed) {
    std::printf("soak --restore: %d s, seed %u\n", seconds, seed);
    std::mt19937 random(seed);
    QTemporaryDir base;
    if (!base.isValid()) return 2;
    const QString folder = base.filePath(QStringLiteral("backups"));
    QDir().mkpath(folder);
    for (int which = 0; which < 3; ++which) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(base.filePath(QString("make%1").arg(which))));
        db_routines::create_db();
        QString message;
        auto conn = db_routines::open_db(message);
        if (!conn) return 2;
        conn->write("INSERT INTO options VALUES (1, ?)", {QString::fromLatin1(kBackups[which])});
        for (const QString& food : backup_foods(which)) {
            conn->write("INSERT INTO foods (food_nm) VALUES (?)", {food});
        }
        // Backups of different sizes, so a mixture of two could not pass for either; the
        // padding goes into a column of the program's own (a table of its own would be refused).
        conn->write("UPDATE foods SET food_ctg = hex(randomblob(?))", {qint64(1 + which * 1600)});
        if (!backup::back_up(backup_file(folder, which))) return 2;
    }
    const QString home = base.filePath(QStringLiteral("home"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    const QString data = db_routines::db_path();
    if (!backup::restore(backup_file(folder, 2))) return 2;

    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    long kills = 0, restores = 0, kept_checked = 0, leftovers = 0;
    int last = 2;                 // the backup the data file holds for sure
    std::vector<long> mid(2, 0);  // kills that found the old file, and the new one
    const auto failed = [&](const QString& what) {
        std::fprintf(stderr, "soak --restore: %s after kill %ld\n  folder kept: %s\n",
                     qPrintable(what), kills, qPrintable(base.path()));
        base.setAutoRemove(false);
        return 1;
    };
    while (std::chrono::steady_clock::now() < deadline) {
        ChildProcess child({QStringLiteral("restore-child"), folder});
        if (!child.wait_for("R", 20000)) return failed("the child never became ready");
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        child.kill_now();
        child.read(-1);
        const int status = child.wait();
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            for (const std::string& line : child.lines)
                std::fprintf(stderr, "  %s\n", line.c_str());
            return failed("the child ended by itself");
        }
        ++kills;
        // The file holds the backup last restored, or the one being restored when it died.
        int tried = -1;
        for (const std::string& line : child.lines) {
            if (line.size() < 3) continue;
            const int which = line[2] - 'A';
            if (line[0] == 'D') {
                last = which;
                tried = -1;
                ++restores;
            } else if (line[0] == 'T') {
                tried = which;
            }
        }
        QString why;
        const int found = whole_backup(data, why);
        if (found < 0) return failed("the data file: " + why);
        if (found != last && found != tried) {
            return failed(
                QString("the data file holds backup %1; expected %2 or %3")
                    .arg(kBackups[found], kBackups[last], tried < 0 ? "-" : kBackups[tried]));
        }
        if (tried >= 0) ++mid[found == tried ? 1 : 0];
        last = found;
        const QDir dir(QFileInfo(data).path());
        for (const QString& kept :
             dir.entryList({QStringLiteral("brevanto-before-restore-*")}, QDir::Files)) {
            if (kept.endsWith(QLatin1String("-journal")))
                return failed("a journal was kept: " + kept);
            if (whole_backup(dir.filePath(kept), why) < 0) return failed(kept + ": " + why);
            ++kept_checked;
        }
        if (QFileInfo::exists(data + QStringLiteral("-journal"))) {
            return failed("a journal is left beside the data file");
        }
        for (const QString& temp :
             dir.entryList({QStringLiteral("data.sqlite.new-*")}, QDir::Files)) {
            QFile::remove(dir.filePath(temp));
            ++leftovers;
        }
    }
    std::printf(
        "soak --restore: %ld kills, %ld restores completed; %ld kills inside a restore found the "
        "earlier file whole and %ld the restored one whole; %ld kept copies whole; 0 mixtures\n",
        kills, restores, mid[0], mid[1], kept_checked);
    if (leftovers > 0) {
        std::printf("soak --restore: %ld unfinished temporary copies left beside the data file\n",
                    leftovers);
    }
    return 0;
}

// ---- A restore racing another copy's deletes and edits -------------------------------------

// The diary day both copies work on, and how many entries each backup holds there: backup i's
// entry n (from 1) is stored under ID n, so every ID of one backup is another food in the next.
const QString kRaceDay = QStringLiteral("2024-03-01");
constexpr int kRaceEntries[] = {20, 30, 25};

QString race_name(int which, int n) {
    return QStringLiteral("%1-%2").arg(QLatin1String(kBackups[which])).arg(n);
}
double race_leucine(int which, int n) { return 100.0 * (which + 1) + n; }
constexpr double kLoggedLeucine = 7.0;  // what the restoring copy logs after each restore

QString race_backup(const QString& folder, int which) {
    return QDir(folder).filePath(QStringLiteral("race-%1.sqlite").arg(kBackups[which]));
}

std::string identity_text(const data_identity::Identity& id) {
    return std::to_string(id.device) + ":" + std::to_string(id.inode);
}

diary::LogInput race_entry(const QString& food, double leucine) {
    return {kRaceDay,
            QStringLiteral("12:00"),
            QStringLiteral("Lunch"),
            food,
            QStringLiteral("1"),
            {},
            number::text(leucine),
            {},
            {},
            {}};
}

// The copy that restores: a backup, then at once an entry of its own, which in the restored
// file takes an ID that an entry of the earlier file may have had.
int race_restorer(const QString& folder, const std::string& label) {
    std::mt19937 random(std::random_device{}());
    say("R");
    for (long i = 0;; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        const int which = int(random() % 3);
        say("T " + std::string(kBackups[which]));
        const backup::RestoreOutcome outcome = backup::restore(race_backup(folder, which));
        if (!outcome.ok) {
            say("X " + outcome.message.toStdString());
            return 3;
        }
        const std::string id = identity_text(data_identity::current());
        say("D " + std::string(kBackups[which]) + " " + id);
        const std::string name = "G" + label + "-" + std::to_string(i);
        say("t " + id + " " + name);
        const diary::Result logged =
            diary::log_entry(race_entry(QString::fromStdString(name), kLoggedLeucine));
        if (!logged) {
            say("X " + logged.message.toStdString());
            return 3;
        }
        say("L " + id + " " + name);
    }
}

// The copy that edits, as a person at a Diary would: it reads the day, takes a moment, then
// deletes an entry it read (sometimes undoing that) or changes it (its name gains a '*', its
// leucine 1 mg). Each act is announced before it is tried, with the file it was read from.
int race_editor() {
    std::mt19937 random(std::random_device{}());
    say("R");
    const auto outcome = [&](const diary::Result& r, const std::string& done,
                             const std::string& what) {
        switch (r.outcome) {
            case diary::Outcome::Done:
                say(done + " " + what);
                return true;
            case diary::Outcome::Replaced:
                say("NR " + what);
                return false;
            case diary::Outcome::Changed:
                say("NC " + what);
                return false;
            default:
                say("X " + done + " " + what + ": " + r.message.toStdString());
                std::exit(3);
        }
    };
    for (;;) {
        const diary::DayRead read = diary::read_day(kRaceDay, kRaceDay);
        if (!read.message.isNull()) {
            say("X reading: " + read.message.toStdString());
            return 3;
        }
        if (read.entries.empty() || !read.file.known) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const diary::Entry e = read.entries[random() % read.entries.size()];
        const std::string what = identity_text(read.file) + " " + e.food.toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        say("T " + what);
        if (random() % 2 == 0) {
            if (outcome(diary::remove_entry(e, read.file), "D", what) && random() % 3 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
                outcome(diary::restore_entry(e, read.file), "U", what);
            }
        } else {
            diary::Entry after = e;
            after.food += QLatin1Char('*');
            after.leucine += 1.0;
            outcome(diary::update_entry(e, after, read.file), "E", what);
        }
    }
}

// What the parent knows of each file that has been the data file, by its identity.
struct RaceFile {
    QSet<QString> logged;   // the restoring copy's entries, logged for sure
    QSet<QString> maybe;    // its entries that may have been logged when it was killed
    QSet<QString> touched;  // entries the editing copy read here and tried to act on
};

// Checks one file that has been the data file: it holds a whole backup, and every entry that is
// missing or changed is one the editing copy read in this very file and tried to delete or
// change. Gives the reason for the first fault, or a null string.
QString check_race_file(const QString& path, const RaceFile& seen) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    brevanto::Connection conn(raw);
    if (rc != SQLITE_OK) return "cannot open: " + conn.error_text();
    if (rows(conn, "PRAGMA integrity_check") != QStringList{"ok"}) return "integrity_check fails";
    const QStringList allowance = rows(conn, "SELECT rec_daily_leuc FROM options");
    int which = -1;
    for (int k = 0; k < 3; ++k) {
        if (allowance == QStringList{QString::fromLatin1(kBackups[k])}) which = k;
    }
    if (which < 0) return "allowance " + allowance.join(",") + " is no backup's";

    // Every entry the file began with or was given, by name: its ID (0: any) and leucine.
    QHash<QString, std::pair<qint64, double>> original;
    for (int n = 1; n <= kRaceEntries[which]; ++n) {
        original.insert(race_name(which, n), {n, race_leucine(which, n)});
    }
    for (const QString& name : seen.logged) original.insert(name, {0, kLoggedLeucine});
    for (const QString& name : seen.maybe) original.insert(name, {0, kLoggedLeucine});
    const auto touched = [&](const QString& root, int edits) {
        for (int j = 0; j < edits; ++j) {
            if (seen.touched.contains(root + QString(j, QLatin1Char('*')))) return true;
        }
        return false;
    };

    QSet<QString> present;
    brevanto::Statement stmt(conn, "SELECT ID, food_nm, leucine FROM diary_entries WHERE day = ?");
    stmt.bind_all({kRaceDay});
    while (stmt.step() == brevanto::Statement::Step::Row) {
        const qint64 id = stmt.column_text(0).toLongLong();
        const QString name = stmt.column_text(1);
        QString root = name;
        while (root.endsWith(QLatin1Char('*'))) root.chop(1);
        const int stars = int(name.size() - root.size());
        const auto it = original.constFind(root);
        if (it == original.constEnd()) return "an entry this file never held: " + name;
        if ((it->first != 0 && it->first != id) || stmt.column_double(2) != it->second + stars) {
            return "an entry stored wrongly: " + name;
        }
        // Each '*' is one change the editing copy tried here, on the entry as it then was.
        for (int j = 0; j < stars; ++j) {
            if (!seen.touched.contains(root + QString(j, QLatin1Char('*')))) {
                return "an entry changed that the editing copy had not read in this file: " + name;
            }
        }
        if (present.contains(root)) return "an entry stored twice: " + root;
        present.insert(root);
    }
    for (auto it = original.constBegin(); it != original.constEnd(); ++it) {
        if (present.contains(it.key()) || seen.maybe.contains(it.key())) continue;
        if (!touched(it.key(), 64)) {
            return "an entry deleted that the editing copy had not read in this file: " + it.key();
        }
    }
    return {};
}

int race_parent(int seconds, unsigned seed) {
    std::printf("soak --race: %d s, seed %u\n", seconds, seed);
    std::mt19937 random(seed);
    QTemporaryDir base;
    if (!base.isValid()) return 2;
    const QString folder = base.filePath(QStringLiteral("backups"));
    QDir().mkpath(folder);
    for (int which = 0; which < 3; ++which) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(base.filePath(QString("make%1").arg(which))));
        db_routines::create_db();
        {
            QString message;
            auto conn = db_routines::open_db(message);
            if (!conn) return 2;
            conn->write("INSERT INTO options VALUES (1, ?)",
                        {QString::fromLatin1(kBackups[which])});
        }
        for (int n = 1; n <= kRaceEntries[which]; ++n) {
            if (!diary::log_entry(race_entry(race_name(which, n), race_leucine(which, n))))
                return 2;
        }
        if (!backup::back_up(race_backup(folder, which))) return 2;
    }
    const QString home = base.filePath(QStringLiteral("home"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    const QString data = db_routines::db_path();
    if (!backup::restore(race_backup(folder, 0))) return 2;
    const QDir dir(QFileInfo(data).path());
    // Earlier data files are kept out of the way, not removed: a removed file's inode could be
    // given to a later one, which would then pass for it.
    const QString kept_folder = dir.filePath(QStringLiteral("kept"));
    QDir().mkpath(kept_folder);

    QHash<QString, RaceFile> files;
    long rounds = 0, restores = 0, deleted = 0, changed = 0, put_back = 0, refused_replaced = 0,
         refused_changed = 0, checked = 0;
    const auto failed = [&](const QString& what) {
        std::fprintf(stderr, "soak --race: %s after round %ld\n  folder kept: %s\n",
                     qPrintable(what), rounds, qPrintable(base.path()));
        base.setAutoRemove(false);
        return 1;
    };
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        ChildProcess editor({QStringLiteral("race-editor")});
        ChildProcess restorer({QStringLiteral("race-restorer"), folder, QString::number(rounds)});
        if (!editor.wait_for("R", 20000) || !restorer.wait_for("R", 20000)) {
            return failed("a child never became ready");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 300));
        // Either may die first, at any moment of its work.
        ChildProcess* order[] = {&editor, &restorer};
        if (random() % 2) std::swap(order[0], order[1]);
        for (ChildProcess* child : order) {
            child->kill_now();
            child->read(-1);
            child->wait();
        }
        ++rounds;

        for (const std::string& line : restorer.lines) {
            const auto parts = QString::fromStdString(line).split(QLatin1Char(' '));
            if (parts[0] == "X") return failed("the restoring copy: " + parts.mid(1).join(' '));
            if (parts[0] == "D") ++restores;
            if (parts[0] == "t") files[parts[1]].maybe.insert(parts[2]);
            if (parts[0] == "L") {
                RaceFile& file = files[parts[1]];
                file.maybe.remove(parts[2]);
                file.logged.insert(parts[2]);
            }
        }
        for (const std::string& line : editor.lines) {
            const auto parts = QString::fromStdString(line).split(QLatin1Char(' '));
            if (parts[0] == "X") return failed("the editing copy: " + parts.mid(1).join(' '));
            if (parts.size() < 3) continue;
            if (parts[0] == "T") files[parts[1]].touched.insert(parts[2]);
            deleted += parts[0] == "D";
            changed += parts[0] == "E";
            put_back += parts[0] == "U";
            refused_replaced += parts[0] == "NR";
            refused_changed += parts[0] == "NC";
        }

        // Every file that was the data file in this round: the data file, and the earlier ones
        // the restores kept beside it.
        QStringList paths{data};
        for (const QString& kept :
             dir.entryList({QStringLiteral("data.sqlite.before-restore-*")}, QDir::Files)) {
            paths << dir.filePath(kept);
        }
        for (const QString& path : paths) {
            const QString id = QString::fromStdString(identity_text(data_identity::of(path)));
            const QString why = check_race_file(path, files.value(id));
            if (!why.isNull()) return failed(QFileInfo(path).fileName() + ": " + why);
            ++checked;
            if (path != data) {
                QFile::rename(path, QDir(kept_folder)
                                        .filePath(QFileInfo(path).fileName() + QStringLiteral("-") +
                                                  QString::number(checked)));
            }
        }
        for (const QString& temp :
             dir.entryList({QStringLiteral("data.sqlite.new-*")}, QDir::Files)) {
            QFile::remove(dir.filePath(temp));
        }
    }
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "soak --race: %ld rounds in %.0f s, %ld restores, each followed by an entry logged; the "
        "editing copy deleted %ld entries (putting %ld back), changed %ld; refused %ld writes "
        "to a file replaced since it was read and %ld to an entry changed or gone; %ld files "
        "checked: no entry deleted or changed that the editing copy had not read in that file\n",
        rounds, elapsed, restores, deleted, put_back, changed, refused_replaced, refused_changed,
        checked);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "child") return child(std::atoi(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "restore-child") {
        return restore_child(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && std::string(argv[1]) == "race-restorer") {
        return race_restorer(QString::fromLocal8Bit(argv[2]), argv[3]);
    }
    if (argc == 2 && std::string(argv[1]) == "race-editor") return race_editor();
    int seconds = 30;
    unsigned seed = std::random_device{}();
    bool restore = false;
    bool race = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--restore") {
            restore = true;
            --i;
        } else if (option == "--race") {
            race = true;
            --i;
        } else if (i + 1 >= argc) {
            std::fprintf(stderr, "usage: soak [--restore | --race] [--seconds N] [--seed N]\n");
            return 2;
        } else if (option == "--seconds") {
            seconds = std::atoi(argv[i + 1]);
        } else if (option == "--seed") {
            seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: soak [--restore | --race] [--seconds N] [--seed N]\n");
            return 2;
        }
    }
    if (race) return race_parent(seconds, seed);
    return restore ? restore_parent(seconds, seed) : parent(seconds, seed);
}
