#pragma once

#include "blood/blood.h"
#include "diary/diary.h"
#include "history/history.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The clinic report: what a family brings to a clinic visit about a range of days. Its texts,
// rows and figures are made here; the window layer only paints them onto pages (a PDF file or
// a printer), with the History chart drawn from `chart_days` and `samples`.
namespace clinic_report {

// The days asked for; an open end reaches to the first or last day with anything recorded.
struct Range {
    std::optional<QDate> from;
    std::optional<QDate> to;
};

// A table as it is printed: the column titles, then the rows, or a line saying why it is
// empty.
struct Table {
    QStringList header;
    std::vector<QStringList> rows;
    QString empty_text;
};

struct Report {
    QDate first, last;
    QString title;        // "Clinic report"
    QString period_text;  // "Period: Mon 1 Sep 2026 to Sun 30 Nov 2026 (91 days)"
    QString made_text;    // "Made with Brevanto on Wed 16 Dec 2026"
    // What the clinic prescribed, as it stands now: "Daily leucine allowance now: 1500 mg" (or
    // "not set"), then the target range (target_text).
    QString allowance_text;

    // The days the chart draws (the period, unless it is longer than a chart draws) and what
    // the period adds up to, line by line. Made from the logged days alone: a period of
    // centuries costs no more than its records.
    history::ChartSpan chart;
    std::vector<history::Day> chart_days;  // from chart.first to chart.last, one for each bar
    history::Summary summary;
    QStringList summary_lines;

    Table totals;  // one row per logged day

    blood::Unit unit = blood::Unit::MicromolPerLitre;
    blood::Target target;
    std::vector<blood::Sample> samples;  // those of the period
    QString target_text;                 // "Leucine target range: 100 to 300 µmol/L"
    QString blood_summary_text;          // "Samples: 3, 1 below, 2 within the target range"
    Table blood;                         // one row per sample, its note as note_text gives it
};

// Makes the report from what has been read: `totals` and `samples` may reach beyond the
// range. An open start is the first day with anything recorded; an open end is today, or the
// last day recorded when that is later. `allowance`: the daily allowance in force, if any.
Report make(const Range& range, const std::vector<diary::DayTotal>& totals,
            const std::vector<blood::Sample>& samples, const blood::SettingsRead& settings,
            std::optional<double> allowance, QDate today);

// The most characters of a note the report shows.
inline constexpr int kNoteShown = 200;
// A sample's note as its row shows it: on one line (line breaks, tabs and other control
// characters as single spaces), and a long one cut after about kNoteShown characters, between
// two characters as a reader sees them, with an ellipsis. The note itself is kept whole.
QString note_text(const QString& note);

struct Read {
    std::optional<Report> report;
    QString message;  // the one message when the data could not be read
};
// Reads the diary and the blood levels for `range` and makes the report. Reads only: a file
// without the diary's or the blood tables gives a report with nothing logged.
Read read(const Range& range, QDate today = QDate::currentDate());

// The first day the dialog offers: three months back, the usual time between two clinic
// visits, or the first day with anything recorded when the diary is younger than that (today at
// the latest). Reads only; three months back when nothing can be read.
QDate default_from(QDate today = QDate::currentDate());

// The name the file dialog suggests: "brevanto-clinic-report-2026-12-16.pdf".
QString default_file_name(QDate today = QDate::currentDate());

// The message refusing `target` when a report written there would replace the data file or its
// journal (db_routines::data_file_part()), else a null string.
QString refusal(const QString& target);

// Writes the finished PDF to `target` (mode as private_files::write_file gives it), unless
// refusal() refuses it. Null on success, else the one message.
QString write(const QString& target, const QByteArray& pdf);

QString written_message(const QString& target);

// One of the messages below (kReportFailed, ...) in the language in force.
QString in_force(const QString& english);

// The messages in English; write() and refusal() give them in the language in force
// (languages::translated("clinic_report", ...)).
//: %1 the file as a full path, %2 the system's reason.
inline const QString kReportFailed = QString::fromUtf8(
    QT_TRANSLATE_NOOP("clinic_report", "The clinic report could not be written to %1. Error: %2"));
inline const QString kReportNotPainted = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "clinic_report", "The clinic report could not be made: its pages could not be painted."));
inline const QString kReportIsDataFile = QString::fromUtf8(
    QT_TRANSLATE_NOOP("clinic_report",
                      "The clinic report could not be written: choose a file other than the "
                      "data file itself."));
inline const QString kReportIsJournal = QString::fromUtf8(
    QT_TRANSLATE_NOOP("clinic_report",
                      "The clinic report could not be written: choose a file other than the "
                      "data file's journal."));

}  // namespace clinic_report
