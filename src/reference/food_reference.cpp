#include "reference/food_reference.h"

#include "app/languages.h"
#include "calc/number.h"
#include "reference/reference_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>

namespace food_reference {

namespace {

bool is_mark(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return true;
        default:
            return false;
    }
}

// Above every character a word can hold: a word starts with `prefix` exactly when it sorts at
// or after `prefix` and before this bound. UTF-8 keeps code point order, as SQLite compares.
QString upper_bound(const QString& prefix) {
    return prefix + QChar(QChar::highSurrogate(0x10FFFF)) + QChar(QChar::lowSurrogate(0x10FFFF));
}

// Grams as a label shows them: the source's figures have at most two decimals, and a measure
// times an amount should not show a binary fraction's tail.
QString grams_text(double grams, QString (*figure)(double) = number::text) {
    return figure(std::round(grams * 100.0) / 100.0);
}

// The measure's name without its parenthesised details: "medium (7\" to 7-7/8\" long)" gives
// "medium".
QString without_detail(const QString& name) {
    QString out;
    int depth = 0;
    for (const QChar c : name) {
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            out += c;
        }
    }
    out = out.simplified();
    while (out.endsWith(QLatin1Char(','))) out.chop(1);
    out = out.trimmed();
    return out.isEmpty() ? name.simplified() : out;
}

QString amount_prefix(double amount, QString (*figure)(double)) {
    return amount == 1.0 ? QString() : figure(amount) + QLatin1Char(' ');
}

QString damaged(const QString& why) {
    return languages::translated("food_reference", kDamaged).arg(why);
}

// The text decomposed (NFKD) a piece at a time. Qt rewrites the whole string for each
// character it decomposes, so a pasted megabyte of "½" took a quarter of an hour; pieces keep
// that bounded. Each character decomposes on its own, and the one thing that crosses
// characters, the order of a run of marks, is dropped by words() anyway: only a surrogate pair
// must stay whole.
QString decomposed(const QString& text) {
    constexpr qsizetype kPiece = 4096;
    if (text.size() <= kPiece) return text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(text.size());
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(start + kPiece, text.size());
        if (end < text.size() && text[end].isLowSurrogate() && text[end - 1].isHighSurrogate()) {
            --end;
        }
        out += text.sliced(start, end - start).normalized(QString::NormalizationForm_KD);
        start = end;
    }
    return out;
}

// What is wrong, in words, after SQLite refused the file.
QString reason(const brevanto::Connection& conn) {
    switch (sqlite3_errcode(conn.handle()) & 0xff) {
        case SQLITE_NOTADB:
            //: Why the food reference cannot be read; it fills %1 of "cannot be read (%1)".
            return QCoreApplication::translate("food_reference", "it is not a database");
        case SQLITE_CORRUPT:
            return QCoreApplication::translate("food_reference", "it is damaged or cut short");
        default:
            return conn.error_text();
    }
}

}  // namespace

std::optional<QString> default_path() {
    const QDir exe(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {exe.filePath(QString::fromLatin1(kFileName)),
          exe.filePath(QStringLiteral("../share/brevanto/") + QString::fromLatin1(kFileName))}) {
        if (QFileInfo(candidate).isFile()) return QDir::cleanPath(candidate);
    }
    return std::nullopt;
}

QStringList words(const QString& text) {
    // Folding after the decomposition catches capitals that decomposing makes ("ℌ" is "H"),
    // and decomposing again the marks that folding makes ("İ" folds to "i" and a dot above).
    QString folded = decomposed(decomposed(text).toCaseFolded());

    QStringList out;
    QString word;
    for (qsizetype i = 0; i < folded.size();) {
        char32_t c = folded[i].unicode();
        qsizetype units = 1;
        if (folded[i].isHighSurrogate() && i + 1 < folded.size() &&
            folded[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(folded[i], folded[i + 1]);
            units = 2;
        }
        if (is_mark(c)) {
            // Accents go; the letters around them stay one word.
        } else if (QChar::isLetterOrNumber(c)) {
            word += QStringView(folded).sliced(i, units);
        } else if (!word.isEmpty()) {
            out << word;
            word.clear();
        }
        i += units;
    }
    if (!word.isEmpty()) out << word;
    return out;
}

Query make_query(const QString& typed, int most_words_in_a_name) {
    Query query;
    const QStringList typed_words = words(typed);
    if (typed_words.isEmpty()) return query;
    query.first = typed_words.first();

    // In sorted order the words a word starts follow it at once, so a word is implied by
    // another exactly when the next different word starts with it.
    QStringList sorted = QSet<QString>(typed_words.begin(), typed_words.end()).values();
    std::sort(sorted.begin(), sorted.end());
    QSet<QString> implied;
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        if (sorted[i + 1].startsWith(sorted[i])) implied.insert(sorted[i]);
    }
    QSet<QString> taken;
    for (const QString& word : typed_words) {
        if (implied.contains(word) || taken.contains(word)) continue;
        taken.insert(word);
        query.needed << word;
    }
    // No two needed words start the same word of a name any more, so each needs a word of its
    // own.
    query.impossible = query.needed.size() > most_words_in_a_name;
    return query;
}

