#include "app/dates.h"
#include "blood/blood.h"
#include "diary/diary_model.h"
#include "diary/ui/formDiary.h"
#include "history/ui/chart_marks.h"
#include "history/ui/formHistory.h"
#include "support/gui_support.h"
#include "ui/MainMenuBar.h"
#include "ui/data_events.h"
#include "ui/mainWin.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

namespace {

QDate today() { return QDate::currentDate(); }

// Logs `leucine` mg on the day `back` days before today.
void logOn(int back, const char* leucine) {
    const diary::Result r = diary::log_entry({diary::day_text(today().addDays(-back)),
                                              "12:00",
                                              "Lunch",
                                              "Rice",
                                              "1",
                                              "",
                                              leucine,
                                              "",
                                              "",
                                              {}});
    QVERIFY2(r, qPrintable(r.message));
}

QList<QPointF> points(const QLineSeries* line) { return line->points(); }

// Where a value on `series`'s axes lands in the chart view's picture.
QPoint pixelOf(class formHistory* h, QPointF value, QAbstractSeries* series) {
    QChart* chart = h->chart();
    return h->chartView()->mapFromScene(chart->mapToScene(chart->mapToPosition(value, series)));
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

// How many pixels of `colour` the chart shows between two values on the bars' axes.
int pixelsOf(class formHistory* h, const QImage& picture, QPointF from, QPointF to, QColor colour) {
    const QRect area = QRect(pixelOf(h, from, h->bars()), pixelOf(h, to, h->bars())).normalized();
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            found += near(picture.pixelColor(x, y), colour);
    }
    return found;
}

const QColor kStripe(0xff, 0xd0, 0xd0), kOver(0xc0, 0x1c, 0x28), kEaten(0x3b, 0x78, 0xc2);

}  // namespace

// The History window over the real main window and data file: how it opens, what its chart's
// series hold for a small diary, and that a bar leads to its day in the Diary.
class TestHistoryWindow : public QObject, protected MainWindowFixture {
    Q_OBJECT

    static class formHistory* openHistory() {
        mainWin();
        MainMenuBar()->mnuHistory->trigger();
        auto* h = openFormHistory();
        if (h && !QTest::qWaitForWindowExposed(h)) qWarning("History was not shown");
        return h;
    }

    // Of the last 14 days (bar i is 13 - i days back): 1000 mg 13 days back, 2000 mg (over) and
    // 1400 mg on two days running 10 and 9 days back, nothing for a week, 1600 mg today (over,
    // against an allowance lowered to 1200 mg) and, 4 days back, 700 mg with no allowance set.
    void seedDiary() {
        logOn(13, "1000");
        logOn(10, "2000");
        logOn(9, "1400");
        logOn(4, "700");
        logOn(0, "1600");
        home_->exec(QStringLiteral("UPDATE diary_days SET rec_daily_leuc = NULL WHERE day = '%1'")
                        .arg(diary::day_text(today().addDays(-4))));
        home_->exec(QStringLiteral("UPDATE diary_days SET rec_daily_leuc = '1200' WHERE day = '%1'")
                        .arg(diary::day_text(today())));
    }

  private slots:
    void init() { startMainWindow("1500"); }
    void cleanup() {
        if (auto* h = openFormHistory()) h->close();
        if (auto* d = openFormDiary()) d->close();
        closeMainWindow();
    }

    // Diary > History (Ctrl+H) opens one shared window on the last 14 days, reading only.
    void opensOnFourteenDays() {
        const QByteArray before = home_->fileBytes();
        auto* w = mainWin();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->txtServing()->setFocus();
        QTest::keyClick(w->txtServing(), Qt::Key_H, Qt::ControlModifier);
        auto* h = openFormHistory();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QCOMPARE(h->windowTitle(), QStringLiteral("History"));
        QVERIFY(!h->isModal());
        QCOMPARE(h->popRange()->currentText(), QStringLiteral("14 days"));
        QCOMPARE(h->first(), today().addDays(-13));
        QCOMPARE(h->last(), today());
        QCOMPARE(h->days().size(), size_t(14));
        QCOMPARE(h->lblLogged()->text(), QStringLiteral("Days logged: 0 of 14"));
        QCOMPARE(recorder_->messages, QStringList());
        QCOMPARE(home_->fileBytes(), before);
        QCOMPARE(openHistory(), h);
        // Resizable, with room for the chart.
        QVERIFY(h->minimumWidth() < h->maximumWidth());
        QVERIFY(h->chartView()->height() >= 240);
        // No samples and no target: no blood axis, band or points.
        QVERIFY(!h->bloodAxis()->isVisible());
        QCOMPARE(h->bloodLabels()->room(), 0);
        QVERIFY(!h->targetBand());
        QVERIFY(h->sampleSeries().empty());
    }

