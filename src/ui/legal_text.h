#pragma once

#include "app/languages.h"

#include <QString>
#include <QtGlobal>

// The text of the Legal and About window, kept in one place so the README can quote it. The
// constants are the English text; full() gives it in the language in force.
namespace legal_text {

inline const QString kAuthorship = QString::fromUtf8(
    //: Who wrote the program and when, the first line of the Legal and About text.
    QT_TRANSLATE_NOOP("legal_text", "The Brevanto developers, December 2026"));

inline const QString kPurpose = QString::fromUtf8(
    //: Keep the article's English title in quotes, and the address as it is.
    QT_TRANSLATE_NOOP(
        "legal_text",
        "Brevanto was written for people living with MSUD (maple syrup urine disease) to work out "
        "their leucine intake. Its calculations follow the article “The lowdown on leucine: grams, "
        "milligrams and exchanges” from the newsletter of the MSUD Family Support Group:\n"
        "https://www.msud-support.org/"));

inline const QString kCaution = QString::fromUtf8(
    //: Legal text. Translate the whole paragraph, then add one sentence saying that only the
    //: English text of these terms is binding and the translation is for convenience.
    QT_TRANSLATE_NOOP(
        "legal_text",
        "Talk to your doctor before you use this product. Let your physician judge whether this "
        "software meets your own needs. You use it at your own risk."));

inline const QString kAgreementHeading = QString::fromUtf8(
    //: Heading in the legal text of the Legal and About window.
    QT_TRANSLATE_NOOP("legal_text", "Liability Disclaimer And User Agreement"));

inline const QString kGeneralHeading = QString::fromUtf8(
    //: Heading in the legal text of the Legal and About window.
    QT_TRANSLATE_NOOP("legal_text", "General"));
inline const QString kGeneral = QString::fromUtf8(
    //: Legal text. Translate the whole paragraph, then add one sentence saying that only the
    //: English text of these terms is binding and the translation is for convenience.
    QT_TRANSLATE_NOOP(
        "legal_text",
        "Brevanto is offered to you free of charge on the condition that you accept the terms, "
        "conditions and notices in this text without modification. By using the software you "
        "accept them."));

inline const QString kReliabilityHeading = QString::fromUtf8(
    //: Heading in the legal text of the Legal and About window.
    QT_TRANSLATE_NOOP("legal_text", "Disclaimer Of Liability And Reliability"));
inline const QString kReliability1 = QString::fromUtf8(
    //: Legal text. Translate the whole paragraph, then add one sentence saying that only the
    //: English text of these terms is binding and the translation is for convenience.
    QT_TRANSLATE_NOOP(
        "legal_text",
        "Although every effort has been made to get it right, errors may occur. The Brevanto "
        "developers take no responsibility for typographical errors or for the accuracy of the "
        "calculations and information, and give no warranty as to their quality, content, "
        "completeness, suitability, adequacy, sequence or accuracy."));
inline const QString kReliability2 = QString::fromUtf8(
    //: Legal text. Translate the whole paragraph, then add one sentence saying that only the
    //: English text of these terms is binding and the translation is for convenience.
    QT_TRANSLATE_NOOP(
        "legal_text",
        "The information is offered as it stands, without warranties of any kind, and with no "
        "promise that the software is free of errors."));
inline const QString kReliability3 = QString::fromUtf8(
    //: Legal text. Translate the whole paragraph, then add one sentence saying that only the
    //: English text of these terms is binding and the translation is for convenience.
    QT_TRANSLATE_NOOP(
        "legal_text",
        "Information reported as inaccurate or misleading will, within reason, be corrected or "
        "removed. Please send such reports to the Brevanto developers through the project’s issue "
        "tracker."));

inline const QString kDamagesHeading = QString::fromUtf8(
    //: Heading in the legal text of the Legal and About window.
    QT_TRANSLATE_NOOP("legal_text", "Disclaimer Of Damages"));
inline const QString kDamages = QString::fromUtf8(
    //: Legal text. Translate the whole paragraph, then add one sentence saying that only the
    //: English text of these terms is binding and the translation is for convenience.
    QT_TRANSLATE_NOOP(
        "legal_text",
        "You bear all risks of using this software, including damage to your computer, software or "
        "data by viruses or malfunction. The Brevanto developers are not liable for any direct, "
        "indirect, punitive, special, incidental or consequential damages arising from the use, "
        "misuse or inability to use the software or its information, on any legal ground, nor for "
        "any loss or injury caused by actions, omissions or circumstances beyond their control."));

inline const QString kAcknowledgmentsHeading = QString::fromUtf8(
    //: Heading in the legal text of the Legal and About window.
    QT_TRANSLATE_NOOP("legal_text", "Acknowledgments"));
inline const QString kIconCredit = QString::fromUtf8(
    //: Keep the folder names as they are.
    QT_TRANSLATE_NOOP("legal_text",
                      "Application icon drawn by the Brevanto developers.\n"
                      "The drawing ships with the program under resources/icons/."));
inline const QString kToolbarCredit = QString::fromUtf8(
    //: Keep the folder names as they are.
    QT_TRANSLATE_NOOP("legal_text",
                      "Toolbar icons drawn by the Brevanto developers.\n"
                      "The drawings ship with the program under resources/icons/toolbar/."));

// Paragraphs are separated by empty lines; a heading's text starts on the line below it.
inline QString full() {
    const auto t = [](const QString& english) {
        return languages::translated("legal_text", english);
    };
    const QString gap = QStringLiteral("\n\n");
    const QString nl = QStringLiteral("\n");
    return t(kAuthorship) + gap + t(kPurpose) + gap + t(kCaution) + gap + t(kAgreementHeading) +
           gap + t(kGeneralHeading) + nl + t(kGeneral) + gap + t(kReliabilityHeading) + nl +
           t(kReliability1) + nl + t(kReliability2) + nl + t(kReliability3) + gap +
           t(kDamagesHeading) + nl + t(kDamages) + gap + t(kAcknowledgmentsHeading) + nl +
           t(kIconCredit) + gap + t(kToolbarCredit);
}

}  // namespace legal_text