QString measure_label(const Measure& measure, const std::vector<Measure>& all_of_food,
                      QString (*figure)(double)) {
    const QString plain = without_detail(measure.name);
    bool alike = false;
    for (const Measure& other : all_of_food) {
        if (other.name != measure.name && other.amount == measure.amount &&
            without_detail(other.name) == plain) {
            alike = true;
            break;
        }
    }
    const QString name = alike ? measure.name.simplified() : plain;
    // The USDA's own words, not translated, as the food names are not.
    return amount_prefix(measure.amount, figure) + name + QStringLiteral(" (") +
           grams_text(measure.grams, figure) + QStringLiteral(" g)");
}

Portion portion(const Food& food, double grams) {
    const double factor = grams / 100.0;
    const auto scaled = [factor](const std::optional<double>& per_100g) -> std::optional<double> {
        if (!per_100g) return std::nullopt;
        return *per_100g * factor;
    };
    Portion p;
    p.grams = grams;
    p.leucine_mg = food.leucine_mg * factor;
    p.isoleucine_mg = scaled(food.isoleucine_mg);
    p.valine_mg = scaled(food.valine_mg);
    p.protein_g = scaled(food.protein_g);
    p.exchanges = p.leucine_mg / 30.0;
    return p;
}

std::optional<double> leucine_share(const Food& food) {
    if (!food.protein_g || !(*food.protein_g > 0.0)) return std::nullopt;
    return food.leucine_mg / (*food.protein_g * 1000.0) * 100.0;
}

QString portion_name(const QString& food, double amount, const QString& measure_label,
                     double grams) {
    const QString grams_part = grams_text(grams) + QStringLiteral(" g");
    if (measure_label.isEmpty()) return food + QStringLiteral(", ") + grams_part;
    // The label ends in the grams of one measure; the name carries the portion's.
    QString measure = measure_label;
    const qsizetype open = measure.lastIndexOf(QStringLiteral(" ("));
    if (open > 0 && measure.endsWith(QStringLiteral(" g)"))) measure.truncate(open);
    const QString times =
        amount == 1.0 ? QString() : number::text(amount) + QString::fromUtf8(" x ");
    return food + QStringLiteral(", ") + times + measure + QStringLiteral(" (") + grams_part +
           QLatin1Char(')');
}

// ---- The file -------------------------------------------------------------------------------

