#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// A unit is a header with its source, named by its path under src/ without the suffix
// ("ui/mainWin"); it leads to the units it includes.
using Graph = std::map<QString, std::set<QString>>;

QString unit_of(const QDir& root, const QString& path) {
    QString unit = root.relativeFilePath(path);
    unit.chop(QFileInfo(path).suffix().size() + 1);
    return unit;
}

Graph include_graph(const QDir& root) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\\.h\""),
                                            QRegularExpression::MultilineOption);
    Graph graph;
    QDirIterator it(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
        const QString unit = unit_of(root, path);
        std::set<QString>& targets = graph[unit];
        for (auto m = include.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target != unit) targets.insert(target);
        }
    }
    return graph;
}

// The rings: the units that reach one another through their includes (the strongly connected
// parts of more than one unit), each sorted.
std::vector<QStringList> rings(const Graph& graph) {
    std::map<QString, int> index, low;
    std::vector<QString> stack;
    std::set<QString> onStack;
    std::vector<QStringList> found;
    std::function<void(const QString&)> visit = [&](const QString& v) {
        index[v] = low[v] = int(index.size());
        stack.push_back(v);
        onStack.insert(v);
        for (const QString& w : graph.at(v)) {
            if (!graph.count(w)) continue;  // a header from elsewhere
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        QStringList ring;
        QString w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            ring.append(w);
        } while (w != v);
        if (ring.size() > 1) {
            ring.sort();
            found.push_back(ring);
        }
    };
    for (const auto& entry : graph) {
        if (!index.count(entry.first)) visit(entry.first);
    }
    return found;
}

}  // namespace

// Windows open one another through signals wired where the menus are wired, not by including
// one another.
class TestIncludeRings : public QObject {
    Q_OBJECT
  private slots:
    // The one ring of includes among the windows is the main window's own: App, the main window
    // and the two dialogs that write its fields. No other window lies on a ring.
    void windowsMeetOnlyInTheMainRing() {
        const QDir root(QStringLiteral(BREVANTO_SOURCE_DIR));
        const Graph graph = include_graph(root);
        QVERIFY(graph.count(QStringLiteral("ui/mainWin")));
        std::set<QString> windows;
        for (const QString& source : QStringLiteral(BREVANTO_UI_SOURCES).split(u'|')) {
            windows.insert(unit_of(root, source));
        }
        const QStringList mainRing{"app/ui/App", "dialogs/ui/formDBInfo", "dialogs/ui/formOptions",
                                   "ui/mainWin"};
        for (const QStringList& ring : rings(graph)) {
            if (ring.contains(QStringLiteral("ui/mainWin"))) {
                QVERIFY2(ring == mainRing, qPrintable(ring.join(QStringLiteral(", "))));
                continue;
            }
            for (const QString& unit : ring) {
                QVERIFY2(!windows.count(unit), qPrintable(ring.join(QStringLiteral(", "))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestIncludeRings)
#include "tst_include_rings.moc"
