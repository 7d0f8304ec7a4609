/*
 * Runs the food reference through opening, word splitting, search, food lookup and the text of
 * measures and portions. One setup step opens the built file and also reads its names by a direct
 * query; the search tests then hold each answer against a plain scan of those names. The word
 * splitter is shared by both sides of that comparison, so it has tables of its own to pin it down.
 * Tests that need a changed, broken or write-protected file make a copy in a temporary folder and
 * open that, leaving the built file and the shared reference as they were.
 */
#include "reference/food_reference.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace food_reference;

namespace {

// The path is compiled in by the build, so the macro must expand to a string literal. Tests only
// read this file; anything that alters a reference must copy it first.
const QString kBuilt = QStringLiteral(BREVANTO_FOOD_REFERENCE);

// A file that cannot be opened reads as empty bytes, the same as a file of length zero.
QByteArray bytes_of(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE leave only the function they stand in. After a failure here the test is
// marked failed, but the calling test function carries on with its next line.
void write_bytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A copy of the built reference changed by `sql`.
void altered_copy(const QString& file, const char* sql) {
    // QFile::copy refuses to overwrite and carries the source's permissions over, so `file` must
    // not exist yet, and the copy of a read-only reference needs the owner's write permission
    // before SQLite can change it.
    QVERIFY(QFile::copy(kBuilt, file));
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    brevanto::Connection conn(raw);
    QVERIFY2(conn.exec(sql), qPrintable(conn.error_text()));
}

}  // namespace

// The food reference over the reference the build made from data/food-reference.
class TestFoodReference : public QObject {
    Q_OBJECT

    std::unique_ptr<Reference> reference_;
    // Every food's name and words, read past the program's search, to judge its answers by.
    QHash<qint64, QStringList> words_of_;
    // Filled once in initTestCase and only read afterwards. Both maps are keyed by food number, so
    // a number found by a search leads to its expected name.
    QHash<qint64, QString> names_;

    // The foods holding every typed word at the start of one of their words, worked out the
    // slow and obvious way.
    QSet<qint64> matching(const QString& typed) const {
        // Typed text goes through the same splitter as the names, so case and accents are already
        // gone and a plain startsWith is enough.
        const QStringList typed_words = words(typed);
        QSet<qint64> out;
        // Without this, text holding no words would match every food, since `all` starts out true
        // and nothing would clear it. Empty typing must find nothing.
        if (typed_words.isEmpty()) return out;
        for (auto it = words_of_.begin(); it != words_of_.end(); ++it) {
            bool all = true;
            for (const QString& w : typed_words) {
                // Each typed word looks at all the words of the name on its own, so two typed
                // words may be met by the same one: "egg eggs" matches a name whose only egg word
                // is "eggs".
                all = all && std::any_of(it->begin(), it->end(),
                                         [&w](const QString& n) { return n.startsWith(w); });
            }
            if (all) out.insert(it.key());
        }
        return out;
    }

    // A search's answer must be exactly the matching foods, counted right, each once.
    void checkAgainstMatching(const QString& typed) {
        // The limit is far above the 5216 foods, so the list comes back uncut and can be compared
        // as a whole set.
        const SearchResult all = reference_->search(typed, 100000);
        QVERIFY2(all.message.isNull(), qPrintable(all.message));
        QSet<qint64> found;
        for (const Found& f : all.foods) {
            // Checked before inserting, because a set would swallow a food listed twice and the
            // comparison below would still pass.
            QVERIFY2(!found.contains(f.number), qPrintable(f.name));
            found.insert(f.number);
            QCOMPARE(f.name, names_.value(f.number));
        }
        const QSet<qint64> expected = matching(typed);
        // Sizes are compared first so that a mismatch reports two readable numbers before the sets
        // themselves are compared.
        QCOMPARE(found.size(), expected.size());
        QCOMPARE(found, expected);
        QCOMPARE(all.total, int(expected.size()));
        // A limit cuts the list, never the count.
        const SearchResult few = reference_->search(typed, 3);
        // With 40 matches a limit of 3 must give 3 foods and a total of 40; with 2 matches, 2
        // foods and a total of 2. The foods must also be the first ones of the uncut list, so the
        // order may not depend on the limit.
        QCOMPARE(few.total, all.total);
        QCOMPARE(int(few.foods.size()), std::min(3, all.total));
        for (size_t i = 0; i < few.foods.size(); ++i)
            QCOMPARE(few.foods[i].number, all.foods[i].number);
    }

