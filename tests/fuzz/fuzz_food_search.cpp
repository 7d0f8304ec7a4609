// libFuzzer target for what the food reference makes of typed text: the search words, the
// query built from them, and a search on a small reference built once in a temporary folder.
// Besides crashes and sanitizer reports it stops on a broken promise: a word that is not lower
// case letters and digits, words that change when split again, a query that asks for more or
// less than the typed words, a search that fails or answers other foods than the words ask for.

#include "reference/food_reference.h"
#include "reference/reference_build.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void require(bool ok, const char* what, const QString& detail = {}) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s [%s]\n", what, detail.toUtf8().constData());
    std::abort();
}

const char kFoods[] =
    "number\tgroup\tname\tprotein_g\tleucine_mg\tisoleucine_mg\tvaline_mg\n"
    "09040\tFruits and Fruit Juices\tBananas, raw\t1.09\t68\t28\t47\n"
    "09041\tFruits and Fruit Juices\tBananas, dehydrated, or banana powder\t3.89\t359\t167\t282\n"
    "01123\tDairy and Egg Products\tEgg, whole, raw, fresh\t12.56\t1086\t671\t858\n"
    "01057\tDairy and Egg Products\tEggnog\t4.55\t433\t255\t319\n"
    "11209\tVegetables and Vegetable Products\tEggplant, raw\t0.98\t64\t45\t53\n"
    "20000\t\tCr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
    "e (NEAR \"OR\" 100%)\t4\t300\t\t\n"
    "20001\t\tA b c d e f g h i j k l m n o p q r s t\t1\t10\t5\t5\n";
const char kMeasures[] =
    "number\tamount\tmeasure\tgrams\n"
    "09040\t1\tmedium (7\" to 7-7/8\" long)\t118\n"
    "09040\t0.5\tcup, mashed\t112.5\n";

struct Small {
    QTemporaryDir dir;
    std::unique_ptr<food_reference::Reference> reference;
    std::vector<std::pair<qint64, QStringList>> names;  // each food's number and words
};

const Small& small() {
    static const std::unique_ptr<Small> built = [] {
        auto s = std::make_unique<Small>();
        const QString file = s->dir.filePath(QStringLiteral("food-reference.sqlite"));
        const QString error = food_reference::build_from_text(kFoods, kMeasures, file);
        require(error.isNull(), "the small reference was not built", error);
        QString message;
        s->reference = food_reference::Reference::open(file, &message);
        require(s->reference != nullptr, "the small reference does not open", message);
        const QStringList lines = QString::fromUtf8(kFoods).split(QLatin1Char('\n'));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(QLatin1Char('\t'));
            if (cells.size() < 3) continue;
            s->names.emplace_back(cells[0].toLongLong(), food_reference::words(cells[2]));
        }
        return s;
    }();
    return *built;
}

void check_words(const QString& text) {
    const QStringList split = food_reference::words(text);
    for (const QString& word : split) {
        require(!word.isEmpty(), "an empty word");
        for (qsizetype i = 0; i < word.size(); ++i) {
            char32_t c = word[i].unicode();
            if (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(word[i], word[i + 1]);
                ++i;
            }
            require(QChar::isLetterOrNumber(c), "a word holds what is not a letter or digit", word);
        }
    }
    // The reference's names are split once at build time and typed text at every search: the
    // split of a split must be the same words.
    require(food_reference::words(split.join(QLatin1Char(' '))) == split,
            "splitting again changes the words", split.join(QLatin1Char('|')));
}

void check_query(const QString& text, int most) {
    const QStringList typed = food_reference::words(text);
    const food_reference::Query query = food_reference::make_query(text, most);
    require(query.first == typed.value(0), "the first word is not the first typed word");
    require(query.impossible == (query.needed.size() > most), "impossible is wrong");
    for (const QString& word : query.needed) {
        require(typed.contains(word), "a needed word was not typed", word);
        for (const QString& other : query.needed) {
            require(&word == &other || !other.startsWith(word), "a needed word is implied", word);
        }
    }
    for (const QString& word : typed) {
        require(std::any_of(query.needed.begin(), query.needed.end(),
                            [&word](const QString& n) { return n.startsWith(word); }),
                "a typed word is asked for by no needed word", word);
    }
}

void check_search(const QString& text) {
    const Small& s = small();
    const food_reference::SearchResult result = s.reference->search(text, 100);
    require(result.message.isNull(), "the search failed", result.message);
    const QStringList typed = food_reference::words(text);
    QSet<qint64> expected;
    for (const auto& food : s.names) {
        const QStringList& name_words = food.second;
        const bool all =
            !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [&](const QString& w) {
                return std::any_of(name_words.begin(), name_words.end(),
                                   [&w](const QString& n) { return n.startsWith(w); });
            });
        if (all) expected.insert(food.first);
    }
    QSet<qint64> found;
    for (const food_reference::Found& f : result.foods) found.insert(f.number);
    require(found == expected && int(result.foods.size()) == result.total,
            "the search answers other foods than the words ask for", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as UTF-8 text and as raw UTF-16 code units (lone surrogates and all, as a
    // clipboard paste may bring).
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QString raw = QString::fromStdU16String(units);
    const int most = size > 0 ? data[0] % 24 : 0;
    for (const QString& t : {text, raw}) {
        check_words(t);
        check_query(t, most);
        check_search(t);
    }
    return 0;
}
