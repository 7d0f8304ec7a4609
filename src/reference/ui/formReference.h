#pragma once

#include "diary/diary.h"
#include "reference/food_reference.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace food_reference {
class FoundModel;
}

// Save as Food…: asks the category and the name of a portion of a reference food, then saves it
// to the food list as the Add dialog saves a calculation. Window-modal over the Food Reference.
class formReferenceSave : public QWidget {
    Q_OBJECT
  public:
    formReferenceSave(QWidget* parent, const QString& name, const food_reference::Portion& portion);

    QLineEdit* txtName() const { return txtName_; }
    QComboBox* popCategory() const { return popCategory_; }
    QPushButton* btnSave() const { return btnSave_; }
    QPushButton* btnCancel() const { return btnCancel_; }

    void btnSave_Action();

  signals:
    // The food was stored: its name and category as saved.
    void saved(const QString& name, const QString& category);

  private:
    food_reference::Portion portion_;
    QLineEdit* txtName_ = nullptr;
    QComboBox* popCategory_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

// The Food Reference: measured leucine, isoleucine and valine of the USDA's foods, searched as
// the user types; a portion of the chosen food in an amount and measure, which can be logged to
// the diary or saved as a food. One shared instance, not blocking; it opens where and as large
// as it was last closed (for as long as the program runs).
class formReference : public QWidget {
    Q_OBJECT
  public:
    // The most rows a search lists; the count line says when more matched.
    static constexpr int kShown = 200;

    // Reads the reference at `path`; without one (none installed) the window says so.
    explicit formReference(std::optional<QString> path = food_reference::default_path());
    ~formReference() override;

    QLineEdit* txtSearch() const { return txtSearch_; }
    QTableView* lstFoods() const { return lstFoods_; }
    food_reference::FoundModel* model() const { return model_; }
    QLabel* lblCount() const { return lblCount_; }
    // The reference's trouble in words, shown in place of the list; hidden while it is readable.
    QLabel* lblProblem() const { return lblProblem_; }
    QLabel* lblStatus() const { return lblStatus_; }
    // The "Portion" box and its controls are made when a food is first chosen: a window opened
    // to search makes, lays out and paints only what searching needs. Asking for one of them
    // makes them (disabled while no food is chosen).
    QLabel* lblFood() { return (makePortion(), lblFood_); }
    QLabel* lblGroup() { return (makePortion(), lblGroup_); }
    QLineEdit* txtAmount() { return (makePortion(), txtAmount_); }
    QComboBox* popMeasure() { return (makePortion(), popMeasure_); }
    QLabel* lblLeucine() { return (makePortion(), lblLeucine_); }
    QLabel* lblIsoleucine() { return (makePortion(), lblIsoleucine_); }
    QLabel* lblValine() { return (makePortion(), lblValine_); }
    QLabel* lblProtein() { return (makePortion(), lblProtein_); }
    QLabel* lblExchanges() { return (makePortion(), lblExchanges_); }
    QLabel* lblShare() { return (makePortion(), lblShare_); }
    QPushButton* btnLog() { return (makePortion(), btnLog_); }
    QPushButton* btnSave() { return (makePortion(), btnSave_); }
    QLabel* lblNote() const { return lblNote_; }
    // The open Save as Food dialog, or none.
    formReferenceSave* saveDialog() const { return saveDialog_; }

    // Whether the reference could be read.
    bool readable() const { return reference_ != nullptr; }
    // Lists the foods matching `typed`, as typing it in the search field does.
    void search(const QString& typed);
    // Shows the food of the list's row `row` below the list.
    void chooseRow(int row);
    // The chosen food, if any.
    const std::optional<food_reference::Food>& chosen() const { return food_; }
    // The portion that the amount and measure give, or none while the amount is no number
    // above 0 (or no food is chosen).
    std::optional<food_reference::Portion> portion() const;
    // The name a logged or saved portion carries.
    QString portionName() const;

    void btnLog_Action();
    void btnSave_Action();
    // Says in the status line that the portion was logged to `day`'s diary.
    void showLogged(QDate day);

  signals:
    // Log to Diary was pressed: the portion as a diary entry. The day, time and meal are left
    // for the diary to choose.
    void logRequested(const diary::LogInput& input);
    // A portion was saved to the food list.
    void foodSaved();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    QLayout* CreateButtons();
    // Makes the portion's box and controls, once.
    void makePortion();
    void showFood();
    void showPortion();
    void measureChosen();
    // Chooses the list's current row, or its first, and moves on to the amount.
    void chooseAndGoOn();

    QLineEdit* txtSearch_ = nullptr;
    QTableView* lstFoods_ = nullptr;
    food_reference::FoundModel* model_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QLabel* lblProblem_ = nullptr;
    QWidget* panel_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    QLabel* lblFood_ = nullptr;
    QLabel* lblGroup_ = nullptr;
    QLineEdit* txtAmount_ = nullptr;
    QComboBox* popMeasure_ = nullptr;
    QLabel* lblLeucine_ = nullptr;
    QLabel* lblIsoleucine_ = nullptr;
    QLabel* lblValine_ = nullptr;
    QLabel* lblProtein_ = nullptr;
    QLabel* lblExchanges_ = nullptr;
    QLabel* lblShare_ = nullptr;
    QLabel* lblNote_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QPushButton* btnLog_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPointer<formReferenceSave> saveDialog_;

    std::unique_ptr<food_reference::Reference> reference_;
    std::optional<food_reference::Food> food_;
    std::vector<food_reference::Measure> measures_;
};

// The shared Food Reference window: the open one, or a new one, shown.
class formReference* formReference();
// The open Food Reference window, or none; never makes one.
class formReference* openFormReference();

namespace reference_menu {
// Opens the Food Reference, or brings the open window to the front, and returns it.
class ::formReference* open_reference();
// Where the windows made by the menus (Food Reference, Recipes) read the reference; tests point
// it at a file of their own. An empty path is the installed reference again
// (food_reference::default_path()).
void use_path(const QString& path);
std::optional<QString> path();
}  // namespace reference_menu
