#include "app/ui/App.h"
#include "ui/Toolbar1.h"
#include "ui/pictures.h"

#include <QTest>

// The pictures sit in resources/ beside this test, as they do beside the program.
class TestToolbarPictures : public QObject {
    Q_OBJECT
  private slots:
    void picturesLoadOnceWithTheirSharpVariant() {
        const QIcon calc = toolbarCalc();
        QVERIFY(!calc.isNull());
        QVERIFY(!toolbarFood().isNull());
        // Served from the cache afterwards: the same icon data, not a second read.
        QCOMPARE(toolbarCalc().cacheKey(), calc.cacheKey());
        const QPixmap sharp = calc.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.size(), QSize(64, 64));

        Toolbar1 bar;
        QVERIFY(!bar.viewCalc->icon().isNull());
        QVERIFY(!bar.viewMeals->icon().isNull());
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    TestToolbarPictures test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_toolbar_pictures.moc"
