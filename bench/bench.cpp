// Measures the meals page with a hundred thousand foods against floors taken in the same run.
// Run without arguments it makes the data file, then runs each measurement in a fresh child
// process of its own (itself, with a mode argument) and prints one line per figure.

#include "app/ui/App.h"
#include "blood/blood.h"
#include "db/db_routines.h"
#include "diary/diary.h"
#include "diary/diary_model.h"
#include "diary/ui/formDiary.h"
#include "history/ui/formHistory.h"
#include "meals/ui/food_view.h"
#include "recipes/recipes.h"
#include "recipes/ui/formRecipes.h"
#include "recipes/ui/ingredient_model.h"
#include "reference/food_reference.h"
#include "reference/ui/formReference.h"
#include "reference/ui/found_model.h"
#include "ui/Toolbar1.h"
#include "ui/mainWin.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValueAxis>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFoods = 100000;
// Ten years of diary, 30 entries a day, up to today.
constexpr int kDiaryDays = 3650;
constexpr int kEntriesPerDay = 30;
constexpr int kRepeats = 9;
// A large recipe: a dish of many ingredients, some from the reference, some saved foods, some
// typed.
constexpr int kRecipeIngredients = 40;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Nanoseconds on the system-wide monotonic clock, comparable between processes.
qint64 monotonic_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Peak resident memory of this process in kB.
long peak_rss_kb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Resident memory of this process now, in kB.
long rss_kb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// --- the data file --------------------------------------------------------------------------

// Two recipes through the program's own writes: a small one and one of kRecipeIngredients, a
// third each from the reference (in household measures), the food list (in servings) and typed
// figures.
int make_recipes() {
    const auto failed = [](const recipes::Result& result) {
        if (result) return false;
        std::fprintf(stderr, "recipe: %s\n", qPrintable(result.message));
        return true;
    };
    qint64 small = 0, large = 0;
    if (failed(recipes::new_recipe(&small)) || failed(recipes::new_recipe(&large))) return 1;
    const auto add = [&](qint64 id, int i) {
        const recipes::RecipeRead read = recipes::read_recipe(id);
        if (!read.recipe) return recipes::Result{recipes::Outcome::Failed, read.message};
        if (i % 3 == 0) {
            food_reference::Food food;
            food.number = 9000 + i;
            food.name = QStringLiteral("Reference food %1, raw").arg(i);
            food.protein_g = 1.09;
            food.leucine_mg = 68;
            food.isoleucine_mg = 28;
            food.valine_mg = 47;
            const food_reference::Measure cup{1.0, QStringLiteral("cup"), 150.0};
            return recipes::add_reference(
                *read.recipe, {food, QStringLiteral("1.5"), cup, QStringLiteral("cup (150 g)")},
                read.file);
        }
        if (i % 3 == 1) return recipes::add_saved_food(*read.recipe, 1 + i, "2", read.file);
        return recipes::add_typed(
            *read.recipe, {QStringLiteral("Typed ingredient %1").arg(i), "12.5", "0.2", {}, {}},
            read.file);
    };
    for (int i = 0; i < 3; ++i) {
        if (failed(add(small, i))) return 1;
    }
    for (int i = 0; i < kRecipeIngredients; ++i) {
        if (failed(add(large, i))) return 1;
    }
    return 0;
}

