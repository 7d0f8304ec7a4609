// Two copies of the program saving foods into one data file at the same time, with the busy
// timeout at its default: no save may fail or go missing, and a save that meets the other's
// lock must wait for it rather than fail at once.
//
//   two_copies [--saves N]        both copies save N foods each (default 300); exit 1 on a fault
//   two_copies copy <label> <N>   one copy (started by the parent)
//
// To make the wait certain rather than likely, the parent itself holds the write lock, as a
// copy in the middle of a long write would, while both copies make their first save.

#include "calculated_food.h"
#include "child_process.h"
#include "db/db_routines.h"
#include "db/sqlite.h"
#include "dialogs/save_food.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kHeldMs = 400;

FoodEntry food_for(const QString& name) {
    return calculated_food(name, QStringLiteral("Snack"), QStringLiteral("1"), QStringLiteral("2"));
}

int copy(const std::string& label, int saves) {
    std::mt19937 random(std::random_device{}());
    say("R");
    for (int i = 0; i < saves; ++i) {
        // A breath between saves, as no person saves faster. Without it each copy starts its
        // next write within a millisecond of the last, and the other copy, sleeping in the
        // busy timeout's growing steps, can miss every gap for seconds: SQLite's busy wait is
        // no queue. The breath keeps the copies contending (the saves still overlap, see the
        // longest wait printed) without turning the test into a lottery against the timeout.
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 25000));
        const QString name = QStringLiteral("%1-%2").arg(QString::fromStdString(label)).arg(i);
        const auto start = std::chrono::steady_clock::now();
        const SaveFoodResult r = save_food(food_for(name));
        const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        if (r.outcome != SaveOutcome::Stored) {
            say("fail " + name.toStdString() + " " + std::to_string(ms) + " " +
                r.message.toStdString());
        } else {
            say("ok " + name.toStdString() + " " + std::to_string(ms));
        }
    }
    return 0;
}

struct Report {
    int ok = 0;
    int failed = 0;
    long long first_ms = -1;
    std::vector<long long> later_ms;  // every save after the first
};

Report summarise(const std::vector<std::string>& lines) {
    Report report;
    for (const std::string& line : lines) {
        if (line == "R") continue;
        const bool ok = line.rfind("ok ", 0) == 0;
        ok ? ++report.ok : ++report.failed;
        if (!ok) std::fprintf(stderr, "two copies: %s\n", line.c_str());
        const size_t name_end = line.find(' ', line.find(' ') + 1);
        const long long ms = std::atoll(line.c_str() + name_end + 1);
        if (report.first_ms < 0) {
            report.first_ms = ms;
        } else {
            report.later_ms.push_back(ms);
        }
    }
    return report;
}

int parent(int saves) {
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString created = db_routines::create_db();
    if (!created.isNull()) {
        std::fprintf(stderr, "two copies: %s\n", qPrintable(created));
        return 1;
    }
    const QString file = db_routines::db_path();

    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    brevanto::Connection holder(raw);
    if (!holder.exec("BEGIN IMMEDIATE")) {
        std::fprintf(stderr, "two copies: cannot take the lock: %s\n",
                     qPrintable(holder.error_text()));
        return 1;
    }
    ChildProcess a({QStringLiteral("copy"), QStringLiteral("A"), QString::number(saves)});
    ChildProcess b({QStringLiteral("copy"), QStringLiteral("B"), QString::number(saves)});
    if (!a.wait_for("R", 20000) || !b.wait_for("R", 20000)) {
        std::fprintf(stderr, "two copies: a copy never started\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kHeldMs));
    holder.exec("COMMIT");

    a.read(-1);
    b.read(-1);
    const int status_a = a.wait();
    const int status_b = b.wait();
    const Report ra = summarise(a.lines);
    const Report rb = summarise(b.lines);

    bool good = true;
    const auto expect = [&](bool ok, const char* what) {
        if (!ok) std::fprintf(stderr, "two copies: FAILED: %s\n", what);
        good = good && ok;
    };
    expect(WIFEXITED(status_a) && WEXITSTATUS(status_a) == 0 && WIFEXITED(status_b) &&
               WEXITSTATUS(status_b) == 0,
           "both copies ran to the end");
    expect(ra.failed == 0 && rb.failed == 0, "no save failed");
    expect(ra.ok == saves && rb.ok == saves, "every save reported success");
    // The lock was held for kHeldMs after both copies were ready: the first save of each had
    // to wait for it (a little less than the whole time, as the copy may have been a moment
    // from starting its save when the parent saw it ready).
    expect(ra.first_ms >= kHeldMs / 2 && rb.first_ms >= kHeldMs / 2,
           "the first saves waited for the held lock");

    QSet<QString> stored;
    {
        brevanto::Statement names(holder, "SELECT food_nm FROM foods");
        while (names.step() == brevanto::Statement::Step::Row) stored.insert(names.column_text(0));
    }
    int missing = 0;
    for (const char* label : {"A", "B"}) {
        for (int i = 0; i < saves; ++i) {
            if (!stored.contains(QStringLiteral("%1-%2").arg(QLatin1String(label)).arg(i))) {
                ++missing;
            }
        }
    }
    expect(missing == 0, "every save is in the file");
    expect(stored.size() == 2 * qsizetype(saves), "nothing else is in the file");
    brevanto::Statement check(holder, "PRAGMA integrity_check");
    expect(check.step() == brevanto::Statement::Step::Row &&
               check.column_text(0) == QStringLiteral("ok"),
           "integrity_check says ok");

    // A save that took well over the usual time was waiting for the other copy's lock.
    std::vector<long long> later = ra.later_ms;
    later.insert(later.end(), rb.later_ms.begin(), rb.later_ms.end());
    std::sort(later.begin(), later.end());
    const long long median = later.empty() ? 0 : later[later.size() / 2];
    const long long waited = std::count_if(later.begin(), later.end(),
                                           [&](long long ms) { return ms > 2 * median + 5; });
    std::printf(
        "two copies: %d + %d saves, %d failed, %d missing; the first save of each waited %lld "
        "and %lld ms for a lock held %d ms; of the later saves (median %lld ms) %lld took over "
        "twice as long, waiting for the other copy, the longest %lld ms\n",
        ra.ok, rb.ok, ra.failed + rb.failed, missing, ra.first_ms, rb.first_ms, kHeldMs, median,
        waited, later.empty() ? 0 : later.back());
    return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "copy") return copy(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::string(argv[1]) == "--saves") return parent(std::atoi(argv[2]));
    if (argc == 1) return parent(300);
    std::fprintf(stderr, "usage: two_copies [--saves N]\n");
    return 2;
}
