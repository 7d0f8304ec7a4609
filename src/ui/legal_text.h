#pragma once

#include <QString>

// The text of the Legal and About window, kept in one place so the README can quote it.
namespace legal_text {

inline const QString kAuthorship = QStringLiteral("The Brevanto developers, December 2026");

inline const QString kPurpose = QStringLiteral(
    "Brevanto was written for people living with MSUD (maple syrup urine disease) to work out "
    "their leucine intake. Its calculations follow the article “The lowdown on leucine: grams, "
    "milligrams and exchanges” from the newsletter of the MSUD Family Support Group:\n"
    "https://www.msud-support.org/");

inline const QString kCaution = QStringLiteral(
    "Talk to your doctor before you use this product. Let your physician judge whether this "
    "software meets your own needs. You use it at your own risk.");

inline const QString kAgreementHeading = QStringLiteral("Liability Disclaimer And User Agreement");

inline const QString kGeneralHeading = QStringLiteral("General");
inline const QString kGeneral = QStringLiteral(
    "Brevanto is offered to you free of charge on the condition that you accept the terms, "
    "conditions and notices in this text without modification. By using the software you accept "
    "them.");

inline const QString kReliabilityHeading =
    QStringLiteral("Disclaimer Of Liability And Reliability");
inline const QString kReliability1 = QStringLiteral(
    "Although every effort has been made to get it right, errors may occur. The Brevanto "
    "developers take no responsibility for typographical errors or for the accuracy of the "
    "calculations and information, and give no warranty as to their quality, content, "
    "completeness, suitability, adequacy, sequence or accuracy.");
inline const QString kReliability2 = QStringLiteral(
    "The information is offered as it stands, without warranties of any kind, and with no "
    "promise that the software is free of errors.");
inline const QString kReliability3 = QStringLiteral(
    "Information reported as inaccurate or misleading will, within reason, be corrected or "
    "removed. Please send such reports to the Brevanto developers through the project’s issue "
    "tracker.");

inline const QString kDamagesHeading = QStringLiteral("Disclaimer Of Damages");
inline const QString kDamages = QStringLiteral(
    "You bear all risks of using this software, including damage to your computer, software or "
    "data by viruses or malfunction. The Brevanto developers are not liable for any direct, "
    "indirect, punitive, special, incidental or consequential damages arising from the use, "
    "misuse or inability to use the software or its information, on any legal ground, nor for "
    "any loss or injury caused by actions, omissions or circumstances beyond their control.");

inline const QString kAcknowledgmentsHeading = QStringLiteral("Acknowledgments");
inline const QString kIconCredit = QStringLiteral(
    "Application icon drawn by the Brevanto developers.\n"
    "The drawing ships with the program under resources/icons/.");
inline const QString kToolbarCredit = QStringLiteral(
    "Toolbar icons drawn by the Brevanto developers.\n"
    "The drawings ship with the program under resources/icons/toolbar/.");

// Paragraphs are separated by empty lines; a heading's text starts on the line below it.
inline QString full() {
    const QString gap = QStringLiteral("\n\n");
    const QString nl = QStringLiteral("\n");
    return kAuthorship + gap + kPurpose + gap + kCaution + gap + kAgreementHeading + gap +
           kGeneralHeading + nl + kGeneral + gap + kReliabilityHeading + nl + kReliability1 + nl +
           kReliability2 + nl + kReliability3 + gap + kDamagesHeading + nl + kDamages + gap +
           kAcknowledgmentsHeading + nl + kIconCredit + gap + kToolbarCredit;
}

}  // namespace legal_text