int make_data() {
    const QString message = db_routines::create_db();
    if (!message.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(db_routines::db_path()).constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO foods (entry_dt, food_nm, food_ctg, food_srv, food_leu, "
                       "food_pro, leuc_exc) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    const char* const kinds[] = {"Low-protein bread",  "Rice milk",     "Apple sauce",
                                 "Carrots, cooked",    "Strawberries",  "Potato chips",
                                 "Tomato soup",        "Pasta, cooked", "Banana",
                                 "Green beans, canned"};
    const char* const categories[] = {"Breakfast", "Lunch", "Dinner", "Snack"};
    QRandomGenerator random(20240501);
    for (int i = 0; i < kFoods; ++i) {
        const double protein = random.bounded(1000) / 100.0;
        const double servings = 0.5 + random.bounded(6) / 2.0;
        const double leucine = protein * servings * 60.0;
        const std::string fields[] = {
            "2024-05-" + std::to_string(1 + i % 28),
            std::string(kinds[random.bounded(10)]) + " " + std::to_string(i),
            categories[random.bounded(4)],
            QByteArray::number(servings).toStdString(),
            QByteArray::number(leucine).toStdString(),
            QByteArray::number(protein).toStdString(),
            QByteArray::number(leucine / 30.0).toStdString(),
        };
        for (int f = 0; f < 7; ++f) {
            sqlite3_bind_text(insert, f + 1, fields[f].c_str(), int(fields[f].size()),
                              SQLITE_TRANSIENT);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            std::fprintf(stderr, "insert: %s\n", sqlite3_errmsg(db));
            return 1;
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);

    // The diary's tables as its first entry makes them, then ten years of entries.
    for (const schema::Object& object : diary::kDiarySchema.objects) {
        sqlite3_exec(db, object.create, nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO diary_entries (day, time, meal, food_nm, servings, protein, "
                       "leucine, exchanges) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    sqlite3_stmt* day_row = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO diary_days (day, rec_daily_leuc) VALUES (?, '1500')", -1,
                       &day_row, nullptr);
    const QDate today = QDate::currentDate();
    for (int d = 0; d < kDiaryDays; ++d) {
        const QByteArray day = today.addDays(-d).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(day_row, 1, day.constData(), int(day.size()), SQLITE_TRANSIENT);
        sqlite3_step(day_row);
        sqlite3_reset(day_row);
        for (int e = 0; e < kEntriesPerDay; ++e) {
            const QByteArray time = QByteArray::number(6 + e / 2).rightJustified(2, '0') + ':' +
                                    QByteArray::number(e % 2 * 30).rightJustified(2, '0');
            const std::string name =
                std::string(kinds[random.bounded(10)]) + " " + std::to_string(random.bounded(500));
            const double protein = random.bounded(300) / 100.0;
            sqlite3_bind_text(insert, 1, day.constData(), int(day.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, time.constData(), int(time.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, categories[e % 4], -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, 1.0);
            sqlite3_bind_double(insert, 6, protein);
            sqlite3_bind_double(insert, 7, protein * 60.0);
            sqlite3_bind_double(insert, 8, protein * 2.0);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                std::fprintf(stderr, "diary insert: %s\n", sqlite3_errmsg(db));
                return 1;
            }
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(day_row);

    // Ten years of blood samples, one a week, and a target range.
    for (const schema::Object& object : blood::kBloodSchema.objects) {
        sqlite3_exec(db, object.create, nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(blood::kBloodVersion)).c_str(),
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO blood_settings VALUES (1, 'umol/L', 100, 300)", nullptr, nullptr,
                 nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO blood_samples (day, time, leucine, note) VALUES (?, '08:30', "
                       "?, '')",
                       -1, &insert, nullptr);
    for (int d = 0; d < kDiaryDays; d += 7) {
        const QByteArray day = today.addDays(-d).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(insert, 1, day.constData(), int(day.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 2, 50.0 + random.bounded(400));
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return make_recipes();
}

// The floor: "SELECT * FROM foods" read into memory with the SQLite C API, as tightly as it
// goes: every cell's bytes appended to one buffer, with the offset where each cell ends. Both are
// reserved from the file's size, which bounds what they can hold, so nothing is ever copied to
// grow them; reserved pages cost no memory until they are written.
struct FloorRows {
    std::string bytes;
    std::vector<quint32> ends;
};

FloorRows read_floor() {
    FloorRows rows;
    const QString path = db_routines::db_path();
    const auto file_size = size_t(QFileInfo(path).size());
    rows.bytes.reserve(file_size);
    rows.ends.reserve(file_size / 2);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM foods", -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            rows.bytes.append(text ? text : "", size_t(sqlite3_column_bytes(stmt, c)));
            rows.ends.push_back(quint32(rows.bytes.size()));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

int floor_time() {
    const auto start = Clock::now();
    const FloorRows rows = read_floor();
    std::printf("floor_ms %.3f\ncells %zu\n", ms_since(start), rows.ends.size());
    return 0;
}

// --- the program's meals page ---------------------------------------------------------------

// Runs the event loop until `widget` has been painted once more.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    // Objects let go of with deleteLater() go as well, as a running event loop deletes them:
    // the bench waits outside any loop, where they would pile up and slow every later round.
    void wait() {
        painted_ = false;
        while (!painted_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

  private:
    QWidget* widget_;
    bool painted_ = false;
};

// One fresh process, as the user meets it: the first switch to the meals page, then the
// first order by "Leu." (which parses that column), then ticks.
int list_times(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    class mainWin* w = mainWin();
    QTableView* list = w->lstData();
    PaintWatch painted(list->viewport());
    QCoreApplication::processEvents();

    auto start = Clock::now();
    w->mainToolbar()->viewMeals->trigger();
    painted.wait();
    const double show = ms_since(start);
    if (list->model()->rowCount() != kFoods) {
        std::fprintf(stderr, "listed %d rows\n", list->model()->rowCount());
        return 1;
    }

    start = Clock::now();
    list->horizontalHeader()->setSortIndicator(4, Qt::AscendingOrder);  // a click on "Leu."
    painted.wait();
    const double order = ms_since(start);

    std::vector<double> tick;
    QAbstractItemModel* model = list->model();
    for (int t = 0; t < 21; ++t) {
        start = Clock::now();
        model->setData(model->index(t, 0), Qt::Checked, Qt::CheckStateRole);
        painted.wait();
        tick.push_back(ms_since(start));
    }
    std::printf("show_ms %.3f\norder_ms %.3f\ntick_ms %.4f\n", show, order, median(tick));
    delete w;
    return 0;
}

void show_bare_window(QMainWindow& window);

// --- memory ---------------------------------------------------------------------------------

int floor_memory(int argc, char** argv) {
    // The same application object, with no window: what the list itself costs is the difference.
    App app(argc, argv);
    const auto cells = read_floor();
    std::printf("floor_kb %ld\ncells %zu\n", peak_rss_kb(), cells.ends.size());
    return 0;
}

// The floor again, in a process that also shows a bare window: what the list costs beyond the
// rows themselves and beyond having a window at all.
int floor_window_memory(int argc, char** argv) {
    App app(argc, argv);
    QMainWindow window;
    show_bare_window(window);
    PaintWatch painted(&window);
    painted.wait();
    const auto cells = read_floor();
    std::printf("floor_kb %ld\ncells %zu\n", peak_rss_kb(), cells.ends.size());
    return 0;
}

int list_memory(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    class mainWin* w = mainWin();
    PaintWatch painted(w->lstData()->viewport());
    w->mainToolbar()->viewMeals->trigger();
    painted.wait();
    std::printf("list_kb %ld\nrows %d\n", peak_rss_kb(), w->lstData()->model()->rowCount());
    delete w;
    return 0;
}

// --- start-up -------------------------------------------------------------------------------

// Prints the monotonic time once the first window has been painted, then quits. Watches every
// widget from before the first window exists, so no early paint is missed.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QCoreApplication* app) : QObject(app) { app->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            // Queued, so it runs once the paint is done.
            QTimer::singleShot(0, [] {
                std::printf("painted_ns %lld\n", static_cast<long long>(monotonic_ns()));
                std::fflush(stdout);
                QCoreApplication::exit(0);  // quit() would ask the windows to close
            });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

int start_program(int argc, char** argv) {
    // What main() does.
    App app(argc, argv);
    new FirstPaint(&app);
    app.start();
    class mainWin* w = mainWin();
    const int rc = app.exec();
    delete w;
    return rc;
}

// A bare Qt window with a menu bar and a toolbar, shown.
void show_bare_window(QMainWindow& window) {
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Quit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("About"));
    QToolBar* bar = window.addToolBar(QStringLiteral("Views"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addAction(QStringLiteral("Calculator"));
    bar->addAction(QStringLiteral("Meals"));
    window.setCentralWidget(new QWidget);
    window.resize(800, 454);
    window.show();
}

int start_bare(int argc, char** argv) {
    QApplication app(argc, argv);
    new FirstPaint(&app);
    QMainWindow window;
    show_bare_window(window);
    return app.exec();
}

// --- the diary ------------------------------------------------------------------------------

// The floor of a day: one SELECT of the day's rows on a connection of its own (every operation
// of the program opens its own), into a plain item model shown in a bare QTableView.
void floor_fill(QStandardItemModel& model, const QByteArray& day) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(db_routines::db_path()).constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, diary::kDayQuery, -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, day.constData(), int(day.size()), SQLITE_TRANSIENT);
    model.removeRows(0, model.rowCount());
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QList<QStandardItem*> row;
        for (int c = 2; c < 9; ++c) {
            row << new QStandardItem(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
        }
        model.appendRow(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Steps back one day at a time, in the Diary and in the floor in turn, each until painted; then
// opens the Diary and the floor's bare window in turn, each until painted.
int diary_times(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    class mainWin* w = mainWin();
    QCoreApplication::processEvents();

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    auto* view = new QTableView(&bare);
    QStandardItemModel model;
    view->setModel(&model);
    layout->addWidget(view);
    bare.resize(760, 560);
    PaintWatch floor_painted(view->viewport());

    class formDiary* d = formDiary();
    PaintWatch painted(d->lstEntries()->viewport());
    painted.wait();
    bare.show();
    floor_painted.wait();

    std::vector<double> step, floor_step;
    QDate day = QDate::currentDate();
    for (int i = 0; i < 31; ++i) {
        auto start = Clock::now();
        d->btnPrevDay()->click();
        painted.wait();
        if (i > 0) step.push_back(ms_since(start));
        day = day.addDays(-1);
        start = Clock::now();
        floor_fill(model, day.toString(Qt::ISODate).toLatin1());
        floor_painted.wait();
        if (i > 0) floor_step.push_back(ms_since(start));
        if (d->model()->rowCount() != kEntriesPerDay || model.rowCount() != kEntriesPerDay) {
            std::fprintf(stderr, "a day shows %d rows\n", d->model()->rowCount());
            return 1;
        }
    }
    d->close();
    bare.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::vector<double> open, floor_open;
    for (int i = 0; i < 10; ++i) {
        auto start = Clock::now();
        class formDiary* opened = formDiary();
        PaintWatch shown(opened->lstEntries()->viewport());
        shown.wait();
        if (i > 0) open.push_back(ms_since(start));
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        start = Clock::now();
        {
            QWidget window;
            auto* box = new QVBoxLayout(&window);
            auto* table = new QTableView(&window);
            QStandardItemModel rows;
            floor_fill(rows, QDate::currentDate().toString(Qt::ISODate).toLatin1());
            table->setModel(&rows);
            box->addWidget(table);
            window.resize(760, 560);
            PaintWatch shown_floor(table->viewport());
            window.show();
            shown_floor.wait();
            if (i > 0) floor_open.push_back(ms_since(start));
        }
    }
    std::printf("step_ms %.4f\nfloor_step_ms %.4f\nopen_ms %.3f\nfloor_open_ms %.3f\n",
                median(step), median(floor_step), median(open), median(floor_open));
    delete w;
    return 0;
}

// Logging one entry through the program, and the floor: one INSERT in a transaction of its own
// on a connection of its own, on the same file; in turn, medians.
int diary_log(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray path = QFile::encodeName(db_routines::db_path());
    const QString today = diary::day_text(QDate::currentDate());
    std::vector<double> log, floor;
    for (int i = 0; i < 41; ++i) {
        auto start = Clock::now();
        const diary::Result result =
            diary::log_entry({today, "12:00", "Lunch", "Bench apple", "1", "", "20", "", "", {}});
        if (!result) {
            std::fprintf(stderr, "log: %s\n", qPrintable(result.message));
            return 1;
        }
        if (i > 0) log.push_back(ms_since(start));

        start = Clock::now();
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO diary_entries (day, time, meal, food_nm, servings, "
                           "protein, leucine, exchanges) VALUES (?, '12:00', 'Lunch', 'Bench "
                           "pear', 1, NULL, 20, 0.6666666666666666)",
                           -1, &stmt, nullptr);
        const QByteArray day = today.toLatin1();
        sqlite3_bind_text(stmt, 1, day.constData(), int(day.size()), SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (i > 0) floor.push_back(ms_since(start));
    }
    std::printf("log_ms %.4f\nfloor_log_ms %.4f\n", median(log), median(floor));
    return 0;
}

// --- history --------------------------------------------------------------------------------

// Handles whatever a change left queued: a chart lays itself out and paints again after its
// first paint, and labels repaint once their layout settles. A showing counts as painted when
// nothing of it is left, so neither side is billed for the other's leftovers either.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The floor of a range: its one grouped query (GROUP BY day over the day index) on a connection
// of its own, each day's leucine as a bar and its allowance as a line in a bare chart whose
// series and axes are made once and refilled, as History's are.
class FloorChart {
  public:
    FloorChart() : chart_(new QChart) {
        chart_->setAnimationOptions(QChart::NoAnimation);
        set_ = new QBarSet(QStringLiteral("Leucine"));
        bars_ = new QBarSeries;
        bars_->append(set_);
        line_ = new QLineSeries;
        chart_->addSeries(bars_);
        chart_->addSeries(line_);
        chart_->addAxis(x_, Qt::AlignBottom);
        chart_->addAxis(y_, Qt::AlignLeft);
        for (QAbstractSeries* series :
             {static_cast<QAbstractSeries*>(bars_), static_cast<QAbstractSeries*>(line_)}) {
            series->attachAxis(x_);
            series->attachAxis(y_);
        }
    }
    QChart* chart() const { return chart_; }
    qsizetype bars() const { return set_->count(); }

    void show(const QByteArray& first, const QByteArray& last, int days) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(db_routines::db_path()).constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT e.day, total(e.leucine), d.rec_daily_leuc FROM diary_entries e "
                           "LEFT JOIN diary_days d ON d.day = e.day WHERE e.day BETWEEN ? AND ? "
                           "GROUP BY e.day ORDER BY e.day",
                           -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, first.constData(), int(first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, last.constData(), int(last.size()), SQLITE_TRANSIENT);
        QList<qreal> leucine;
        QList<QPointF> allowance;
        qreal top = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const qreal eaten = sqlite3_column_double(stmt, 1);
            const qreal allowed = sqlite3_column_double(stmt, 2);
            allowance << QPointF(qreal(leucine.size()), allowed);
            leucine << eaten;
            top = std::max({top, eaten, allowed});
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        set_->remove(0, set_->count());
        set_->append(leucine);
        line_->replace(allowance);
        x_->setRange(-0.5, days - 0.5);
        y_->setRange(0, top * 1.1);
    }

  private:
    QChart* chart_;
    QBarSet* set_ = nullptr;
    QBarSeries* bars_ = nullptr;
    QLineSeries* line_ = nullptr;
    QValueAxis* x_ = new QValueAxis;
    QValueAxis* y_ = new QValueAxis;
};

// History over 365 days and over 14, each until painted and settled, in turn with the floor of
// the same range in a bare QChartView of the same size.
int history_times(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    class mainWin* w = mainWin();
    QCoreApplication::processEvents();

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    FloorChart floor_chart;
    auto* view = new QChartView(floor_chart.chart(), &bare);
    layout->addWidget(view);
    bare.resize(820, 560);
    PaintWatch floor_painted(view->viewport());

    class formHistory* h = formHistory();
    PaintWatch painted(h->chartView()->viewport());
    painted.wait();
    bare.show();
    floor_painted.wait();
    settle();

    // Each range ends on today and on the day before in turn, so every showing has other days
    // to draw, as moving through the diary does; History draws nothing new for the same range.
    for (int days : {365, 14}) {
        std::vector<double> shown, floor;
        for (int i = 0; i < 12; ++i) {
            const QDate last = QDate::currentDate().addDays(-(i % 2));
            const QDate first = history::first_of(last, days);
            auto start = Clock::now();
            h->showRange(first, last);
            h->chartView()->viewport()->update();  // merged with History's own; never waits forever
            painted.wait();
            settle();
            if (i > 0) shown.push_back(ms_since(start));
            start = Clock::now();
            floor_chart.show(first.toString(Qt::ISODate).toLatin1(),
                             last.toString(Qt::ISODate).toLatin1(), days);
            view->viewport()->update();
            floor_painted.wait();
            settle();
            if (i > 0) floor.push_back(ms_since(start));
        }
        if (h->days().size() != size_t(days) || h->sampleSeries().empty() ||
            floor_chart.bars() != days) {
            std::fprintf(stderr, "History shows %zu days, the floor %lld\n", h->days().size(),
                         static_cast<long long>(floor_chart.bars()));
            return 1;
        }
        std::printf("history%d_ms %.3f\nfloor%d_ms %.3f\n", days, median(shown), days,
                    median(floor));
    }
    h->close();
    delete w;
    return 0;
}

// --- the food reference ---------------------------------------------------------------------

// The reference built beside the program.
QString reference_path() { return QStringLiteral(BREVANTO_REFERENCE_FILE); }

// A one-letter search (the widest) and a two-word one, each typed as two keystrokes in turn so
// that every step is a change.
const QStringList kOneLetter = {QStringLiteral("b"), QStringLiteral("s")};
const QStringList kTwoWords = {QStringLiteral("chicken roasted"), QStringLiteral("bananas raw")};

// The floor of a keystroke: the search's own index query on a read-only connection of its own,
// its rows into a plain item model shown in a bare QTableView.
class FloorSearch {
  public:
    FloorSearch() {
        sqlite3_open_v2(QFile::encodeName(reference_path()).constData(), &db_, SQLITE_OPEN_READONLY,
                        nullptr);
    }
    ~FloorSearch() { sqlite3_close(db_); }
    FloorSearch(const FloorSearch&) = delete;
    FloorSearch& operator=(const FloorSearch&) = delete;

    // The number of rows listed.
    int fill(QStandardItemModel& model, const QString& typed) {
        const food_reference::Query query =
            food_reference::make_query(typed, std::numeric_limits<int>::max());
        const QByteArray sql = food_reference::Reference::search_sql(int(query.needed.size()));
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &stmt, nullptr);
        // The search's parameters, as its header lists them.
        const QString last = QString::fromUcs4(U"\U0010FFFF", 1);
        std::vector<QByteArray> texts{query.first.toUtf8(), (query.first + 's').toUtf8(),
                                      (query.first + "es").toUtf8(), (query.first + last).toUtf8()};
        for (const QString& word : query.needed) {
            texts.push_back(word.toUtf8());
            texts.push_back((word + last).toUtf8());
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            const int index = i < 4 ? int(i) + 1 : int(i) + 2;  // ?5 is the limit
            sqlite3_bind_text(stmt, index, texts[i].constData(), int(texts[i].size()),
                              SQLITE_STATIC);
        }
        sqlite3_bind_int(stmt, 5, formReference::kShown);
        model.removeRows(0, model.rowCount());
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QList<QStandardItem*> row;
            for (int c = 1; c < 4; ++c) {
                row << new QStandardItem(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            }
            model.appendRow(row);
        }
        sqlite3_finalize(stmt);
        return model.rowCount();
    }

  private:
    sqlite3* db_ = nullptr;
};

// Keystrokes in the Food Reference and in the floor in turn, each until painted; then opening
// the window and the floor's bare window in turn, each until painted.
int reference_times(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    class mainWin* w = mainWin();
    QCoreApplication::processEvents();

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    layout->addWidget(new QLineEdit(&bare));
    auto* view = new QTableView(&bare);
    QStandardItemModel model;
    view->setModel(&model);
    layout->addWidget(view, 1);
    bare.resize(760, 640);
    PaintWatch floor_painted(view->viewport());
    FloorSearch floor_search;

    auto* r = new class formReference(reference_path());
    PaintWatch painted(r->lstFoods()->viewport());
    r->show();
    painted.wait();
    bare.show();
    floor_painted.wait();
    if (!r->readable()) {
        std::fprintf(stderr, "%s\n", qPrintable(r->lblProblem()->text()));
        return 1;
    }

    for (const QStringList* texts : {&kOneLetter, &kTwoWords}) {
        std::vector<double> typed, floor;
        for (int i = 0; i < 31; ++i) {
            const QString& text = texts->at(i % 2);
            auto start = Clock::now();
            r->txtSearch()->setText(text);
            painted.wait();
            settle();
            if (i > 0) typed.push_back(ms_since(start));
            start = Clock::now();
            const int rows = floor_search.fill(model, text);
            floor_painted.wait();
            settle();
            if (i > 0) floor.push_back(ms_since(start));
            if (rows != r->model()->rowCount() || rows == 0) {
                std::fprintf(stderr, "\"%s\" lists %d rows, the floor %d\n", qPrintable(text),
                             r->model()->rowCount(), rows);
                return 1;
            }
        }
        const char* key = texts == &kOneLetter ? "letter" : "words";
        std::printf("%s_ms %.4f\nfloor_%s_ms %.4f\n", key, median(typed), key, median(floor));
    }
    r->close();
    bare.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The first opening is kept apart: it warms what any first window does, and it is the one
    // that counts the reference's rows (later ones find the same file already counted).
    std::vector<double> open, floor_open;
    double first_open = 0, floor_first_open = 0;
    for (int i = 0; i < 10; ++i) {
        auto start = Clock::now();
        {
            auto* opened = new class formReference(reference_path());
            PaintWatch shown(opened->lstFoods()->viewport());
            opened->show();
            shown.wait();
            const double ms = ms_since(start);
            if (i > 0) {
                open.push_back(ms);
            } else {
                first_open = ms;
            }
            opened->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        start = Clock::now();
        {
            // The bare window opens the reference as well, and closes it with itself.
            FloorSearch reference;
            QWidget window;
            auto* box = new QVBoxLayout(&window);
            box->addWidget(new QLineEdit(&window));
            auto* table = new QTableView(&window);
            QStandardItemModel rows;
            table->setModel(&rows);
            box->addWidget(table, 1);
            window.resize(760, 640);
            PaintWatch shown_floor(table->viewport());
            window.show();
            shown_floor.wait();
            const double ms = ms_since(start);
            if (i > 0) {
                floor_open.push_back(ms);
            } else {
                floor_first_open = ms;
            }
        }
    }
    std::printf("open_ms %.3f\nfloor_open_ms %.3f\nfirst_open_ms %.3f\nfloor_first_open_ms %.3f\n",
                median(open), median(floor_open), first_open, floor_first_open);
    delete w;
    return 0;
}

// What the open window adds to the program's memory: the main window shown, then the Food
// Reference opened and its widest search listed.
int reference_memory(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    class mainWin* w = mainWin();
    PaintWatch main_painted(w);
    main_painted.wait();
    settle();
    const long before = rss_kb();
    auto* r = new class formReference(reference_path());
    PaintWatch painted(r->lstFoods()->viewport());
    r->show();
    r->txtSearch()->setText(kOneLetter.first());
    painted.wait();
    settle();
    std::printf("added_kb %ld\nfile_bytes %lld\n", rss_kb() - before,
                static_cast<long long>(QFileInfo(reference_path()).size()));
    r->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete w;
    return 0;
}

// --- recipes ------------------------------------------------------------------------------

// The floor of a recipe: one SELECT of its ingredients' rows on a connection of its own, into a
// plain item model shown in a bare QTableView: name, amount and measure, and the four figures.
void floor_recipe(QStandardItemModel& model, qint64 recipe) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(db_routines::db_path()).constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT name, amount, measure, leucine, protein, isoleucine, valine FROM "
                       "recipe_ingredients WHERE recipe_id = ? ORDER BY position, ID",
                       -1, &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, recipe);
    model.removeRows(0, model.rowCount());
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QList<QStandardItem*> row;
        for (int c = 0; c < 7; ++c) {
            if (c == 2) continue;
            QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
            if (c == 1) {
                text +=
                    QLatin1Char(' ') +
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
            }
            row << new QStandardItem(text);
        }
        model.appendRow(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Opens the large recipe (after the small one) and changes one of its amounts, each until the
// ingredients are painted, in turn with the floor reading the large recipe's rows into a bare
// QTableView until painted.
int recipe_times(int argc, char** argv) {
    App app(argc, argv);
    app.start();
    class mainWin* w = mainWin();
    QCoreApplication::processEvents();
    const recipes::ListRead list = recipes::list_recipes();
    if (list.recipes.size() != 2) {
        std::fprintf(stderr, "recipes: %d\n", int(list.recipes.size()));
        return 1;
    }
    // Both are named "New recipe…": the first made is the small one.
    const qint64 small = std::min(list.recipes[0].id, list.recipes[1].id);
    const qint64 large = std::max(list.recipes[0].id, list.recipes[1].id);

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    auto* view = new QTableView(&bare);
    QStandardItemModel model;
    view->setModel(&model);
    layout->addWidget(view);
    bare.resize(960, 700);
    PaintWatch floor_painted(view->viewport());
    bare.show();
    floor_painted.wait();

    class formRecipes* r = formRecipes();
    PaintWatch painted(r->lstIngredients()->viewport());
    r->showRecipe(small);
    painted.wait();

    std::vector<double> open, floor_open, edit, floor_edit;
    for (int i = 0; i < 21; ++i) {
        r->showRecipe(small);
        painted.wait();
        auto start = Clock::now();
        r->showRecipe(large);
        painted.wait();
        if (i > 0) open.push_back(ms_since(start));
        if (r->model()->rowCount() != kRecipeIngredients) {
            std::fprintf(stderr, "the recipe shows %d rows\n", r->model()->rowCount());
            return 1;
        }
        start = Clock::now();
        floor_recipe(model, large);
        floor_painted.wait();
        if (i > 0) floor_open.push_back(ms_since(start));

        // A reference ingredient's amount, 2 and 3 in turn.
        start = Clock::now();
        r->editIngredient(3, recipes::Field::Amount, i % 2 ? QStringLiteral("3") : "2");
        painted.wait();
        if (i > 0) edit.push_back(ms_since(start));
        start = Clock::now();
        floor_recipe(model, large);
        floor_painted.wait();
        if (i > 0) floor_edit.push_back(ms_since(start));
    }
    r->close();
    bare.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("open_ms %.4f\nfloor_open_ms %.4f\nedit_ms %.4f\nfloor_edit_ms %.4f\n",
                median(open), median(floor_open), median(edit), median(floor_edit));
    delete w;
    return 0;
}

// --- the orchestrator -----------------------------------------------------------------------

struct Child {
    QString out;
    bool ok = false;
    double value(const char* key) const {
        for (const QString& line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String(key) + QLatin1Char(' '))) {
                return line.section(QLatin1Char(' '), 1).toDouble();
            }
        }
        return -1;
    }
};

Child run_child(const QString& mode) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {mode});
    Child child;
    child.ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    child.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!child.ok) std::fprintf(stderr, "bench: %s failed\n", qPrintable(mode));
    return child;
}

// The median of one figure over kRepeats fresh processes.
double median_of(const QString& mode, const char* key) {
    std::vector<double> values;
    for (int i = 0; i < kRepeats; ++i) {
        const Child child = run_child(mode);
        if (!child.ok) return -1;
        values.push_back(child.value(key));
    }
    return median(values);
}

// Time from asking for the process to its first painted window.
double start_once(const QString& mode) {
    const qint64 start = monotonic_ns();
    const Child child = run_child(mode);
    if (!child.ok) return -1;
    return (child.value("painted_ns") - double(start)) / 1e6;
}

// The program's and the bare window's starts in pairs, one right after the other and each
// first in turn, so a change of machine load falls on both halves of a pair alike. Gives the
// median times and the median, lowest and highest ratio of the pairs.
struct StartFigures {
    double program = -1, bare = -1, ratio = -1, lowest = -1, highest = -1;
    int pairs = 0;
};

StartFigures start_pairs() {
    constexpr int kPairs = 2 * kRepeats + 1;
    std::vector<double> program, bare, ratios;
    for (int i = 0; i < kPairs; ++i) {
        double p = -1, b = -1;
        if (i % 2 == 0) {
            p = start_once(QStringLiteral("start-program"));
            b = start_once(QStringLiteral("start-bare"));
        } else {
            b = start_once(QStringLiteral("start-bare"));
            p = start_once(QStringLiteral("start-program"));
        }
        if (p < 0 || b < 0) return {};
        program.push_back(p);
        bare.push_back(b);
        ratios.push_back(p / b);
    }
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    return {median(program), median(bare), median(ratios), *lowest, *highest, kPairs};
}

int orchestrate(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    if (!run_child(QStringLiteral("make-data")).ok) return 1;

    // Each figure from fresh processes, the floor's and the program's taken in turn, so both
    // meet the same machine: same cold memory, same disk cache, same neighbours.
    std::vector<double> floor_runs, show_runs, order_runs, tick_runs;
    for (int i = 0; i < kRepeats; ++i) {
        const Child floor = run_child(QStringLiteral("floor-time"));
        const Child list = run_child(QStringLiteral("list-times"));
        if (!floor.ok || !list.ok) return 1;
        floor_runs.push_back(floor.value("floor_ms"));
        show_runs.push_back(list.value("show_ms"));
        order_runs.push_back(list.value("order_ms"));
        tick_runs.push_back(list.value("tick_ms"));
    }
    const double floor_kb = median_of(QStringLiteral("floor-memory"), "floor_kb");
    const double list_kb = median_of(QStringLiteral("list-memory"), "list_kb");
    const double floor_window_kb = median_of(QStringLiteral("floor-window-memory"), "floor_kb");
    const StartFigures starts = start_pairs();
    if (floor_kb < 0 || list_kb < 0 || floor_window_kb < 0 || starts.pairs == 0) return 1;
    std::vector<double> step_runs, floor_step_runs, open_runs, floor_open_runs, log_runs,
        floor_log_runs;
    for (int i = 0; i < kRepeats; ++i) {
        const Child times = run_child(QStringLiteral("diary-times"));
        const Child log = run_child(QStringLiteral("diary-log"));
        if (!times.ok || !log.ok) return 1;
        step_runs.push_back(times.value("step_ms"));
        floor_step_runs.push_back(times.value("floor_step_ms"));
        open_runs.push_back(times.value("open_ms"));
        floor_open_runs.push_back(times.value("floor_open_ms"));
        log_runs.push_back(log.value("log_ms"));
        floor_log_runs.push_back(log.value("floor_log_ms"));
    }
    std::vector<double> year_runs, floor_year_runs, fortnight_runs, floor_fortnight_runs;
    for (int i = 0; i < kRepeats; ++i) {
        const Child times = run_child(QStringLiteral("history-times"));
        if (!times.ok) return 1;
        year_runs.push_back(times.value("history365_ms"));
        floor_year_runs.push_back(times.value("floor365_ms"));
        fortnight_runs.push_back(times.value("history14_ms"));
        floor_fortnight_runs.push_back(times.value("floor14_ms"));
    }
    std::vector<double> letter_runs, floor_letter_runs, words_runs, floor_words_runs, ref_open_runs,
        floor_ref_open_runs, ref_first_runs, floor_ref_first_runs;
    for (int i = 0; i < kRepeats; ++i) {
        const Child times = run_child(QStringLiteral("reference-times"));
        if (!times.ok) return 1;
        letter_runs.push_back(times.value("letter_ms"));
        floor_letter_runs.push_back(times.value("floor_letter_ms"));
        words_runs.push_back(times.value("words_ms"));
        floor_words_runs.push_back(times.value("floor_words_ms"));
        ref_open_runs.push_back(times.value("open_ms"));
        floor_ref_open_runs.push_back(times.value("floor_open_ms"));
        ref_first_runs.push_back(times.value("first_open_ms"));
        floor_ref_first_runs.push_back(times.value("floor_first_open_ms"));
    }
    const Child ref_memory = run_child(QStringLiteral("reference-memory"));
    if (!ref_memory.ok) return 1;
    const double added_kb = median_of(QStringLiteral("reference-memory"), "added_kb");
    std::vector<double> recipe_open_runs, floor_recipe_open_runs, recipe_edit_runs,
        floor_recipe_edit_runs;
    for (int i = 0; i < kRepeats; ++i) {
        const Child times = run_child(QStringLiteral("recipe-times"));
        if (!times.ok) return 1;
        recipe_open_runs.push_back(times.value("open_ms"));
        floor_recipe_open_runs.push_back(times.value("floor_open_ms"));
        recipe_edit_runs.push_back(times.value("edit_ms"));
        floor_recipe_edit_runs.push_back(times.value("floor_edit_ms"));
    }
    const double show_ms = median(show_runs), order_ms = median(order_runs),
                 tick_ms = median(tick_runs);

    const double floor_ms = median(floor_runs);
    std::printf("%d foods, medians of %d fresh processes each, platform %s\n", kFoods, kRepeats,
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf(
        "(a) meals page shown and painted: %.1f ms vs reading the foods into memory %.1f ms = "
        "%.2fx (target <= 1.3x)\n",
        show_ms, floor_ms, show_ms / floor_ms);
    std::printf(
        "(b) ordered by Leu. and painted: %.1f ms vs the same floor %.1f ms = %.2fx "
        "(target <= 0.25x)\n",
        order_ms, floor_ms, order_ms / floor_ms);
    std::printf(
        "(c) one tick with the labels updated and painted: %.3f ms = %.4fx the floor "
        "(target < 1 ms)\n",
        tick_ms, tick_ms / floor_ms);
    std::printf(
        "(d) peak memory with the list shown: %.1f MB vs a process that only reads the "
        "foods %.1f MB = %.2fx (target <= 1.2x)\n",
        list_kb / 1024, floor_kb / 1024, list_kb / floor_kb);
    std::printf(
        "(d) the same against a process that shows a bare window with menu bar and toolbar and "
        "reads the foods: %.1f MB vs %.1f MB = %.2fx\n",
        list_kb / 1024, floor_window_kb / 1024, list_kb / floor_window_kb);
    std::printf(
        "(e) start-up to the first painted window: %.1f ms vs a bare window with menu bar "
        "and toolbar %.1f ms; median ratio of %d alternating pairs %.2fx, lowest %.2fx, "
        "highest %.2fx (target: median <= 1.1x)\n",
        starts.program, starts.bare, starts.pairs, starts.ratio, starts.lowest, starts.highest);
    const double step = median(step_runs), floor_step = median(floor_step_runs);
    const double open = median(open_runs), floor_open = median(floor_open_runs);
    const double logged = median(log_runs), floor_log = median(floor_log_runs);
    std::printf("diary: %d entries (%d days of %d), medians of %d fresh processes\n",
                kDiaryDays * kEntriesPerDay, kDiaryDays, kEntriesPerDay, kRepeats);
    std::printf(
        "(f) Diary one day back, read and painted: %.2f ms vs one SELECT of the day painted in a "
        "bare QTableView %.2f ms = %.2fx (target <= 1.5x)\n",
        step, floor_step, step / floor_step);
    std::printf(
        "(g) Diary opened and painted: %.2f ms vs a bare window holding such a view %.2f ms = "
        "%.2fx (target <= 1.5x)\n",
        open, floor_open, open / floor_open);
    std::printf(
        "(h) one entry logged: %.3f ms vs a bare INSERT transaction on the same file %.3f ms = "
        "%.2fx (target <= 1.2x)\n",
        logged, floor_log, logged / floor_log);
    const double year = median(year_runs), floor_year = median(floor_year_runs);
    const double fortnight = median(fortnight_runs), floor_fortnight = median(floor_fortnight_runs);
    std::printf(
        "history: the same diary and %d weekly blood samples, medians of %d fresh processes\n",
        (kDiaryDays + 6) / 7, kRepeats);
    std::printf(
        "(i) History over 365 days, read and painted: %.2f ms vs its grouped query painted as bars "
        "and a line in a bare QChartView %.2f ms = %.2fx (target <= 1.5x)\n",
        year, floor_year, year / floor_year);
    std::printf(
        "(j) History over 14 days, read and painted: %.2f ms vs the same floor for 14 days %.2f ms "
        "= %.2fx (target <= 1.5x)\n",
        fortnight, floor_fortnight, fortnight / floor_fortnight);
    const double letter = median(letter_runs), floor_letter = median(floor_letter_runs);
    const double words = median(words_runs), floor_words = median(floor_words_runs);
    const double ref_open = median(ref_open_runs), floor_ref_open = median(floor_ref_open_runs);
    std::printf("food reference: %.0f kB file, medians of %d fresh processes\n",
                ref_memory.value("file_bytes") / 1024, kRepeats);
    std::printf(
        "(k) one keystroke of a one-letter search, searched and painted: %.2f ms vs the same index "
        "query into a bare QTableView %.2f ms = %.2fx (target <= 1.5x)\n",
        letter, floor_letter, letter / floor_letter);
    std::printf(
        "(l) one keystroke of a two-word search, searched and painted: %.2f ms vs the same floor "
        "%.2f ms = %.2fx (target <= 1.5x)\n",
        words, floor_words, words / floor_words);
    std::printf(
        "(m) Food Reference opened and painted: %.2f ms vs a bare window holding such a view "
        "%.2f ms = %.2fx (target <= 1.5x)\n",
        ref_open, floor_ref_open, ref_open / floor_ref_open);
    std::printf(
        "    the first opening in each process, which also counts the reference's rows: %.2f ms vs "
        "the floor's first %.2f ms = %.2fx\n",
        median(ref_first_runs), median(floor_ref_first_runs),
        median(ref_first_runs) / median(floor_ref_first_runs));
    std::printf("(n) memory the open Food Reference adds, its widest search listed: %.1f MB\n",
                added_kb / 1024);
    const double recipe_open = median(recipe_open_runs),
                 floor_recipe_open = median(floor_recipe_open_runs);
    const double recipe_edit = median(recipe_edit_runs),
                 floor_recipe_edit = median(floor_recipe_edit_runs);
    std::printf("recipes: a recipe of %d ingredients, medians of %d fresh processes\n",
                kRecipeIngredients, kRepeats);
    std::printf(
        "(o) the recipe opened, read and painted: %.2f ms vs one SELECT of its ingredients "
        "painted in a bare QTableView %.2f ms = %.2fx (target <= 1.5x)\n",
        recipe_open, floor_recipe_open, recipe_open / floor_recipe_open);
    std::printf(
        "(p) one amount changed, stored and painted: %.2f ms vs the same floor %.2f ms = %.2fx "
        "(target <= 1.5x)\n",
        recipe_edit, floor_recipe_edit, recipe_edit / floor_recipe_edit);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "make-data") return make_data();
    if (mode == "floor-time") return floor_time();
    if (mode == "list-times") return list_times(argc, argv);
    if (mode == "floor-memory") return floor_memory(argc, argv);
    if (mode == "list-memory") return list_memory(argc, argv);
    if (mode == "floor-window-memory") return floor_window_memory(argc, argv);
    if (mode == "start-program") return start_program(argc, argv);
    if (mode == "start-bare") return start_bare(argc, argv);
    if (mode == "diary-times") return diary_times(argc, argv);
    if (mode == "diary-log") return diary_log(argc, argv);
    if (mode == "history-times") return history_times(argc, argv);
    if (mode == "recipe-times") return recipe_times(argc, argv);
    if (mode == "reference-times") return reference_times(argc, argv);
    if (mode == "reference-memory") return reference_memory(argc, argv);
    return orchestrate(argc, argv);
}
