#pragma once

#include "blood/blood.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <vector>

namespace blood {

// The samples as the Blood Levels window lists them, newest first, levels in the chosen unit.
// A sample outside the target range says so in its own column, in words ("above", read aloud
// as "above the target range"), and that column and the leucine are drawn in the standing's
// colour. Every part but the standing is edited in place;
// an edit goes to the window's editor, which stores it and reads the list again, so the list
// always shows what the file holds.
class SampleModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        ColDay,
        ColTime,
        ColLeucine,
        ColStanding,
        ColIsoleucine,
        ColValine,
        ColAlloisoleucine,
        ColNote,
        ColumnCount
    };

    using Editor = std::function<void(int row, Field field, const QString& text)>;

    explicit SampleModel(QObject* parent = nullptr);

    // `samples` oldest first, as read_samples gives them.
    void setSamples(std::vector<Sample> samples);
    void setUnit(Unit unit);
    void setTarget(const Target& target);
    // The colours of samples below and above the range, chosen by the window for its palette.
    void setColours(const QColor& below, const QColor& above);
    const Sample& sample(int row) const { return samples_[size_t(row)]; }
    Unit unit() const { return unit_; }
    void setEditor(Editor editor) { editor_ = std::move(editor); }

    // The part a column edits; none for the standing.
    static std::optional<Field> fieldOf(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString cellText(const Sample& sample, int column) const;

    std::vector<Sample> samples_;  // newest first
    Unit unit_ = Unit::MicromolPerLitre;
    Target target_;
    QColor below_;
    QColor above_;
    Editor editor_;
};

}  // namespace blood
