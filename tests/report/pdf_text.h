#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A PDF read back the way a person or a program would: its text through poppler's pdftotext
// (the -layout form keeps a table's row on one line), its pages through pdfinfo.
namespace pdf_text {

inline QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The fonts' ligatures ("ﬀ" in "Difference") read back as their letters.
inline QString text(const QString& pdf) {
    const QString raw =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QString letters;
    for (const QChar c : raw) {
        letters += c.unicode() >= 0xfb00 && c.unicode() <= 0xfb06 ? c.decomposition() : QString(c);
    }
    return letters;
}

// "Page size: 595 x 842 pts (A4)": the name in brackets ("A4", "letter"), and "Pages:" as a number.
inline QString page_size(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:[^\\n]*\\(([^)]*)\\)")).match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}
inline int pages(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    return QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(info).captured(1).toInt();
}

// Whether `text` holds the cells in this order on one line, with only spaces between them.
inline bool has_row(const QString& text, const QStringList& cells) {
    QStringList escaped;
    for (const QString& cell : cells) escaped << QRegularExpression::escape(cell);
    return QRegularExpression(QStringLiteral("(^|\\n)[ ]*") + escaped.join(QStringLiteral("[ ]+")) +
                              QStringLiteral("[ ]*(\\n|$)"))
        .match(text)
        .hasMatch();
}

// Whether the tools are there; scripts/setup installs them (poppler-utils) for the tests.
inline bool available() {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
}

}  // namespace pdf_text