  private slots:
    // Qt Test runs this slot before the others and skips them if it fails, so the tests below may
    // use reference_ without checking it.
    void initTestCase() {
        QString message;
        reference_ = Reference::open(kBuilt, &message);
        QVERIFY2(reference_, qPrintable(message));
        // The count is pinned to the data the build uses. A change in the number of foods has to
        // be followed here, in the two "5215 foods of the 5216" messages below, and in the row
        // count that follows.
        QCOMPARE(reference_->food_count(), 5216);
        const QStringList rows =
            queryRows(kBuilt, QStringLiteral("SELECT number, name FROM foods"));
        QCOMPARE(rows.size(), 5216);
        for (const QString& row : rows) {
            // Columns are parted by '|'. The number is the first section and the name is
            // everything after it, so a name that itself held a '|' would stay whole.
            const qint64 number = row.section('|', 0, 0).toLongLong();
            names_.insert(number, row.section('|', 1));
            words_of_.insert(number, words(row.section('|', 1)));
        }
    }

    void splitWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("accents, case, punctuation")
            << QString::fromUtf8("Crème brûlée, (NEAR)") << QStringList{"creme", "brulee", "near"};
        // Lowercasing has to cover accented capitals too, not just A to Z, for this to come out
        // the same as "banana".
        QTest::newRow("capitals with accents")
            << QString::fromUtf8("BÁNÁNA") << QStringList{"banana"};
        QTest::newRow("combining accent typed apart")
            << QString::fromUtf8("cre\u0300me") << QStringList{"creme"};
        // Lowercasing İ gives an i followed by a combining dot. The dot must be dropped like any
        // other accent, or the word would be split or fail to match "incir".
        QTest::newRow("dotted capital I") << QString::fromUtf8("İNCİR") << QStringList{"incir"};
        // U+210C has no lowercase of its own; only its compatibility decomposition yields a plain
        // H. Lowercasing before decomposing, and not after, would leave "Hello".
        QTest::newRow("a capital made by decomposing")
            << QString::fromUtf8("\u210Cello") << QStringList{"hello"};
        // Each of these bold letters takes two UTF-16 units. Handling the text one unit at a time
        // would see only surrogate halves and lose the letters.
        QTest::newRow("letters outside the basic plane")
            << QString::fromUtf8("\U0001D400\U0001D401c") << QStringList{"abc"};
        // ½ decomposes to 1, a fraction slash and 2, and the slash parts the digits. The 2 appears
        // twice in the result: the splitter keeps order and repeats, and leaves it to the query to
        // remove them.
        QTest::newRow("fraction and digits")
            << QString::fromUtf8("½ cup 2%") << QStringList{"1", "2", "cup", "2"};
        QTest::newRow("lone surrogates split")
            << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00))
            << QStringList{"a", "b"};
        // The length is given as 9 units (3 + 1 + 5) because a zero-terminated read would stop
        // after "egg".
        QTest::newRow("NUL splits")
            << QString::fromUtf16(u"egg\0white", 9) << QStringList{"egg", "white"};
        QTest::newRow("only punctuation") << QStringLiteral("\"*-:()%_\\") << QStringList{};
    }
    void splitWords() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(food_reference::words(text), expected);
    }

    // A long text gives the words of its parts, wherever it is cut to be decomposed: a letter
    // outside the basic plane, accents typed apart and compatibility forms land on every cut.
    void splitWordsOfALongText() {
        // The part is 20 UTF-16 units long, so position 4096 falls between İ and its first mark,
        // and position 12288 between the two halves of U+1D400. The closing space keeps the last
        // word of one part from joining the first of the next.
        const QString part =
            QString::fromUtf8("Cre\u0300me \U0001D400\U0001D401c ½ İ\u0327\u0301x ");
        const QStringList partWords{"creme", "abc", "1", "2", "ix"};
        QCOMPARE(food_reference::words(part), partWords);
        QString text;
        QStringList expected;
        // Stops at the first whole number of parts reaching 12308 units, which is 616 parts or
        // 12320 units, so the text runs past three stretches of 4096.
        while (text.size() < 3 * 4096 + part.size()) {
            text += part;
            expected += partWords;
        }
        QCOMPARE(food_reference::words(text), expected);
    }

    void makeQuery_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("most");
        QTest::addColumn<QStringList>("needed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("impossible");
        // Text with no words gives an empty `needed` and an empty `first`, yet is not impossible:
        // there is simply nothing to ask for.
        QTest::newRow("nothing typed") << "  -- " << 20 << QStringList{} << "" << false;
        // A name with a word starting "eggs" also has one starting "egg", so the shorter word adds
        // nothing and is dropped from `needed`. `first` still holds "egg", the first word as
        // typed, even though it is no longer needed.
        QTest::newRow("a word and its longer form")
            << "egg eggs" << 20 << QStringList{"eggs"} << "egg" << false;
        QTest::newRow("typing on")
            << "b ba ban banana" << 20 << QStringList{"banana"} << "b" << false;
        QTest::newRow("repeats") << "raw raw RAW" << 20 << QStringList{"raw"} << "raw" << false;
        QTest::newRow("any order")
            << "raw bananas" << 20 << QStringList{"raw", "bananas"} << "raw" << false;
        // No needed word is the start of another, so one word of a name can satisfy only one of
        // them. Four needed words therefore take four words in the name, and with `most` at 3 no
        // food can match. Exactly three is still possible, as the next row shows.
        QTest::newRow("more words than a name holds")
            << "a b c d" << 3 << QStringList{"a", "b", "c", "d"} << "a" << true;
        QTest::newRow("as many as a name holds")
            << "a b c" << 3 << QStringList{"a", "b", "c"} << "a" << false;
    }
    void makeQuery() {
        QFETCH(QString, typed);
        QFETCH(int, most);
        QFETCH(QStringList, needed);
        QFETCH(QString, first);
        QFETCH(bool, impossible);
        const Query query = make_query(typed, most);
        QCOMPARE(query.needed, needed);
        QCOMPARE(query.first, first);
        QCOMPARE(query.impossible, impossible);
    }

    // What a person types and what must come first.
    void searchRanks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("within");  // the expected food is among the first `within`
        QTest::newRow("banana") << "banana"
                                << "Bananas, raw" << 1;
        QTest::newRow("accents and capitals") << QString::fromUtf8("BÁNÁNA") << "Bananas, raw" << 1;
        QTest::newRow("word order") << "raw bananas"
                                    << "Bananas, raw" << 1;
        QTest::newRow("the start of a word") << "banan"
                                             << "Bananas, raw" << 1;
        // Other names that begin with the word egg may come above the whole egg, so it is allowed
        // any of the first three places.
        QTest::newRow("egg: no eggplant or eggnog above it") << "egg"
                                                             << "Egg, whole, raw, fresh" << 3;
        QTest::newRow("egg whole") << "egg whole"
                                   << "Egg, whole, raw, fresh" << 1;
        QTest::newRow("punctuation in the typing") << "\"egg\" (whole)"
                                                   << "Egg, whole, raw, fresh" << 1;
    }
    void searchRanks() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(int, within);
        // The limit only has to be large enough to hold the expected food. If it is not in the
        // list, indexOf gives -1, which the check on `at` turns into a failure showing the first
        // ten names.
        const SearchResult result = reference_->search(typed, 200);
        QVERIFY2(result.message.isNull(), qPrintable(result.message));
        QStringList names;
        for (const Found& f : result.foods) names << f.name;
        const qsizetype at = names.indexOf(expected);
        QVERIFY2(at >= 0 && at < within, qPrintable(names.mid(0, 10).join(" / ")));
        checkAgainstMatching(typed);
    }

    // The first word decides before length does: "Eggnog" is shorter than every "Egg, ..."
    // and "Eggplant, raw" is raw, yet names whose first word is the typed word come first.
    void firstWordTiers() {
        const SearchResult result = reference_->search(QStringLiteral("egg"), 1000);
        bool left_first_tier = false;
        for (const Found& f : result.foods) {
            // Taking first() is allowed because a food found for "egg" has at least one word in
            // its name.
            const QString first = words(f.name).first();
            const bool first_tier = first == "egg" || first == "eggs" || first == "egges";
            // The flag goes up at the first name outside the tier and stays up, so any later name
            // inside the tier fails. A list such as "Egg, ...", "Eggnog", "Eggs, ..." would stop
            // at its third name.
            QVERIFY2(!(first_tier && left_first_tier), qPrintable(f.name));
            left_first_tier = left_first_tier || !first_tier;
        }
        // The list must reach past the first tier; otherwise the loop would have had no boundary
        // to check.
        QVERIFY(left_first_tier);
    }

    // Any text a person can type or paste is plain words: no error, no crash, and the answer
    // is what those words ask for.
    void searchAnyText_data() {
        QTest::addColumn<QString>("typed");
        // Quotes, stars, NEAR, OR, % and _ mean something to full-text queries, LIKE patterns or
        // SQL strings. Here they must act as separators or as ordinary words: "egg OR milk" asks
        // for three words, "or" among them.
        for (const char* text : {"\"",    "*",           "-",     ":",           "(",
                                 ")",     "NEAR",        "OR",    "%",           "_",
                                 "\\",    "egg*",        "-egg",  "egg OR milk", "egg NEAR/2 white",
                                 "\"egg", "' OR 1=1 --", "%ban%", "b_n",         "a\\%",
                                 "b",     "2",           "zzqx"}) {
            QTest::newRow(text) << QString::fromUtf8(text);
        }
        QTest::newRow("NUL") << QString::fromUtf16(u"egg\0white", 9);
        QTest::newRow("lone high surrogate") << (QStringLiteral("egg") + QChar(0xD83D));
        QTest::newRow("lone low surrogate") << (QChar(0xDE00) + QStringLiteral("milk"));
        // One word of 10,000 letters, against the many short words of the two rows that follow.
        QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('b'));
        QString letters;
        // The letters go round the alphabet, so 5,000 typed words come down to 26 different ones.
        // The row after it has no repeats to remove, and so puts the full 5,000 through the query.
        for (int i = 0; i < 5000; ++i) letters += QChar(u'a' + i % 26) + QLatin1Char(' ');
        QTest::newRow("5,000 one-letter words") << letters;
        QString distinct;
        for (int i = 0; i < 5000; ++i) distinct += QChar(0x4E00 + i) + QLatin1Char(' ');
        QTest::newRow("5,000 different one-letter words") << distinct;
        QTest::newRow("empty") << QString();
    }
    void searchAnyText() {
        QFETCH(QString, typed);
        // The comparison also demands a null message, so text that finds nothing must give an
        // empty list and a total of 0 rather than an error.
        checkAgainstMatching(typed);
    }

    void foodAndMeasures() {
        const std::optional<Food> banana = reference_->food(9040);
        QVERIFY(banana);
        QCOMPARE(banana->name, QStringLiteral("Bananas, raw"));
        QCOMPARE(banana->group, QStringLiteral("Fruits and Fruit Juices"));
        QCOMPARE(banana->protein_g, std::optional<double>(1.09));
        QCOMPARE(banana->leucine_mg, 68.0);
        QCOMPARE(banana->isoleucine_mg, std::optional<double>(28.0));
        QCOMPARE(banana->valine_mg, std::optional<double>(47.0));
        // The checks by index below rely on the order in which measures are returned, not just on
        // which ones there are.
        const std::vector<Measure> measures = reference_->measures(9040);
        QCOMPARE(measures.size(), size_t(8));
        QCOMPARE(measures[0].name, QStringLiteral("cup, mashed"));
        QCOMPARE(measures[4].name, QStringLiteral("medium (7\" to 7-7/8\" long)"));
        QCOMPARE(measures[4].grams, 118.0);
        // The label needs the whole list beside the measure: the detail in brackets is dropped
        // only while the shortened name stays distinct among the food's measures.
        QCOMPARE(measure_label(measures[4], measures), QStringLiteral("medium (118 g)"));

        // Measured leucine but neither isoleucine nor valine, and a food without a group.
        const std::optional<Food> sea_lion = reference_->food(35230);
        QVERIFY(sea_lion);
        QCOMPARE(sea_lion->isoleucine_mg, std::nullopt);
        QCOMPARE(sea_lion->valine_mg, std::nullopt);
        QCOMPARE(sea_lion->group, QStringLiteral("American Indian/Alaska Native Foods"));
        // Nutrients are held per 100 g, so 50 mg in 50 g means the food has 100 mg per 100 g. A
        // value that was not measured stays absent in the portion; turning it into 0 would claim a
        // measurement.
        const Portion p = portion(*sea_lion, 50);
        QCOMPARE(p.leucine_mg, 50.0);
        QCOMPARE(p.isoleucine_mg, std::nullopt);

        // A number no food has gives no value and an empty list, not an error.
        QCOMPARE(reference_->food(0), std::nullopt);
        QVERIFY(reference_->measures(0).empty());
    }

    void measureLabel_data() {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("grams");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("detail dropped")
            << QList<double>{1, 1} << QStringList{"medium (7\" to 7-7/8\" long)", "cup, sliced"}
            << QList<double>{118, 150} << QStringList{"medium (118 g)", "cup, sliced (150 g)"};
        // An amount of one is left unsaid and any other is written in front, which is also what
        // tells these two cups apart.
        QTest::newRow("an amount other than one")
            << QList<double>{1, 0.5} << QStringList{"cup", "cup"} << QList<double>{246, 124}
            << QStringList{"cup (246 g)", "0.5 cup (124 g)"};
        // Without their brackets both slices would read "slice", so both keep them. The cup in the
        // same list is unaffected.
        QTest::newRow("detail kept where names would read the same")
            << QList<double>{1, 1, 1} << QStringList{"slice (3/4 oz)", "slice (1 oz)", "cup"}
            << QList<double>{21, 28, 132}
            << QStringList{"slice (3/4 oz) (21 g)", "slice (1 oz) (28 g)", "cup (132 g)"};
        QTest::newRow("grams with decimals") << QList<double>{1} << QStringList{"oz"}
                                             << QList<double>{28.35} << QStringList{"oz (28.35 g)"};
        // Dropping the brackets here would leave no name at all, so they stay.
        QTest::newRow("only a detail")
            << QList<double>{1} << QStringList{"(1 NLEA serving)"} << QList<double>{30}
            << QStringList{"(1 NLEA serving) (30 g)"};
    }
    void measureLabel() {
        QFETCH(QList<double>, amounts);
        QFETCH(QStringList, names);
        QFETCH(QList<double>, grams);
        QFETCH(QStringList, labels);
        std::vector<Measure> all;
        for (qsizetype i = 0; i < names.size(); ++i)
            all.push_back({amounts[i], names[i], grams[i]});
        // Labels are made only after the list is complete, since each one depends on all the
        // measures of the food.
        for (size_t i = 0; i < all.size(); ++i)
            QCOMPARE(measure_label(all[i], all), labels[qsizetype(i)]);
    }

    void portionName_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("name");
        QTest::newRow("one measure")
            << 1.0 << "medium (118 g)" << 118.0 << "Bananas, raw, medium (118 g)";
        // For an amount other than one, the label's own "(118 g)" gives way to the weight of the
        // whole portion, 2 x 118 = 236 g.
        QTest::newRow("two") << 2.0 << "medium (118 g)" << 236.0
                             << "Bananas, raw, 2 x medium (236 g)";
        // The amount is written with the digits needed to read the same double back, while the
        // grams are rounded to two decimals: 118 / 3 = 39.333... becomes 39.33.
        QTest::newRow("a third, no binary tail")
            << 1.0 / 3.0 << "medium (118 g)" << 118.0 / 3.0
            << "Bananas, raw, 0.3333333333333333 x medium (39.33 g)";
        // An empty label means the amount was entered in grams, so the weight alone is named.
        QTest::newRow("grams") << 150.0 << "" << 150.0 << "Bananas, raw, 150 g";
    }
    void portionName() {
        QFETCH(double, amount);
        QFETCH(QString, label);
        QFETCH(double, grams);
        QFETCH(QString, name);
        QCOMPARE(portion_name(QStringLiteral("Bananas, raw"), amount, label, grams), name);
    }

    void portionAndShare() {
        Food banana;
        banana.protein_g = 1.09;
        banana.leucine_mg = 68;
        banana.isoleucine_mg = 28;
        banana.valine_mg = 47;
        const Portion p = portion(banana, 118);
        QCOMPARE(p.grams, 118.0);
        // 118 g is 1.18 times the 100 g the values stand for: 68 x 1.18 = 80.24. The results are
        // products of binary fractions, so they are compared with a relative tolerance.
        QVERIFY(qFuzzyCompare(p.leucine_mg, 80.24));
        QVERIFY(qFuzzyCompare(*p.isoleucine_mg, 33.04));
        QVERIFY(qFuzzyCompare(*p.valine_mg, 55.46));
        QVERIFY(qFuzzyCompare(*p.protein_g, 1.2862));
        // One exchange is 30 mg of leucine, so this portion comes to about 2.67.
        QVERIFY(qFuzzyCompare(p.exchanges, 80.24 / 30));
        // Protein is in grams and leucine in milligrams, so 1.09 g counts as 1090 mg and the share
        // is about 6.24 percent.
        QVERIFY(qFuzzyCompare(*leucine_share(banana), 68.0 / 1090 * 100));

        Food no_protein = banana;
        no_protein.protein_g.reset();
        QCOMPARE(leucine_share(no_protein), std::nullopt);
        QCOMPARE(portion(no_protein, 50).protein_g, std::nullopt);
        // Zero protein is a known value, unlike the absent one above, but dividing by it has no
        // answer, so the share is absent in both cases.
        Food zero_protein = banana;
        zero_protein.protein_g = 0.0;
        QCOMPARE(leucine_share(zero_protein), std::nullopt);
    }

    // Every way the file can be missing or wrong gives the message, never a crash or a
    // reference that half works.
    void openRefuses_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");  // empty: kDamaged with SQLite's reason
        const auto damaged = [](const char* why) { return kDamaged.arg(QLatin1String(why)); };
        QTest::newRow("no path") << "no path" << kMissing;
        QTest::newRow("missing") << "missing" << kMissing;
        QTest::newRow("missing folder") << "missing folder" << kMissing;
        QTest::newRow("a folder") << "folder" << damaged("it is a folder, not a file");
        // Opening a pipe for reading waits until someone writes to it, and nobody does here. The
        // kind of file has to be found out before it is opened, or the test would hang.
        QTest::newRow("a named pipe") << "pipe" << damaged("it is not a plain file");
        QTest::newRow("empty") << "empty" << damaged("the file is empty");
        QTest::newRow("a text file") << "text" << damaged("it is not a database");
        QTest::newRow("cut short") << "truncated" << damaged("it is damaged or cut short");
        QTest::newRow("the data file")
            << "data file" << damaged("it is a database of another kind");
        QTest::newRow("another format") << "format 2"
                                        << damaged(
                                               "it is of format 2, and this version of "
                                               "Brevanto reads format 1");
        QTest::newRow("a food missing")
            << "food deleted" << damaged("it holds 5215 foods of the 5216 it should");
        // The food itself is still there, so the count of foods is right. Only a check on the
        // words table can notice that this food could never be found by searching.
        QTest::newRow("words missing") << "words deleted" << damaged("it is incomplete");
        QTest::newRow("no words table") << "words dropped" << QString();
    }
    void openRefuses() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString file = dir.filePath("food-reference.sqlite");
        // The kind "missing" has no branch below: its path lies in a fresh folder where nothing
        // has been made, which is the case it needs.
        if (kind == "no path") {
            file.clear();
        } else if (kind == "missing folder") {
            file = dir.filePath("no such folder/food-reference.sqlite");
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == "pipe") {
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        } else if (kind == "empty") {
            write_bytes(file, {});
        } else if (kind == "text") {
            write_bytes(file, QByteArray("Bananas, raw\t68\n").repeated(500));
        } else if (kind == "truncated") {
            write_bytes(file, bytes_of(kBuilt).left(bytes_of(kBuilt).size() / 2));
        } else if (kind == "data file") {
            TempDataHome home;
            home.makeSchema();
            QVERIFY(QFile::copy(home.dataFile(), file));
        } else if (kind == "format 2") {
            altered_copy(file, "UPDATE meta SET value = 2 WHERE key = 'format'");
        } else if (kind == "food deleted") {
            altered_copy(file, "DELETE FROM foods WHERE number = 9040");
        } else if (kind == "words deleted") {
            altered_copy(file, "DELETE FROM words WHERE number = 9040");
        } else if (kind == "words dropped") {
            altered_copy(file, "DROP TABLE words");
        }
        QString got;
        QVERIFY(!Reference::open(file, &got));
        if (message.isEmpty()) {
            // The wording after the prefix is SQLite's and may vary, so only its presence is
            // checked. kDamaged still contains the two characters of %1, so a longer message means
            // that a reason of at least three characters was put in.
            const QString prefix = kDamaged.section(QStringLiteral("%1"), 0, 0);
            QVERIFY2(got.startsWith(prefix) && got.size() > kDamaged.size(), qPrintable(got));
        } else {
            QCOMPARE(got, message);
        }
    }

    // A file found whole is not counted again while it stays the same file, unchanged; one
    // changed since, in place or by another file put in its place, is counted again and
    // refused.
    void changedSinceCountedIsCountedAgain_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("changed in place") << false;
        QTest::newRow("another file put in its place") << true;
    }
    void changedSinceCountedIsCountedAgain() {
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString file = dir.filePath("food-reference.sqlite");
        // The statement changes nothing; altered_copy is used because it leaves the copy writable,
        // which the change in place below needs.
        altered_copy(file, "SELECT 1");
        QString message;
        QVERIFY2(Reference::open(file, &message), qPrintable(message));
        // The second open is of an unchanged file, and must succeed just like the first.
        QVERIFY2(Reference::open(file, &message), qPrintable(message));
        if (replaced) {
            const QString other = dir.filePath("other.sqlite");
            altered_copy(other, "DELETE FROM foods WHERE number = 9040");
            // The system call replaces an existing file in one step, whereas QFile::rename refuses
            // when the target exists. The path stays the same but now leads to a different file.
            QVERIFY(::rename(QFile::encodeName(other).constData(),
                             QFile::encodeName(file).constData()) == 0);
        } else {
            sqlite3* raw = nullptr;
            sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE,
                            nullptr);
            brevanto::Connection conn(raw);
            QVERIFY(conn.exec("DELETE FROM foods WHERE number = 9040"));
        }
        QVERIFY(!Reference::open(file, &message));
        QCOMPARE(message, kDamaged.arg("it holds 5215 foods of the 5216 it should"));
    }

    // A reference cut short while open (a disk error, a careless copy over it): searches say
    // so in words and find nothing, rather than failing silently or crashing.
    void damagedWhileOpen() {
        QTemporaryDir dir;
        const QString file = dir.filePath("food-reference.sqlite");
        QVERIFY(QFile::copy(kBuilt, file));
        QString message;
        const std::unique_ptr<Reference> reference = Reference::open(file, &message);
        QVERIFY2(reference, qPrintable(message));
        // Shows that the search finds foods while the file is whole, so the empty answer after the
        // cut can only come from the damage.
        QVERIFY(!reference->search(QStringLiteral("b"), 10).foods.empty());
        // Shortens the very file the reference holds open, to 65536 bytes. Putting a new file at
        // the path would not do, since the open reference would go on reading the old one.
        QVERIFY(::truncate(QFile::encodeName(file).constData(), 64 * 1024) == 0);
        const SearchResult result = reference->search(QStringLiteral("b"), 10);
        QCOMPARE(result.message, kDamaged.arg("it is damaged or cut short"));
        QVERIFY(result.foods.empty());
        QCOMPARE(result.total, 0);
    }

    // The installed reference is root's, read-only, in a folder no one may write: it opens and
    // searches there, and nothing is written, not even a journal.
    void opensReadOnly() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("share");
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QString::fromLatin1(kFileName));
        QVERIFY(QFile::copy(kBuilt, file));
        std::optional<OwnDisk> disk;
        if (::geteuid() == 0) {
            // Permissions do not stop root: the folder goes on a file system mounted read-only.
            disk.emplace(folder, "8m");
            if (!disk->mounted()) QSKIP("a read-only file system needs a tmpfs mount");
        }
        // Both modes are set before the file system turns read-only, because chmod is refused on
        // one that already is. A folder of mode 0555 stops an ordinary user from creating a
        // journal beside the file.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        if (disk) QVERIFY(disk->makeReadOnly());
        const QByteArray before = bytes_of(kBuilt);
        {
            QString message;
            const std::unique_ptr<Reference> reference = Reference::open(file, &message);
            QVERIFY2(reference, qPrintable(message));
            const SearchResult result = reference->search(QStringLiteral("banana"), 10);
            QVERIFY2(result.message.isNull(), qPrintable(result.message));
            QCOMPARE(result.foods.at(0).name, QStringLiteral("Bananas, raw"));
            QVERIFY(reference->food(9040));
            QCOMPARE(reference->measures(9040).size(), size_t(8));
            // Listed while the reference is still open, hidden files included, to catch a journal
            // that closing would remove. The listing after the block catches anything left behind
            // on closing.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QString::fromLatin1(kFileName)});
        }
        QCOMPARE(bytes_of(file), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QString::fromLatin1(kFileName)});
        // The disk is let go before the mode is changed, as a read-only file system would refuse
        // it. The folder then needs its write permission back so that the temporary folder can
        // delete the file in it.
        disk.reset();
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
};

// Runs the private slots under a QCoreApplication, so no display is needed. The moc file has to be
// included after the class because a Q_OBJECT class defined in a source file gets its meta-object
// code that way.
QTEST_GUILESS_MAIN(TestFoodReference)
#include "tst_food_reference.moc"