    // The blood samples of the range as points on a second axis, apart by where they stand
    // against the target range, which shows as a band; the legend says it in words.
    void samplesBesideTheBars() {
        seedDiary();
        QVERIFY(blood::save_target("100", "300", blood::Unit::MicromolPerLitre));
        const auto sample = [](int back, const char* leucine) {
            QVERIFY(blood::add_sample({diary::day_text(today().addDays(-back)), "08:30", leucine,
                                       "", "", "", "", blood::Unit::MicromolPerLitre}));
        };
        sample(10, "250");
        sample(3, "400");
        sample(20, "50");  // before the range
        auto* h = openHistory();
        QVERIFY(h);
        QCOMPARE(recorder_->messages, QStringList());
        QVERIFY(h->bloodAxis()->isVisible());
        QCOMPARE(h->bloodAxis()->titleText(), QStringLiteral("Blood leucine (µmol/L)"));
        QVERIFY(h->bloodLabels()->room() > 0);
        QCOMPARE(h->bloodLabels()->labels().front(), QStringLiteral("0"));
        QCOMPARE(h->bloodLabels()->labels().back(), QString::number(h->bloodAxis()->max()));
        const double morning = 8.5 / 24 - 0.5;
        QCOMPARE(h->sampleSeries().size(), size_t(2));
        QCOMPARE(h->sampleSeries()[0]->name(),
                 QStringLiteral("Blood leucine within the target range"));
        QCOMPARE(h->sampleSeries()[0]->points(), QList<QPointF>{QPointF(3 + morning, 250)});
        QCOMPARE(h->sampleSeries()[1]->name(),
                 QStringLiteral("Blood leucine above the target range"));
        QCOMPARE(h->sampleSeries()[1]->points(), QList<QPointF>{QPointF(10 + morning, 400)});
        QVERIFY(h->sampleSeries()[0]->markerShape() != h->sampleSeries()[1]->markerShape());
        for (QScatterSeries* s : h->sampleSeries()) {
            QVERIFY(s->attachedAxes().contains(h->bloodAxis()));
        }
        QVERIFY(h->targetBand());
        QCOMPARE(h->targetBand()->lowerSeries()->at(0).y(), 100.0);
        QCOMPARE(h->targetBand()->upperSeries()->at(0).y(), 300.0);
        QStringList legend;
        for (QLabel* l : h->findChildren<QLabel*>("legend")) legend << l->text();
        QVERIFY(legend.contains("Blood leucine above the target range"));
        QVERIFY(legend.contains("Target range (µmol/L)"));
        QVERIFY(legend.contains("Over the allowance (mg)"));
    }

    // Bars in two series (over the allowance apart), gaps with no bar and no allowance, the
    // allowance as a line broken at every day without one, and the summary of the logged days.
    void seriesHoldTheDays() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        QList<qreal> eaten(14, 0.0), over(14, 0.0);
        eaten[0] = 1000;
        over[3] = 2000;
        eaten[4] = 1400;
        eaten[9] = 700;
        over[13] = 1600;
        for (int i = 0; i < 14; ++i) {
            QCOMPARE(h->eatenSet()->at(i), eaten[i]);
            QCOMPARE(h->overSet()->at(i), over[i]);
            QCOMPARE(h->days()[size_t(i)].logged(), eaten[i] + over[i] > 0);
        }
        QVERIFY(h->eatenSet()->label() != h->overSet()->label());
        QVERIFY(h->eatenSet()->brush() != h->overSet()->brush());
        QVERIFY(h->overStriped());

