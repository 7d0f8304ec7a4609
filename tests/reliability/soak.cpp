// Crash soak: a child saves foods and the daily allowance through the program's own save
// operations as fast as it can, reporting each save that returned success; the parent kills it
// with SIGKILL at a random moment, over and over. After every kill the data file must pass
// SQLite's integrity check and hold every save the child reported, with exactly its figures.
//
//   soak [--seconds N] [--seed N]   run for N seconds (default 30); exit 1 on any loss
//   soak child <round>              the child (started by the parent)
//
// A SIGKILL stops the process but not the machine: what this proves is that a save is atomic
// and durable against the program dying at any instruction. Surviving a power cut also needs
// the disk to honour fsync, which SQLite's default synchronous=FULL asks of it.

#include "calculated_food.h"
#include "child_process.h"
#include "db/db_routines.h"
#include "db/sqlite.h"
#include "dialogs/save_food.h"
#include "dialogs/save_options.h"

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

QString allowance_for(int round, int i) {
    return QStringLiteral("%1.%2").arg(round % 10000).arg(i);
}

int child(int round) {
    const QString created = db_routines::create_db();
    if (!created.isNull()) {
        say("X " + created.toStdString());
        return 2;
    }
    say("R");
    for (int i = 0;; ++i) {
        if (i % 4 == 3) {
            const QString value = allowance_for(round, i);
            say("T " + value.toStdString());  // may be stored from here on
            const SaveOptionsResult r = save_options(value);
            if (r.outcome != SaveOutcome::Stored) {
                say("X " + r.message.toStdString());
                return 3;
            }
            say("O " + value.toStdString());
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
        for (const std::string& line : lines) {
            const QString value = QString::fromStdString(line.size() > 2 ? line.substr(2) : "");
            switch (line.empty() ? ' ' : line[0]) {
                case 'F':
                    foods_.insert(value);
                    ++reported_foods;
                    break;
                case 'T':
                    tried = value;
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

    const QString& failure() const { return failure_; }
    const QString& file() const { return file_; }
    long reported_foods = 0;
    long reported_options = 0;

  private:
    bool fail(const QString& why) {
        if (failure_.isEmpty()) failure_ = why;
        return false;
    }

    QString file_;
    QSet<QString> foods_;
    QStringList allowance_{QString()};  // a null string: no options row yet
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
        totals.options += checker->reported_options;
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
                std::count_if(child.lines.begin(), child.lines.end(),
                              [](const std::string& l) { return l[0] == 'F' || l[0] == 'O'; });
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
        "soak: %ld saves reported as successful (%ld foods, %ld allowances): every one found "
        "after every later kill, integrity_check ok every time, 0 lost\n",
        totals.kills, elapsed, totals.mid_transaction, totals.early_kills, totals.files,
        totals.foods + totals.options, totals.foods, totals.options);
    if (totals.leftovers > 0) {
        std::printf("soak: %ld unfinished first-start files left beside the data file\n",
                    totals.leftovers);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "child") return child(std::atoi(argv[2]));
    int seconds = 30;
    unsigned seed = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seconds") {
            seconds = std::atoi(argv[i + 1]);
        } else if (option == "--seed") {
            seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: soak [--seconds N] [--seed N]\n");
            return 2;
        }
    }
    return parent(seconds, seed);
}
