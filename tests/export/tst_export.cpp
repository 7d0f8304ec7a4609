/*
 * Exports a throwaway data home to CSV files in a throwaway folder, reads the files back and
 * compares them with what was stored. Tests fill the tables with plain SQL or with bound values,
 * run the export, then parse each file with a strict reader, so a quoting mistake shows up as
 * missing records. Text cells are compared after the guarding apostrophe is taken off, figures
 * exactly as written. The last tests look at the files themselves: their modes, and the state of
 * the folder after a placement that fails halfway. Each test and each data row starts from a new
 * home and a new folder, and makes only the feature tables it needs.
 */
#include "blood/blood.h"
#include "diary/diary.h"
#include "export/csv.h"
#include "export/export.h"
#include "recipes/recipes.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>

namespace {

// An RFC 4180 reader, as strict as the writer: the records of a file, each a list of fields.
QList<QStringList> read_csv(const QByteArray& bytes, bool* ok) {
    *ok = true;
    // The byte array carries its own length, so a NUL inside a field does not cut the text short.
    const QString text = QString::fromUtf8(bytes);
    // Finished records go here, while record and field hold what is still being built. All of the
    // reader's state is in these locals, so a file is read in one pass.
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool was_quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a pair of quotes is one literal quote, and a single one ends the
            // quoted part. In "say ""hi""" the pair before hi adds one quote, the first two of the
            // final three add another, and the third closes the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Commas, line breaks and NULs are plain content here, which is why the quoted
                // case is tested before the separators.
                field += c;
            }
        } else if (c == '"' && field.isEmpty() && !was_quoted) {
            // A quote opens a quoted field only as its first character. One that comes after other
            // text falls through to the strictness check below.
            quoted = was_quoted = true;
        } else if (c == ',') {
            record << field;
            field.clear();
            was_quoted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The last field of a record has no comma after it, so the line end has to add it. A
            // row of empty cells therefore keeps its full number of fields.
            record << field;
            records << record;
            record.clear();
            field.clear();
            was_quoted = false;
            // Steps over the line feed, which would otherwise be met on the next turn as a bare
            // one and fail the file.
            ++i;
        } else if (c == '"' || c == '\r' || c == '\n' || c == QChar(0)) {
            *ok = false;  // would have had to be quoted
            // The character is kept and reading goes on, but nothing sets ok back to true, so one
            // such character fails the whole file.
            field += c;
        } else {
            field += c;
        }
    }
    // After a closing CRLF both field and record are empty, so anything left over means the last
    // line was not ended. An empty file passes, with no records.
    if (quoted || !field.isEmpty() || !record.isEmpty()) *ok = false;  // no CRLF at the end
    return records;
}

// A file that cannot be opened and one that is not strict both give an empty list. An exported
// file has at least its header, so a size check or a comparison of rows tells either case from a
// good read.
QList<QStringList> read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    bool ok = false;
    const QList<QStringList> records = read_csv(file.readAll(), &ok);
    if (!ok) qWarning("%s is not strict RFC 4180", qPrintable(path));
    return ok ? records : QList<QStringList>{};
}

// Gives the permission bits with setuid, setgid and sticky, without the file type. A path that
// cannot be looked up gives -1, which no real mode equals.
int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

// Stored texts, as bound parameters take them, byte for byte (NULs included).
void insert(const TempDataHome& home, const char* sql, const QList<brevanto::Binding>& values) {
    sqlite3* raw = nullptr;
    // Opened for reading and writing but without the create flag, so a missing data file is an
    // error and not a new, empty database.
    sqlite3_open_v2(QFile::encodeName(home.dataFile()).constData(), &raw, SQLITE_OPEN_READWRITE,
                    nullptr);
    brevanto::Connection conn(raw);
    brevanto::Statement stmt(conn, sql);
    // SQLite numbers its parameters from 1, the list from 0. A failed check here marks the test as
    // failed but by default returns only from this helper, so the calling test goes on.
    for (int i = 0; i < values.size(); ++i) QVERIFY(stmt.bind(i + 1, values[i]));
    // An INSERT without a RETURNING clause yields no rows, so its first step must already be the
    // last. Any other result prints the connection's error.
    QVERIFY2(stmt.step() == brevanto::Statement::Step::Done, qPrintable(conn.error_text()));
}

// Runs the feature's own create statements in the order of its list, so an object that depends on
// another, as an index does on its table, has to come after it there. Saved foods need no such
// call: tests insert into foods straight after init().
void make_tables(const TempDataHome& home, const schema::Feature& feature) {
    for (const schema::Object& object : feature.objects) {
        home.exec(QString::fromUtf8(object.create));
    }
}
void make_diary(const TempDataHome& home) { make_tables(home, diary::kDiarySchema); }
void make_blood(const TempDataHome& home) { make_tables(home, blood::kBloodSchema); }
void make_recipes(const TempDataHome& home) { make_tables(home, recipes::kRecipesSchema); }

