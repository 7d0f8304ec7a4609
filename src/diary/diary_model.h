#pragma once

#include "diary/diary.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace diary {

// The day's entries as the Diary window's table shows them, one row per entry in the order
// read_day gives. Every cell is editable in place; an edit is handed to the window's
// editor, which stores it and reloads the day, so the table always shows what the file holds.
class DiaryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Isoleucine and Valine are shown only on days when an entry has them.
    enum Column {
        Time,
        Meal,
        Food,
        Servings,
        Protein,
        Leucine,
        Exchanges,
        Isoleucine,
        Valine,
        ColumnCount
    };

    // Gets the row and the entry's texts with the edited cell changed.
    using Editor = std::function<void(int row, const EntryTexts& texts)>;

    explicit DiaryModel(QObject* parent = nullptr);

    void setEntries(std::vector<Entry> entries);
    const std::vector<Entry>& entries() const { return entries_; }
    const Entry& entry(int row) const { return entries_[size_t(row)]; }
    void setEditor(Editor editor) { editor_ = std::move(editor); }

    // A cell's text as the entry holds it: figures through number::text, unknown figures empty,
    // the meal as stored. The views get figures with the user's decimal separator and the meal
    // in the language in force; a meal typed as shown is stored under its English name.
    static QString cellText(const Entry& entry, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<Entry> entries_;
    Editor editor_;
};

}  // namespace diary