namespace {

// Whether two stats of a path show the same file with the same contents: the same inode, size,
// and modification and change times (the change time moves with any write and cannot be set
// back).
bool same_contents(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The files found whole by counting in this run. References open on any thread.
class Counted {
  public:
    bool holds(const struct stat& file) const {
        const std::lock_guard lock(mutex_);
        return std::any_of(files_.begin(), files_.end(),
                           [&](const struct stat& f) { return same_contents(f, file); });
    }
    void add(const struct stat& file) {
        const std::lock_guard lock(mutex_);
        // A program reads one reference; a few more are kept for the tests' copies.
        if (files_.size() >= 8) files_.erase(files_.begin());
        files_.push_back(file);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<struct stat> files_;
};

Counted& counted() {
    static Counted files;
    return files;
}

// Whether the tables hold as many rows as the meta table says: what a copy cut short or
// tampered with does not. Null when they do, else what is wrong in words.
QString counts_problem(brevanto::Connection& conn, qint64 foods, qint64 measures,
                       qint64 word_rows) {
    brevanto::Statement counts(conn,
                               "SELECT (SELECT count(*) FROM foods), "
                               "(SELECT count(*) FROM measures), (SELECT count(*) FROM words)");
    if (counts.step() != brevanto::Statement::Step::Row) return reason(conn);
    const auto held_foods = qint64(counts.column_double(0));
    if (held_foods != foods || foods <= 0) {
        return QCoreApplication::translate("food_reference",
                                           "it holds %1 foods of the %2 it should")
            .arg(held_foods)
            .arg(std::max<qint64>(foods, 0));
    }
    if (qint64(counts.column_double(1)) != measures ||
        qint64(counts.column_double(2)) != word_rows) {
        return QCoreApplication::translate("food_reference", "it is incomplete");
    }
    return {};
}

}  // namespace

std::unique_ptr<Reference> Reference::open(const QString& path, QString* message) {
    const auto fail = [message](const QString& text) -> std::unique_ptr<Reference> {
        if (message) *message = text;
        return nullptr;
    };
    const QString missing = languages::translated("food_reference", kMissing);
    if (path.isEmpty()) return fail(missing);
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {};
    if (::stat(encoded.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return fail(missing);
        return fail(damaged(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISDIR(st.st_mode))
        return fail(
            damaged(QCoreApplication::translate("food_reference", "it is a folder, not a file")));
    // A named pipe or a device would block or never end.
    if (!S_ISREG(st.st_mode))
        return fail(
            damaged(QCoreApplication::translate("food_reference", "it is not a plain file")));
    if (st.st_size == 0)
        return fail(damaged(QCoreApplication::translate("food_reference", "the file is empty")));
    if (::access(encoded.constData(), R_OK) != 0) {
        //: %1 is the system's reason, such as "Permission denied".
        return fail(damaged(QCoreApplication::translate("food_reference", "it cannot be read: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    }

    // Read-only, so SQLite makes no journal and takes no write lock; the installed file is
    // root's and its folder not writable.
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(encoded.constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    brevanto::Connection conn(raw);
    if (rc != SQLITE_OK) {
        return fail(damaged(raw ? conn.error_text() : QString::fromUtf8(sqlite3_errstr(rc))));
    }
    sqlite3_extended_result_codes(raw, 1);
    // The file is trusted no further than the user's data file: what its schema names runs
    // only as plain computation, and nothing may write it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (!conn.exec("PRAGMA query_only = 1")) return fail(damaged(conn.error_text()));

    {
        brevanto::Statement id(conn, "PRAGMA application_id");
        if (id.step() != brevanto::Statement::Step::Row) return fail(damaged(reason(conn)));
        if (qint64(id.column_double(0)) != format::kApplicationId) {
            return fail(damaged(
                QCoreApplication::translate("food_reference", "it is a database of another kind")));
        }
    }

    // The meta table says what a whole reference holds; a copy cut short or tampered with
    // holds something else.
    qint64 format = 0, foods = -1, measures = -1, word_rows = -1, most_words = 0;
    {
        brevanto::Statement meta(conn, "SELECT key, value FROM meta");
        brevanto::Statement::Step step;
        while ((step = meta.step()) == brevanto::Statement::Step::Row) {
            const QString key = meta.column_text(0);
            const auto value = qint64(meta.column_double(1));
            if (key == QLatin1String("format")) format = value;
            if (key == QLatin1String("foods")) foods = value;
            if (key == QLatin1String("measures")) measures = value;
            if (key == QLatin1String("words")) word_rows = value;
            if (key == QLatin1String("most_words")) most_words = value;
        }
        if (step == brevanto::Statement::Step::Error) return fail(damaged(reason(conn)));
    }
    if (format != format::kNumber) {
        return fail(damaged(QCoreApplication::translate(
                                "food_reference",
                                "it is of format %1, and this version of Brevanto reads format %2")
                                .arg(format)
                                .arg(format::kNumber)));
    }
    if (most_words <= 0)
        return fail(damaged(QCoreApplication::translate("food_reference", "it is incomplete")));

    // Counting reads every page of the file. The same file, unchanged since it was counted in
    // this run (its inode, size and times, before SQLite opened it and after), is not counted
    // again: reopening the window costs only the checks above.
    struct stat now {};
    const bool same = ::stat(encoded.constData(), &now) == 0 && same_contents(st, now);
    if (!same || !counted().holds(st)) {
        if (const QString problem = counts_problem(conn, foods, measures, word_rows);
            !problem.isNull()) {
            return fail(damaged(problem));
        }
        if (same) counted().add(st);
    }

    std::unique_ptr<Reference> reference(new Reference(std::move(conn)));
    reference->food_count_ = int(foods);
    reference->most_words_ = int(std::min<qint64>(most_words, 1000));
    return reference;
}

QByteArray Reference::search_sql(int needed_words) {
    // ?1 the first typed word, ?2 and ?3 its plurals, ?4 the bound above the words it starts,
    // ?5 the limit; each needed word then as its range, ?6 and ?7 for the first.
    QByteArray sql =
        "SELECT f.number, f.name, f.leucine_mg, f.protein_g, count(*) OVER () FROM foods AS f "
        "WHERE ";
    for (int i = 0; i < needed_words; ++i) {
        if (i > 0) sql += " AND ";
        sql += "f.number IN (SELECT number FROM words WHERE word >= ?" +
               QByteArray::number(6 + 2 * i) + " AND word < ?" + QByteArray::number(7 + 2 * i) +
               ")";
    }
    sql +=
        " ORDER BY CASE WHEN f.first_word IN (?1, ?2, ?3) THEN 0"
        " WHEN f.first_word >= ?1 AND f.first_word < ?4 THEN 1 ELSE 2 END, f.rank"
        " LIMIT ?5";
    return sql;
}

SearchResult Reference::search(const QString& typed, int limit) const {
    SearchResult result;
    const Query query = make_query(typed, most_words_);
    if (query.needed.isEmpty() || query.impossible || limit <= 0) return result;

    const QByteArray sql = search_sql(int(query.needed.size()));
    brevanto::Statement stmt(conn_, sql.constData());
    bool bound = stmt.prepared() && stmt.bind_all({query.first, query.first + QLatin1Char('s'),
                                                   query.first + QStringLiteral("es"),
                                                   upper_bound(query.first), qint64(limit)});
    for (qsizetype i = 0; bound && i < query.needed.size(); ++i) {
        bound = stmt.bind(int(6 + 2 * i), query.needed[i]) &&
                stmt.bind(int(7 + 2 * i), upper_bound(query.needed[i]));
    }
    if (!bound) {
        result.message = damaged(reason(conn_));
        return result;
    }
    brevanto::Statement::Step step;
    while ((step = stmt.step()) == brevanto::Statement::Step::Row) {
        Found found;
        found.number = qint64(stmt.column_double(0));
        found.name = stmt.column_text(1);
        found.leucine_mg = stmt.column_double(2);
        if (!stmt.column_is_null(3)) found.protein_g = stmt.column_double(3);
        result.total = int(stmt.column_double(4));
        result.foods.push_back(std::move(found));
    }
    if (step == brevanto::Statement::Step::Error) {
        result = {};
        result.message = damaged(reason(conn_));
    }
    return result;
}

std::optional<Food> Reference::food(qint64 number) const {
    brevanto::Statement stmt(conn_,
                             "SELECT name, food_group, protein_g, leucine_mg, isoleucine_mg, "
                             "valine_mg FROM foods WHERE number = ?");
    if (!stmt.bind(1, number) || stmt.step() != brevanto::Statement::Step::Row) return std::nullopt;
    const auto optional = [&stmt](int column) -> std::optional<double> {
        if (stmt.column_is_null(column)) return std::nullopt;
        return stmt.column_double(column);
    };
    Food food;
    food.number = number;
    food.name = stmt.column_text(0);
    food.group = stmt.column_text(1);
    food.protein_g = optional(2);
    food.leucine_mg = stmt.column_double(3);
    food.isoleucine_mg = optional(4);
    food.valine_mg = optional(5);
    return food;
}

std::vector<Measure> Reference::measures(qint64 number) const {
    std::vector<Measure> out;
    brevanto::Statement stmt(conn_,
                             "SELECT amount, name, grams FROM measures WHERE number = ? "
                             "ORDER BY position");
    if (!stmt.bind(1, number)) return out;
    while (stmt.step() == brevanto::Statement::Step::Row) {
        out.push_back({stmt.column_double(0), stmt.column_text(1), stmt.column_double(2)});
    }
    return out;
}

}  // namespace food_reference
