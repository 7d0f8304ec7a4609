#pragma once

#include "recipes/recipes.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QWidget;

// A recipe card: the recipe's name, what it makes, its ingredients with their figures, the
// whole recipe's totals and one portion's figures, and the day it was made. The card is handed
// its recipe and paints onto any paged device: the PDF writer or the printer, through the same
// print and PDF path as the clinic report.
namespace recipe_card {

//: %1 is the file as a full path, %2 the system's reason.
inline const QString kCardFailed = QString::fromUtf8(
    QT_TRANSLATE_NOOP("recipe_card", "The recipe card could not be written to %1. Error: %2"));
inline const QString kCardNotPainted = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipe_card", "The recipe card could not be made: its page could not be painted."));
inline const QString kCardIsDataFile = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipe_card",
    "The recipe card could not be written: choose a file other than the data file itself."));
inline const QString kCardIsJournal = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "recipe_card",
    "The recipe card could not be written: choose a file other than the data file's journal."));

// A recipe's figures for a person to read, a line each: leucine with its exchanges, then protein,
// isoleucine and valine. A figure that only some ingredients have says so ("Protein 4.2 g in 3
// of 5 ingredients", as the Diary says "in 2 of 3 entries"), one that none has says it is not
// known: a partial sum is never passed off as the whole.
QStringList figure_lines(const recipes::Figures& figures);
// What a recipe makes, in words: "Makes 1 portion", "Makes 12 portions".
QString makes_text(double portions);

class Card {
  public:
    Card(recipes::Recipe recipe, QDate made);

    const QString& title() const { return recipe_.name; }
    // Paints the card, over further pages when its ingredients run on. Null on success, else
    // the one message.
    QString paint(QPagedPaintDevice& device) const;

  private:
    recipes::Recipe recipe_;
    QDate made_;
};

// The file name a card is suggested under: the recipe's name without characters a file name
// cannot hold, and ".pdf".
QString suggested_file_name(const QString& recipe_name);

// Null when `file` may take a card; the refusal when it is the data file or its journal.
QString refusal(const QString& file);
// Writes a finished card to `file`, whole and readable by its owner only, unless refused. Null
// on success, else the one message.
QString write(const QString& file, const QByteArray& pdf);
// Paints the card as a PDF and writes it to `file`. Null on success, else the one message.
QString write_card(const QString& file, const Card& card);
QString written_message(const QString& file);

// Prints the card through the system's print dialog, as File > Print… prints the report.
void print_card(QWidget* parent, const Card& card);

}  // namespace recipe_card