        const std::vector<QLineSeries*>& lines = h->allowanceLines();
        QCOMPARE(lines.size(), size_t(3));
        QCOMPARE(points(lines[0]), (QList<QPointF>{{-0.5, 1500}, {0.5, 1500}}));
        QCOMPARE(points(lines[1]),
                 (QList<QPointF>{{2.5, 1500}, {3.5, 1500}, {3.5, 1500}, {4.5, 1500}}));
        QCOMPARE(points(lines[2]), (QList<QPointF>{{12.5, 1200}, {13.5, 1200}}));

        QCOMPARE(h->lblLogged()->text(), QStringLiteral("Days logged: 5 of 14"));
        QCOMPARE(h->lblOver()->text(), QStringLiteral("Days over the allowance: 2"));
        QCOMPARE(h->lblAverage()->text(), QStringLiteral("Average daily leucine: 1340 mg"));
        // (1000 + 2000 + 1400 + 1600) against (1500 + 1500 + 1500 + 1200): 300 mg over in all.
        QCOMPARE(h->lblDeviation()->text(),
                 QStringLiteral("Average deviation from the allowance: 75 mg over (5.3 %)"));
        QVERIFY(h->leucineAxis()->max() >= 2000);
        // A label at every tick, from 0 to the top of the axis.
        QVERIFY(h->leucineLabels()->labels().size() >= 5);
        QCOMPARE(h->leucineLabels()->labels().front(), QStringLiteral("0"));
        QCOMPARE(h->leucineLabels()->labels().back(), QString::number(h->leucineAxis()->max()));
        QVERIFY(h->leucineAxis()->titleText().contains("mg"));
        const int from = today().addDays(-13).year(), to = today().year();
        QCOMPARE(h->dayLabels()->title(), from == to
                                              ? QStringLiteral("Day (%1)").arg(to)
                                              : QStringLiteral("Day (%1–%2)").arg(from).arg(to));
        // The day most looked at, today, always has its label.
        QVERIFY(!h->dayLabels()->labels().empty());
        QCOMPARE(h->dayLabels()->labels().back().first, 13);
        QCOMPARE(h->dayLabels()->labels().back().second,
                 QLocale().toString(today(), QStringLiteral("d MMM")));
    }

    // What the chart shows, in pixels: a day over the allowance red and striped, a day within
    // it plain, the allowance line over the stripes, and each sample's mark in its colour.
    void drawsTheDays() {
        seedDiary();
        QVERIFY(blood::save_target("100", "300", blood::Unit::MicromolPerLitre));
        QVERIFY(blood::add_sample({diary::day_text(today().addDays(-9)), "12:00", "200", "", "", "",
                                   "", blood::Unit::MicromolPerLitre}));
        auto* h = openHistory();
        QVERIFY(h);
        h->resize(820, 560);
        QTRY_VERIFY(h->chartView()->width() > 500);
        QCoreApplication::sendPostedEvents();
        const QImage picture = h->chartView()->viewport()->grab().toImage();

        // Bar 3: 2000 mg over an allowance of 1500; bar 4: 1400 mg within it.
        QVERIFY(pixelsOf(h, picture, {2.75, 1900}, {3.25, 100}, kStripe) > 20);
        QVERIFY(pixelsOf(h, picture, {2.75, 1900}, {3.25, 100}, kOver) > 20);
        QCOMPARE(pixelsOf(h, picture, {3.75, 1300}, {4.25, 100}, kStripe), 0);
        QVERIFY(pixelsOf(h, picture, {3.75, 1300}, {4.25, 100}, kEaten) > 20);
        // The allowance line runs over the striped bar, not under it.
        const QPoint line = pixelOf(h, {3.0, 1500}, h->bars());
        QVERIFY(near(picture.pixelColor(line), h->palette().color(QPalette::WindowText)));
        // The sample at noon 9 days back, within the target range, in its mark's colour.
        QCOMPARE(h->sampleMarks()->marks().size(), size_t(1));
        const QPoint mark = pixelOf(h, {4.0, 200}, h->sampleSeries().front());
        QVERIFY(near(picture.pixelColor(mark), h->sampleMarks()->marks().front().fill));
    }

    // A click on a day's bar opens the Diary on that day.
    void barClickOpensTheDiary() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        QChart* chart = h->chart();
        const QPointF inBar = chart->mapToPosition(QPointF(3, 1000), h->bars());
        const QPoint at = h->chartView()->mapFromScene(chart->mapToScene(inBar));
        QTest::mouseClick(h->chartView()->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(openFormDiary());
        QCOMPARE(openFormDiary()->day(), today().addDays(-10));
        QCOMPARE(openFormDiary()->model()->rowCount(), 1);
    }

    // History only asks for a day; the menus' wiring opens it in the Diary. Made without the
    // menu, History opens no other window of itself.
    void dayOpenedAsksForTheDay() {
        seedDiary();
        auto* h = formHistory();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QSignalSpy asked(h, &formHistory::dayOpened);
        h->openDay(3);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.front().front().toDate(), today().addDays(-10));
        QVERIFY(!openFormDiary());
    }

    // The keyboard reaches the days as the pointer does: the chart takes focus on its last
    // day, Left and Home move, the day's figures become the chart's description, and Return
    // opens the Diary on the day.
    void keyboardOpensADay() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowActive(h));
        QCOMPARE(h->currentDay(), -1);
        QVERIFY(h->chartView()->accessibleDescription().startsWith("Days logged: 5 of 14"));
        h->chartView()->setFocus(Qt::TabFocusReason);
        QVERIFY(h->chartView()->hasFocus());
        QCOMPARE(h->currentDay(), 13);
        for (int i = 0; i < 3; ++i) QTest::keyClick(h->chartView(), Qt::Key_Left);
        QCOMPARE(h->currentDay(), 10);
        const QString description = h->chartView()->accessibleDescription();
        QVERIFY2(description.startsWith(dates::long_text(today().addDays(-3))),
                 qPrintable(description));
        QTest::keyClick(h->chartView(), Qt::Key_Home);
        QCOMPARE(h->currentDay(), 0);
        QTest::keyClick(h->chartView(), Qt::Key_Left);  // stays on the first day
        QCOMPARE(h->currentDay(), 0);
        QTest::keyClick(h->chartView(), Qt::Key_Return);
        QVERIFY(openFormDiary());
        QCOMPARE(openFormDiary()->day(), today().addDays(-13));
        QCOMPARE(openFormDiary()->model()->rowCount(), 1);
    }

    // A day's or a sample's tooltip stays while the pointer rests on it. Once the pointer has
    // rested a moment the application asks the chart for a tooltip of its own; the chart's items
    // have none, and that must not take the day's away. Off the bars it goes.
    void tooltipStaysWhileThePointerRests() {
        seedDiary();
        QVERIFY(blood::save_target("100", "300", blood::Unit::MicromolPerLitre));
        QVERIFY(blood::add_sample({diary::day_text(today().addDays(-10)), "08:30", "250", "", "",
                                   "", "", blood::Unit::MicromolPerLitre}));
        auto* h = openHistory();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowActive(h));
        QWidget* viewport = h->chartView()->viewport();
        const double morning = 8.5 / 24 - 0.5;
        const struct {
            QPoint at;
            QString tip;
        } marks[] = {
            {pixelOf(h, QPointF(3, 1000), h->bars()), history::day_tip(h->days()[3])},
            {pixelOf(h, QPointF(3 + morning, 250), h->sampleSeries().front()),
             QStringLiteral("within the target range")},
        };
        for (const auto& mark : marks) {
            QTest::mouseMove(h->windowHandle(), viewport->mapTo(h, mark.at));
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY2(QToolTip::text().contains(mark.tip), qPrintable(QToolTip::text()));
            // The pointer rests: the application's tooltip request, then longer than a tooltip
            // takes to fade.
            QHelpEvent rest(QEvent::ToolTip, mark.at, viewport->mapToGlobal(mark.at));
            QApplication::sendEvent(viewport, &rest);
            QTest::qWait(500);
            QVERIFY(QToolTip::isVisible());
            QVERIFY2(QToolTip::text().contains(mark.tip), qPrintable(QToolTip::text()));
            // Off the marks, on a day without entries, the tooltip goes.
            QTest::mouseMove(h->windowHandle(),
                             viewport->mapTo(h, pixelOf(h, QPointF(6, 100), h->bars())));
            QTRY_VERIFY(!QToolTip::isVisible());
        }
    }

    // Tab (Shift+Tab with `back`) until the focus leaves the control that has it, which a date
    // field does after its day, month and year; names the control that has it then.
    static QString tabOn(bool back = false) {
        QWidget* from = QApplication::focusWidget();
        for (int i = 0; i < 4 && QApplication::focusWidget() == from; ++i) {
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return describeControl(QApplication::focusWidget());
    }

    // On a window just opened, Tab goes from the range to the dates, then to the chart and round
    // again, and Shift+Tab back the same way; the chart takes its last day.
    void tabReachesTheChart() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowActive(h));
        QCOMPARE(describeControl(QApplication::focusWidget()), QStringLiteral("popRange"));
        QStringList forward;
        for (int i = 0; i < 4; ++i) forward << tabOn();
        QCOMPARE(forward, (QStringList{"dateFrom", "dateTo", "chartView", "popRange"}));
        QStringList back;
        for (int i = 0; i < 4; ++i) back << tabOn(true);
        QCOMPARE(back, (QStringList{"chartView", "dateTo", "dateFrom", "popRange"}));
        QCOMPARE(h->currentDay(), 13);
        // Reached by the keyboard, the chart shows the day's figures, and keeps them up.
        QCOMPARE(tabOn(true), QStringLiteral("chartView"));
        QTRY_VERIFY(QToolTip::isVisible());
        QTest::qWait(500);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), history::day_tip(h->days()[13]));
        // Passing through the dates changed none: the range is still the last 14 days.
        QCOMPARE(h->popRange()->currentText(), QStringLiteral("14 days"));
    }

    // A click on the chart where no bar stands gives it the keyboard on the day clicked, and
    // opens nothing; Return in a date field that was not changed keeps the range as it was.
    void clickGivesTheChartTheKeyboard() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowActive(h));
        QVERIFY(!h->chartView()->hasFocus());
        QTest::mouseClick(h->chartView()->viewport(), Qt::LeftButton, {},
                          pixelOf(h, QPointF(6, 100), h->bars()));
        QVERIFY(h->chartView()->hasFocus());
        QCOMPARE(h->currentDay(), 6);
        QVERIFY(!openFormDiary());
        QTest::keyClick(h->chartView(), Qt::Key_Right);
        QCOMPARE(h->currentDay(), 7);

        for (QDateEdit* field : {h->dateTo(), h->dateFrom()}) {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(h->popRange()->currentText(), QStringLiteral("14 days"));
            QCOMPARE(h->days().size(), size_t(14));
        }
    }

    // The ranges on offer, and two dates for any other.
    void rangesAndCustomDates() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        QStringList offered;
        for (int i = 0; i < h->popRange()->count(); ++i) offered << h->popRange()->itemText(i);
        QCOMPARE(offered,
                 (QStringList{"7 days", "14 days", "30 days", "90 days", "365 days", "Custom"}));

        h->popRange()->setCurrentIndex(0);
        emit h->popRange()->activated(0);
        QCOMPARE(h->days().size(), size_t(7));
        QCOMPARE(h->lblLogged()->text(), QStringLiteral("Days logged: 2 of 7"));
        h->popRange()->setCurrentIndex(4);
        emit h->popRange()->activated(4);
        QCOMPARE(h->days().size(), size_t(365));
        QCOMPARE(h->lblLogged()->text(), QStringLiteral("Days logged: 5 of 365"));

        h->dateFrom()->setDate(today().addDays(-10));
        h->dateTo()->setDate(today().addDays(-9));
        QCOMPARE(h->popRange()->currentText(), QStringLiteral("Custom"));
        QCOMPARE(h->days().size(), size_t(2));
        QCOMPARE(h->overSet()->at(0), 2000.0);
        QCOMPARE(h->lblAverage()->text(), QStringLiteral("Average daily leucine: 1700 mg"));
    }

    // A custom range of decades is drawn over its records, not a bar for each of its days,
    // and its summary still counts all of them.
    void aRangeOfDecadesDrawsItsRecords() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        const QDate from = today().addYears(-20), to = today().addYears(20);
        h->showRange(from, to);
        QCOMPARE(h->days().size(), size_t(14));
        QCOMPARE(h->days().front().date, today().addDays(-13));
        QCOMPARE(h->overSet()->at(13), 1600.0);
        QCOMPARE(h->lblLogged()->text(),
                 QStringLiteral("Days logged: 5 of %1").arg(from.daysTo(to) + 1));
        QVERIFY2(h->dayLabels()->title().endsWith(", first to last day recorded"),
                 qPrintable(h->dayLabels()->title()));
        QCOMPARE(recorder_->messages, QStringList());
    }

    // Over more than a year the day axis names months and years, on the first of a month;
    // a year or less keeps its days, counted back from the last.
    void longRangesNameTheirYears() {
        auto* h = openHistory();
        QVERIFY(h);
        h->resize(820, 560);
        QTRY_VERIFY(h->chartView()->width() > 500);
        h->showRange(QDate(2023, 11, 20), QDate(2026, 12, 16));
        const auto& labels = h->dayLabels()->labels();
        QVERIFY(labels.size() >= 3);
        for (const auto& [index, text] : labels) {
            const QDate day = h->days()[size_t(index)].date;
            QCOMPARE(day.day(), 1);
            QVERIFY2(text.contains(QString::number(day.year())), qPrintable(text));
        }
        QCOMPARE(h->dayLabels()->title(), QStringLiteral("Day (2023–2026)"));

        h->showRange(QDate(2025, 12, 17), QDate(2026, 12, 16));
        QCOMPARE(h->days().size(), size_t(365));
        QCOMPARE(h->dayLabels()->labels().back(), (std::pair<int, QString>{364, "16 Dec"}));
    }

    // Where bars are too thin for stripes, each day over the allowance is marked along the top
    // of the plot, and no bar is drawn with an outline that would cover it in red.
    void thinBarsShowTheDaysOver() {
        seedDiary();
        auto* h = openHistory();
        QVERIFY(h);
        h->resize(820, 560);
        QTRY_VERIFY(h->chartView()->width() > 500);
        h->popRange()->setCurrentIndex(4);
        emit h->popRange()->activated(4);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!h->overStriped());
        QCOMPARE(h->overSet()->pen().style(), Qt::NoPen);
        QCOMPARE(h->eatenSet()->pen().style(), Qt::NoPen);
        const QImage picture = h->chartView()->viewport()->grab().toImage();
        const int top = pixelOf(h, {0, h->leucineAxis()->max()}, h->bars()).y();
        const auto marked = [&](int index) {
            const QPoint at = pixelOf(h, {double(index), h->leucineAxis()->max()}, h->bars());
            return near(picture.pixelColor(at.x(), top + 2), kOver);
        };
        QVERIFY(marked(364));   // today, over
        QVERIFY(marked(354));   // ten days back, over
        QVERIFY(!marked(360));  // four days back, no allowance
        QVERIFY(!marked(300));  // nothing logged
        // The day within its allowance shows in its own colour, not an outline's red.
        const QPoint within = pixelOf(h, {355.0, 700}, h->bars());
        QVERIFY(near(picture.pixelColor(within), kEaten));

        // Wide bars keep their outlines.
        h->popRange()->setCurrentIndex(1);
        emit h->popRange()->activated(1);
        QCOMPARE(h->overSet()->pen().style(), Qt::SolidLine);
    }

    // A restored data file is read again, as when the window opens.
    void readsAgainAfterARestore() {
        auto* h = openHistory();
        QVERIFY(h);
        QCOMPARE(h->lblLogged()->text(), QStringLiteral("Days logged: 0 of 14"));
        seedDiary();
        QCOMPARE(h->lblLogged()->text(), QStringLiteral("Days logged: 0 of 14"));
        emit dataEvents()->dataReplaced();
        QCOMPARE(h->lblLogged()->text(), QStringLiteral("Days logged: 5 of 14"));
        QCOMPARE(h->overSet()->at(13), 1600.0);
    }

    // Under a dark palette the chart takes the window's colours: text stays readable.
    void followsADarkPalette() {
        auto* h = openHistory();
        QVERIFY(h);
        QPalette dark = h->palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        h->setPalette(dark);
        QCOMPARE(h->chart()->backgroundBrush().color(), QColor(0x18, 0x18, 0x18));
        QCOMPARE(h->leucineAxis()->labelsColor(), QColor(0xee, 0xee, 0xee));
        QCOMPARE(h->bars()->chart(), h->chart());
        QCOMPARE(h->dayLabels()->colour(), QColor(0xee, 0xee, 0xee));
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