// Each text aims at one rule: quoting, line ends, the formula guard, apostrophes already there, or
// characters outside ASCII. The NUL text gives its length of 10, as it would otherwise end at the
// NUL. The last one is a null string, which Qt compares as equal to an empty one. Tests pair entry
// i with entry size - 1 - i, so two columns of a row rarely hold the same text and swapped columns
// are noticed.
const QStringList kHostile = {
    QStringLiteral("Plain"),
    QStringLiteral("Say \"cheese\""),
    QStringLiteral("Rice, brown"),
    QStringLiteral("two\nlines"),
    QStringLiteral("cr\rlf\r\nend"),
    QStringLiteral("=1+1"),
    QStringLiteral("+33 6"),
    QStringLiteral("-120"),
    QStringLiteral("@SUM(A1)"),
    QStringLiteral("\tindented"),
    QStringLiteral("\rreturn"),
    QStringLiteral("'quoted already"),
    QStringLiteral("''two"),
    QString::fromUtf8("nul\0inside", 10),
    QString::fromUtf8("\u05d7\u05dc\u05d1 \u202eevil\u202c"),
    QString::fromUtf8("\xf0\x9f\x8d\x9a rice \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9"),
    QStringLiteral(" spaced "),
    QString(),
};

// Sets the immutable attribute on a file for the lifetime of the object: nothing, root
// included, may then replace or remove it.
class Immutable {
  public:
    // Only remembers the path; the file is not touched until set() is called.
    explicit Immutable(const QString& path) : path_(path) {}
    // Clears the attribute only if set() succeeded. It must be gone before the temporary folder is
    // removed, or the file would stay behind; as a local of the test, the object goes before
    // cleanup() runs, on an early return too.
    ~Immutable() {
        if (set_) change(false);
    }
    // False when the file cannot be opened, the file system has no such attribute or the process
    // may not change it. The destructor then does nothing.
    bool set() { return set_ = change(true); }

  private:
    // Reading is all the descriptor needs, as the ioctl makes the change. Opening for writing
    // would fail on a file that is already immutable, and the attribute could then not be cleared.
    bool change(bool on) const {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        // Only the one bit changes, so the file's other attributes are written back as they were
        // read.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        // Skipped if the read failed: flags would then start from 0, and writing them would wipe
        // the file's other attributes.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    QString path_;
    bool set_ = false;
};

}  // namespace

