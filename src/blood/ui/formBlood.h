#pragma once

#include "blood/blood.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QWidget>

class QLayout;
class QUndoStack;
namespace blood {
class SampleModel;
}

// Blood Levels: the samples the clinic measured, newest first, in the unit the user chooses,
// against the leucine target range from the clinic's letter; a panel adds a sample. One shared
// instance, not blocking; it opens where and as large as it was last closed (for as long as the
// program runs).
class formBlood : public QWidget {
    Q_OBJECT
  public:
    formBlood();
    ~formBlood() override;

    QComboBox* popUnit() const { return popUnit_; }
    QLineEdit* txtTargetLow() const { return txtTargetLow_; }
    QLineEdit* txtTargetHigh() const { return txtTargetHigh_; }
    QPushButton* btnSaveTarget() const { return btnSaveTarget_; }
    QLabel* lblTarget() const { return lblTarget_; }
    QTableView* lstSamples() const { return lstSamples_; }
    blood::SampleModel* model() const { return model_; }
    QDateEdit* dateDay() const { return dateDay_; }
    QTimeEdit* timeAt() const { return timeAt_; }
    QLineEdit* txtLeucine() const { return txtLeucine_; }
    QLineEdit* txtIsoleucine() const { return txtIsoleucine_; }
    QLineEdit* txtValine() const { return txtValine_; }
    QLineEdit* txtAlloisoleucine() const { return txtAlloisoleucine_; }
    QLineEdit* txtNote() const { return txtNote_; }
    QPushButton* btnAdd() const { return btnAdd_; }
    QUndoStack* undoStack() const { return undo_; }

    void btnAdd_Action();
    void btnSaveTarget_Action();
    // The unit chosen in the list of units, remembered in the data file.
    void chooseUnit(int index);
    void removeSample(int row);
    void editSample(int row, blood::Field field, const QString& text);

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    QLayout* CreateTargetBar();
    QWidget* CreateSamples();
    QWidget* CreateAddPanel();
    // Reads the unit, the range and the samples again, as when the window opens.
    void reload();
    void reloadSamples();
    void showUnit();
    void showTarget();
    void clearPanel();
    void chooseColours();

    QComboBox* popUnit_ = nullptr;
    QLabel* lblLow_ = nullptr;
    QLineEdit* txtTargetLow_ = nullptr;
    QLabel* lblHigh_ = nullptr;
    QLineEdit* txtTargetHigh_ = nullptr;
    QPushButton* btnSaveTarget_ = nullptr;
    QLabel* lblTarget_ = nullptr;
    QTableView* lstSamples_ = nullptr;
    blood::SampleModel* model_ = nullptr;
    QDateEdit* dateDay_ = nullptr;
    QTimeEdit* timeAt_ = nullptr;
    QLabel* lblLeucine_ = nullptr;
    QLineEdit* txtLeucine_ = nullptr;
    QLabel* lblIsoleucine_ = nullptr;
    QLineEdit* txtIsoleucine_ = nullptr;
    QLabel* lblValine_ = nullptr;
    QLineEdit* txtValine_ = nullptr;
    QLabel* lblAlloisoleucine_ = nullptr;
    QLineEdit* txtAlloisoleucine_ = nullptr;
    QLineEdit* txtNote_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QUndoStack* undo_ = nullptr;

    blood::Unit unit_ = blood::Unit::MicromolPerLitre;
    blood::Target target_;
    // The data file the samples shown were read from; writes to them carry it.
    data_identity::Identity file_;
};

// The shared Blood Levels window: the open one, or a new one, shown.
class formBlood* formBlood();
// The open Blood Levels window, or none; never makes one.
class formBlood* openFormBlood();

namespace blood_menu {
// Opens Blood Levels, or brings the open window to the front.
void open_blood_levels();
}  // namespace blood_menu