// Qt Test calls the private slots by name: init() before and cleanup() after each test function
// and each of its data rows, and a slot ending in _data to supply the rows of the test it is named
// after.
class TestExport : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataHome> home_;
    // Receives the exported files. It is apart from the data home, so listing it shows only what
    // the export and the test put there.
    std::unique_ptr<QTemporaryDir> out_;

  private slots:
    // The home has to exist before any export: export_csv() is told only the folder and the range,
    // not where the data is.
    void init() {
        home_ = std::make_unique<TempDataHome>();
        home_->makeSchema();
        out_ = std::make_unique<QTemporaryDir>();
    }
    // Runs after a failed test as well, so its folder and home do not outlive it.
    void cleanup() {
        out_.reset();
        home_.reset();
    }

    void field_data() {
        QTest::addColumn<QString>("value");
        // True for a number, which goes out as it is; false for text, which gets the guard. The
        // same "-120" appears below both ways.
        QTest::addColumn<bool>("figure");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Rice" << false << "Rice";
        QTest::newRow("comma") << "a,b" << false << "\"a,b\"";
        QTest::newRow("quote doubled") << "say \"hi\"" << false << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\r\nb" << false << "\"a\r\nb\"";
        QTest::newRow("formula") << "=HYPERLINK(1)" << false << "'=HYPERLINK(1)";
        // The guard is added first and the quoting goes around it, so the apostrophe is inside the
        // quotes. The other way round, a reader would take the quotes as content.
        QTest::newRow("formula with comma") << "=A1,B1" << false << "\"'=A1,B1\"";
        QTest::newRow("minus text") << "-120" << false << "'-120";
        QTest::newRow("tab") << "\tx" << false << "'\tx";
        // A carriage return at the start needs both the guard and the quotes; the tab above needs
        // only the guard.
        QTest::newRow("carriage return") << "\rx" << false << "\"'\rx\"";
        // A text that already starts with an apostrophe gets a second one. Taking one off then
        // gives back the original, and 'x cannot be confused with a guarded x.
        QTest::newRow("apostrophe kept apart") << "'x" << false << "''x";
        QTest::newRow("apostrophe inside") << "it's" << false << "it's";
        QTest::newRow("negative figure") << "-120" << true << "-120";
        QTest::newRow("empty") << "" << false << "";
    }
    void field() {
        QFETCH(QString, value);
        QFETCH(bool, figure);
        QFETCH(QString, written);
        QCOMPARE(csv::field({value, figure}), written);
    }

    void storedFiguresAreNumbers_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("whole") << "120"
                               << "120";
        QTest::newRow("negative") << "-120"
                                  << "-120";
        // The stored text is read as a number and written anew, not copied: a decimal comma
        // becomes a point, and 2.50 in the next row loses its zero.
        QTest::newRow("decimal comma") << "2,5"
                                       << "2.5";
        QTest::newRow("trailing zero") << "2.50"
                                       << "2.5";
        // A stored figure that does not read as a number is treated as text and guarded, so a
        // formula in a figure's column does not go out live.
        QTest::newRow("not a number") << "=2+2"
                                      << "'=2+2";
        QTest::newRow("empty") << ""
                               << "";
    }
    void storedFiguresAreNumbers() {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        QCOMPARE(csv::field(csv::stored_figure(stored)), written);
    }

    // Every hostile text goes in as a food, as a diary entry and as a blood sample's note, and
    // every file reads back, through a strict reader and the apostrophe rule, to exactly what
    // was stored.
    void hostileTextRoundTrips() {
        make_diary(*home_);
        make_blood(*home_);
        for (int i = 0; i < kHostile.size(); ++i) {
            // The figures are stored as text here, so they pass through the same reading as in
            // storedFiguresAreNumbers; '-120' has to come out without a guard.
            insert(*home_,
                   "INSERT INTO foods VALUES (NULL, '2026-12-01', ?, ?, '1', '-120', "
                   "'2.5', '4')",
                   {kHostile[i], kHostile[kHostile.size() - 1 - i]});
            // The index, padded to two digits, becomes the minutes: entry 5 is at 08:05. Entries
            // are exported by time, so the padding keeps row i + 1 matched to text i; without it,
            // 08:10 would sort before 08:2.
            insert(*home_,
                   "INSERT INTO diary_entries VALUES (NULL, '2026-12-01', ?, ?, ?, NULL, 0.1, "
                   "-120, 1e-7, NULL)",
                   {QStringLiteral("08:%1").arg(i, 2, 10, QLatin1Char('0')),
                    kHostile[kHostile.size() - 1 - i], kHostile[i]});
            insert(*home_,
                   "INSERT INTO blood_samples VALUES (NULL, '2026-12-01', ?, 350.25, NULL, -1, "
                   "1e-7, ?)",
                   {QStringLiteral("09:%1").arg(i, 2, 10, QLatin1Char('0')), kHostile[i]});
        }
        // A recipe and its ingredient named with each; the recipe's portions tell them apart.
        make_recipes(*home_);
        // Makes recipe i + 1 with i + 1 portions and one ingredient. The ingredient's measure and
        // source are hostile too, so four text columns of the recipes file are tested.
        for (int i = 0; i < kHostile.size(); ++i) {
            insert(*home_, "INSERT INTO recipes VALUES (?, ?, ?)",
                   {qint64(i + 1), kHostile[i], double(i + 1)});
            insert(*home_,
                   "INSERT INTO recipe_ingredients (recipe_id, position, name, measure, source, "
                   "leucine) VALUES (?, 1, ?, ?, ?, -120)",
                   {qint64(i + 1), kHostile[kHostile.size() - 1 - i], kHostile[i], kHostile[i]});
        }
        const data_export::Outcome outcome = data_export::export_csv(out_->path(), {});
        QVERIFY2(outcome.ok, qPrintable(outcome.message));

        const QList<QStringList> recipes = read_file(out_->filePath(data_export::kRecipes));
        QCOMPARE(recipes.size(), kHostile.size() + 1);
        for (const QStringList& row : recipes.mid(1)) {
            // Recipes are exported by name, so a row's place says nothing about its text. A row
            // that makes "3" belongs to index 2, "Rice, brown".
            const int i = row[1].toInt() - 1;
            QCOMPARE(csv::unguard(row[0]), kHostile[i]);
            QCOMPARE(csv::unguard(row[2]), kHostile[kHostile.size() - 1 - i]);
            QCOMPARE(csv::unguard(row[4]), kHostile[i]);
            QCOMPARE(csv::unguard(row[10]), kHostile[i]);
            // A negative leucine figure stays a number, although the same characters as text would
            // get an apostrophe.
            QCOMPARE(row[6], QStringLiteral("-120"));
        }

        const QList<QStringList> foods = read_file(out_->filePath(data_export::kSavedFoods));
        QCOMPARE(foods.size(), kHostile.size() + 1);
        QCOMPARE(foods[0], (QStringList{"food", "category", "servings", "leucine_mg", "protein_g",
                                        "exchanges", "saved_on"}));
        const QList<QStringList> entries = read_file(out_->filePath(data_export::kDiaryEntries));
        QCOMPARE(entries.size(), kHostile.size() + 1);
        for (int i = 0; i < kHostile.size(); ++i) {
            const QStringList& food = foods[i + 1];
            QCOMPARE(csv::unguard(food[0]), kHostile[i]);
            QCOMPARE(csv::unguard(food[1]), kHostile[kHostile.size() - 1 - i]);
            // Figures are numbers as written, unguarded.
            QCOMPARE(food.mid(2), (QStringList{"1", "-120", "2.5", "4", "2026-12-01"}));
            const QStringList& entry = entries[i + 1];
            QCOMPARE(csv::unguard(entry[2]), kHostile[kHostile.size() - 1 - i]);
            QCOMPARE(csv::unguard(entry[3]), kHostile[i]);
            // 1e-7 is written as 1e-07, the form Qt gives the number. NULL servings leave an empty
            // cell, and so do the last two columns, which this table does not have.
            QCOMPARE(entry.mid(4), (QStringList{"", "0.1", "-120", "1e-07", "", ""}));
        }
        const QList<QStringList> blood = read_file(out_->filePath(data_export::kBloodLevels));
        QCOMPARE(blood.size(), kHostile.size() + 1);
        QCOMPARE(blood[0], (QStringList{"date", "time", "leucine_umol_l", "isoleucine_umol_l",
                                        "valine_umol_l", "alloisoleucine_umol_l", "note"}));
        for (int i = 0; i < kHostile.size(); ++i) {
            const QStringList& sample = blood[i + 1];
            QCOMPARE(
                sample.mid(0, 6),
                (QStringList{"2026-12-01", QStringLiteral("09:%1").arg(i, 2, 10, QLatin1Char('0')),
                             "350.25", "", "-1", "1e-07"}));
            QCOMPARE(csv::unguard(sample[6]), kHostile[i]);
        }
    }

    // A date or a time is a text cell too: one that a restored file filled with a formula goes
    // out guarded, and reads back exactly; a real date or time is written as it is.
    void datesAndTimesAreGuarded_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("cell");
        QTest::newRow("a real time") << "08:00"
                                     << "08:00";
        // The expected cell is what the strict reader returns, so the quoting that the comma and
        // the quotes require is already undone and only the apostrophe is left.
        QTest::newRow("formula") << "=HYPERLINK(\"http://x.invalid\",\"open\")"
                                 << "'=HYPERLINK(\"http://x.invalid\",\"open\")";
        QTest::newRow("plus") << "+1+1"
                              << "'+1+1";
        QTest::newRow("minus") << "-1+1"
                               << "'-1+1";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1";
        QTest::newRow("apostrophe") << "'08:00"
                                    << "''08:00";
    }
    void datesAndTimesAreGuarded() {
        QFETCH(QString, time);
        QFETCH(QString, cell);
        make_diary(*home_);
        make_blood(*home_);
        // The day's allowance is stored as text and must still be counted with: the totals below
        // subtract from it.
        home_->exec("INSERT INTO diary_days VALUES ('2026-12-01', '300')");
        insert(*home_,
               "INSERT INTO diary_entries VALUES (NULL, '2026-12-01', ?, 'Lunch', 'Rice', 1, 2, "
               "390, 13, NULL)",
               {time});
        insert(*home_,
               "INSERT INTO blood_samples VALUES (NULL, '2026-12-01', ?, 350, NULL, NULL, NULL, "
               "'')",
               {time});
        const data_export::Outcome outcome = data_export::export_csv(out_->path(), {});
        QVERIFY2(outcome.ok, qPrintable(outcome.message));

        const QList<QStringList> entries = read_file(out_->filePath(data_export::kDiaryEntries));
        // value(1) gives an empty list when there is no such row, so a missing row fails the
        // comparison and does not index past the end.
        QCOMPARE(entries.value(1).mid(0, 2), (QStringList{"2026-12-01", cell}));
        QCOMPARE(csv::unguard(entries.value(1).value(1)), time);
        const QList<QStringList> blood = read_file(out_->filePath(data_export::kBloodLevels));
        QCOMPARE(blood.value(1).mid(0, 2), (QStringList{"2026-12-01", cell}));
        // The yes or no and the count of entries beside the figures.
        const QList<QStringList> totals = read_file(out_->filePath(data_export::kDailyTotals));
        // 390 eaten of 300 allowed leaves -90 and "yes". The odd time in the entry must not change
        // any of this.
        QCOMPARE(totals.value(1), (QStringList{"2026-12-01", "390", "300", "-90", "yes", "2", "13",
                                               "1", "", "0", "", "0"}));
    }

    void rangeAndTotals() {
        make_diary(*home_);
        // The second day's allowance is not a number, the Milk entry is inserted after the later
        // Rice, and the first day lies just before the range.
        home_->exec(
            "INSERT INTO diary_days VALUES ('2026-11-30', '1000'), ('2026-12-01', '300'), "
            "('2026-12-02', 'none');"
            "INSERT INTO diary_entries VALUES "
            "(NULL, '2026-11-30', '08:00', 'Breakfast', 'Out of range', 1, 1, 60, 2, NULL),"
            "(NULL, '2026-12-01', '12:00', 'Lunch', 'Rice', 1, 2, 120, 4, NULL),"
            "(NULL, '2026-12-01', '08:00', 'Breakfast', 'Milk', 2, 4.5, 270, 9, NULL),"
            "(NULL, '2026-12-02', '19:00', 'Dinner', 'Pear', NULL, NULL, 30, 1, NULL);");
        make_blood(*home_);
        home_->exec(
            "INSERT INTO blood_samples VALUES "
            "(NULL, '2026-11-30', '08:00', 500, NULL, NULL, NULL, 'out of range'),"
            "(NULL, '2026-12-02', '18:30', 240.5, 61, 180, NULL, ''),"
            "(NULL, '2026-12-02', '07:15', 310, NULL, NULL, 4.2, 'fasting'),"
            "(NULL, '2026-12-03', '08:00', 200, NULL, NULL, NULL, 'out of range');");
        // Both ends of the range are included: rows of 1 and 2 December go out, those of 30
        // November and 3 December do not.
        const data_export::Outcome outcome =
            data_export::export_csv(out_->path(), {QDate(2026, 12, 1), QDate(2026, 12, 2)});
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(outcome.files.size(), 5);
        const QList<QStringList> entries = read_file(out_->filePath(data_export::kDiaryEntries));
        // The header and three entries; the breakfast of 30 November is left out.
        QCOMPARE(entries.size(), 4);
        // Milk at 08:00 comes before Rice at 12:00 although it was inserted later, so the order is
        // by day and time.
        QCOMPARE(entries[1], (QStringList{"2026-12-01", "08:00", "Breakfast", "Milk", "2", "4.5",
                                          "270", "9", "", ""}));
        QCOMPARE(entries[3],
                 (QStringList{"2026-12-02", "19:00", "Dinner", "Pear", "", "", "30", "1", "", ""}));
        const QList<QStringList> totals = read_file(out_->filePath(data_export::kDailyTotals));
        // On the first day 120 + 270 = 390 mg, 300 - 390 = -90, 2 + 4.5 = 6.5 g and 4 + 9 = 13
        // exchanges. On the second, the allowance "none" leaves allowance, remainder and verdict
        // empty, and the only entry's unknown protein gives an empty sum, not 0.
        QCOMPARE(totals,
                 (QList<QStringList>{
                     {"date", "leucine_mg", "allowance_mg", "remaining_mg", "over_allowance",
                      "protein_g", "exchanges", "entries", "isoleucine_mg",
                      "entries_with_isoleucine", "valine_mg", "entries_with_valine"},
                     {"2026-12-01", "390", "300", "-90", "yes", "6.5", "13", "2", "", "0", "", "0"},
                     {"2026-12-02", "30", "", "", "", "", "1", "1", "", "0", "", "0"}}));
        const QList<QStringList> blood = read_file(out_->filePath(data_export::kBloodLevels));
        QCOMPARE(blood.mid(1),
                 (QList<QStringList>{{"2026-12-02", "07:15", "310", "", "", "4.2", "fasting"},
                                     {"2026-12-02", "18:30", "240.5", "61", "180", "", ""}}));
    }

    // In another language the header row is the catalogue's, each heading one field however
    // it is written; the values, dates, stored meal names and file names stay as every language
    // reads them, figures with a decimal point. The messages are the catalogue's.
    void inTheLanguageInForce() {
        // Each text as a catalogue might give it, with a comma of its own that the file quotes.
        const BracketedLanguage german(BracketedLanguage::Locale::German, QStringLiteral("["),
                                       QStringLiteral(", de]"));
        // Only the diary tables are made; the language object above stays in force to the end of
        // the test, as the messages further down are built after the export.
        make_diary(*home_);
        home_->exec(
            "INSERT INTO diary_days VALUES ('2026-12-01', '300.5');"
            "INSERT INTO diary_entries VALUES "
            "(NULL, '2026-12-01', '08:00', 'Breakfast', 'Milk', 2, 4.5, 270.5, 9, NULL);");
        const data_export::Outcome outcome = data_export::export_csv(out_->path(), {});
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(read_file(out_->filePath(data_export::kDiaryEntries)),
                 (QList<QStringList>{{"[date, de]", "[time, de]", "[meal, de]", "[food, de]",
                                      "[servings, de]", "[protein_g, de]", "[leucine_mg, de]",
                                      "[exchanges, de]", "[isoleucine_mg, de]", "[valine_mg, de]"},
                                     {"2026-12-01", "08:00", "Breakfast", "Milk", "2", "4.5",
                                      "270.5", "9", "", ""}}));
        const QList<QStringList> totals = read_file(out_->filePath(data_export::kDailyTotals));
        // 300.5 - 270.5 = 30, so the answer is "no". German would write these with a decimal
        // comma; the file keeps the point, and yes and no are not translated.
        QCOMPARE(totals.value(1).mid(0, 5),
                 (QStringList{"2026-12-01", "270.5", "300.5", "30", "no"}));
        // The message names the file without its folder, though it is given the full path.
        QCOMPARE(data_export::exported_message(out_->path(), {out_->filePath("a.csv")}),
                 QStringLiteral("[Exported %1 to %2., de]").arg("a.csv", out_->path()));

        // An ordinary file stands where a parent folder is needed, so the export's folder cannot
        // be made beneath it and the system answers "Not a directory".
        QFile blocker(out_->filePath("a file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = blocker.fileName() + "/out";
        // The first arg() puts the untranslated message with its own placeholders inside the
        // brackets, and the second fills those with the folder and the reason.
        QCOMPARE(data_export::export_csv(folder, {}).message, QStringLiteral("[%1, de]")
                                                                  .arg(data_export::kExportFailed)
                                                                  .arg(folder, "Not a directory"));
    }

    // Isoleucine and valine come after the earlier columns, each entry's where known; a day's
    // sums say how many entries they are of. (A file without their columns: rangeAndTotals.)
    void isoleucineAndValine() {
        make_diary(*home_);
        // The tables from make_diary() lack the two amino acid columns, so they are added here
        // from the schema's own list.
        for (const schema::Column& column : diary::kAminoAcidsSchema.columns) {
            home_->exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                            .arg(QLatin1String(column.table), QLatin1String(column.name),
                                 QLatin1String(column.definition)));
        }
        // Bean has a known 0 for both amino acids, Toast has none recorded. The file must keep the
        // two apart, as "0" and as an empty cell.
        home_->exec(
            "INSERT INTO diary_entries (day, time, meal, food_nm, leucine, exchanges, isoleucine, "
            "valine) VALUES ('2026-12-01', '08:00', 'Breakfast', 'Milk', 120, 4, 40, 50.5),"
            "('2026-12-01', '09:00', 'Snack', 'Pear', 30, 1, 2, NULL),"
            "('2026-12-01', '10:00', 'Snack', 'Toast', 60, 2, NULL, NULL),"
            "('2026-12-02', '10:00', 'Snack', 'Bean', 60, 2, 0, 0)");
        QVERIFY(data_export::export_csv(out_->path(), {}).ok);
        const QList<QStringList> entries = read_file(out_->filePath(data_export::kDiaryEntries));
        QCOMPARE(entries[0].mid(8), (QStringList{"isoleucine_mg", "valine_mg"}));
        QList<QStringList> tails;
        // Keeps the columns from the food's name on; date, time and meal are not what is tested
        // here.
        for (const QStringList& row : entries.mid(1)) tails << row.mid(3);
        QCOMPARE(tails, (QList<QStringList>{{"Milk", "", "", "120", "4", "40", "50.5"},
                                            {"Pear", "", "", "30", "1", "2", ""},
                                            {"Toast", "", "", "60", "2", "", ""},
                                            {"Bean", "", "", "60", "2", "0", "0"}}));
        const QList<QStringList> totals = read_file(out_->filePath(data_export::kDailyTotals));
        // Isoleucine is 40 + 2 = 42 from two of the three entries, valine 50.5 from one. On the
        // second day the sum is 0 but its count is 1, which tells a known zero from nothing known.
        // No allowance is stored for either day, so those cells are empty.
        QCOMPARE(totals.mid(1),
                 (QList<QStringList>{
                     {"2026-12-01", "210", "", "", "", "", "7", "3", "42", "2", "50.5", "1"},
                     {"2026-12-02", "60", "", "", "", "", "2", "1", "0", "1", "0", "1"}}));
    }

    // One row per ingredient, with its recipe's name and portions, recipes by name and
    // ingredients in their order; a recipe without ingredients keeps a row of its own. Recipes
    // have no days: the range leaves them all in.
    void recipesOnePerIngredient() {
        make_recipes(*home_);
        // Oil is inserted first but has position 2, so insertion order would be noticed. The names
        // show that case is ignored: by plain byte order "Empty" would come before "bread".
        home_->exec(
            "INSERT INTO recipes VALUES (1, 'bread', 12), (2, 'Apple cake', 0.5), (3, 'Empty', 1);"
            "INSERT INTO recipe_ingredients (recipe_id, position, name, amount, measure, grams, "
            "source, source_id, leucine, protein, isoleucine, valine) VALUES "
            "(1, 2, 'Oil', NULL, '', NULL, 'typed', NULL, 0, NULL, NULL, NULL),"
            "(1, 1, 'Bananas, raw', 2, 'medium (118 g)', 236, 'reference', 9040, 160.48, 2.5724, "
            "66.08, 110.92),"
            "(2, 1, 'Rice', 3, 'servings', NULL, 'food', 1, 360, 6, NULL, NULL);");
        // The range is years away from the other tests' dates and must still leave the recipes in.
        const data_export::Outcome outcome =
            data_export::export_csv(out_->path(), {QDate(2020, 1, 1), QDate(2020, 1, 2)});
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QVERIFY(outcome.files.contains(out_->filePath(data_export::kRecipes)));
        QCOMPARE(read_file(out_->filePath(data_export::kRecipes)),
                 (QList<QStringList>{
                     {"recipe", "makes", "ingredient", "amount", "measure", "grams", "leucine_mg",
                      "protein_g", "isoleucine_mg", "valine_mg", "source"},
                     {"Apple cake", "0.5", "Rice", "3", "servings", "", "360", "6", "", "", "food"},
                     {"bread", "12", "Bananas, raw", "2", "medium (118 g)", "236", "160.48",
                      "2.5724", "66.08", "110.92", "reference"},
                     {"bread", "12", "Oil", "", "", "", "0", "", "", "", "typed"},
                     {"Empty", "1", "", "", "", "", "", "", "", "", ""}}));
    }

    // A diary never used gives its files with the header only, and nothing is written to the
    // data file.
    void withoutADiary() {
        // Taken before the export, so that even a table created in passing would show as a change.
        // None of the make_ helpers is called, so the diary, blood and recipe tables do not exist.
        const QByteArray before = home_->fileBytes();
        QVERIFY(data_export::export_csv(out_->path(), {}).ok);
        QCOMPARE(read_file(out_->filePath(data_export::kDiaryEntries)).size(), 1);
        QCOMPARE(read_file(out_->filePath(data_export::kDailyTotals)).size(), 1);
        QCOMPARE(read_file(out_->filePath(data_export::kBloodLevels)).size(), 1);
        QCOMPARE(read_file(out_->filePath(data_export::kRecipes)).size(), 1);
        QCOMPARE(home_->fileBytes(), before);
    }

    void filesArePrivateAndReplacedFilesKeepTheirMode() {
        // With no mask, a file created without an explicit mode would be open to all. Under a
        // strict mask 0600 could come from the mask and not from the export. The old mask is
        // restored before the results are checked, since a failed check returns early.
        const mode_t previous = ::umask(0);
        const QString shared = out_->filePath(data_export::kSavedFoods);
        {
            QFile file(shared);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        // This is 0640, unlike the 0600 expected of a new file, so the check below can tell a kept
        // mode from a fresh one.
        QVERIFY(QFile::setPermissions(
            shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const data_export::Outcome outcome = data_export::export_csv(out_->path(), {});
        ::umask(previous);
        QVERIFY(outcome.ok);
        QCOMPARE(mode_of(shared), 0640);
        QCOMPARE(mode_of(out_->filePath(data_export::kDiaryEntries)), 0600);
        // The listing is sorted by name, so the constants are in that order here and not in the
        // order the files are placed.
        QCOMPARE(QDir(out_->path()).entryList(QDir::Files),
                 (QStringList{data_export::kBloodLevels, data_export::kDailyTotals,
                              data_export::kDiaryEntries, data_export::kRecipes,
                              data_export::kSavedFoods}));
    }

    // A file that cannot be replaced, after others were: those are put back as they were (the
    // very files, by inode, bytes and mode), those that were new go again, and the message
    // gives the system's reason. The files are placed in the order of the header's list, so a
    // blocked last file comes after every other was placed.
    void aFailedPlacementPlacesNothing_data() {
        QTest::addColumn<QStringList>("earlier");  // files there before, with old contents
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("immutable");  // else a folder with a file in it
        QTest::addColumn<QString>("reason");
        // Every file except the recipes, which are placed last and are the blocked one in the rows
        // that use this list.
        const QStringList all{data_export::kSavedFoods, data_export::kDiaryEntries,
                              data_export::kDailyTotals, data_export::kBloodLevels};
        QTest::newRow("the last, after four replaced")
            << all << data_export::kRecipes << false << "Is a directory";
        QTest::newRow("the last, after four new")
            << QStringList() << data_export::kRecipes << false << "Is a directory";
        // Only the saved foods come before the blocked file. The old daily totals come after it,
        // so they must be left alone and not merely put back.
        QTest::newRow("the second, after one replaced")
            << QStringList{data_export::kSavedFoods, data_export::kDailyTotals}
            << data_export::kDiaryEntries << false << "Is a directory";
        // Another account's file in a shared folder fails the same way for its owner's reason;
        // an immutable file is root's way to make one.
        QTest::newRow("the last, not to be changed (root)")
            << all << data_export::kRecipes << true << "Operation not permitted";
    }
    void aFailedPlacementPlacesNothing() {
        QFETCH(QStringList, earlier);
        QFETCH(QString, blocked);
        QFETCH(bool, immutable);
        QFETCH(QString, reason);
        home_->exec(
            "INSERT INTO foods VALUES (NULL, '2026-12-01', 'Rice', 'Dinner', '1', '120', "
            "'2', '4')");
        // What makes a file the same file. A copy with equal bytes and mode would still have
        // another inode, so this tells putting the old file back from writing it again.
        struct Old {
            QByteArray bytes;
            int mode;
            ino_t inode;
        };
        // A missing file gives empty bytes with mode and inode 0, so one that was lost differs
        // from its earlier state.
        const auto look = [](const QString& path) {
            struct stat st {};
            ::stat(QFile::encodeName(path).constData(), &st);
            QFile file(path);
            return Old{file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                       int(st.st_mode & 07777), st.st_ino};
        };
        // The modes alternate between 0600 and 0644 from file to file, so restoring every file
        // with one fixed mode would fail for some.
        int mode = 0600;
        for (const QString& name : earlier) {
            QFile file(out_->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old " + name.toUtf8() + "\r\n");
            file.close();
            // Set by chmod because the mode a file gets on opening depends on the umask.
            QVERIFY(::chmod(QFile::encodeName(file.fileName()).constData(), mode_t(mode)) == 0);
            mode = mode == 0600 ? 0644 : 0600;
        }
        const QString target = out_->filePath(blocked);
        // Optional, so that the attribute is used only in the root row and can be lifted at a
        // chosen moment.
        std::optional<Immutable> fixed;
        if (immutable) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\r\n");
            file.close();
            fixed.emplace(target);
            if (!fixed->set())
                QSKIP("an immutable file needs root and a file system that has them");
        } else {
            // A file cannot be renamed over a folder, which gives "Is a directory" without special
            // rights. The note inside also keeps the folder from being removed as an empty one.
            QVERIFY(QDir().mkpath(target));
            QFile inside(target + "/notes.txt");
            QVERIFY(inside.open(QIODevice::WriteOnly));
        }
        std::map<QString, Old> before;
        for (const QString& name : earlier) before[name] = look(out_->filePath(name));
        // Listed after the blocker is in place, so the blocker belongs to the expected state.
        const QStringList entriesBefore = out_entries();

        const data_export::Outcome outcome = data_export::export_csv(out_->path(), {});
        // Lifted only after the export has met it. From here on the file can be removed along with
        // its folder.
        fixed.reset();

        QVERIFY(!outcome.ok);
        for (const QString& name : earlier) {
            const Old after = look(out_->filePath(name));
            QCOMPARE(after.bytes, before[name].bytes);
            QCOMPARE(after.mode, before[name].mode);
            QCOMPARE(after.inode, before[name].inode);
        }
        // The same names as before: new files are gone again, and no working copy is left, hidden
        // ones included.
        QCOMPARE(out_entries(), entriesBefore);
        // The message is two texts, one inside the other: the folder with the reason, and in the
        // reason the full path of the blocked file with the system's own words.
        QCOMPARE(outcome.message,
                 data_export::kExportFailed.arg(
                     out_->path(), QStringLiteral("cannot replace %1: %2").arg(target, reason)));
    }

  private:
    // Lists folders and dot files too, since the blocker may be a folder and a leftover may be
    // hidden. Sorting by name makes two listings comparable.
    QStringList out_entries() const {
        return QDir(out_->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
};

// Runs the tests on a core application without a display. The moc output is included below because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
