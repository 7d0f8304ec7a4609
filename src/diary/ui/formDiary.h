#pragma once

#include "diary/diary.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QCompleter;
class QLayout;
class QModelIndex;
class QTimer;
class QUndoStack;
namespace diary {
class DiaryModel;
}
namespace food_reference {
class Reference;
struct Food;
struct Measure;
}  // namespace food_reference
class FoodCompletions;

// The Diary: one day's entries, that day's totals against its allowance, and a panel that logs
// a food. One shared instance, not blocking; it opens where and as large as it was last closed
// (for as long as the program runs: nothing is kept outside the data file).
class formDiary : public QWidget {
    Q_OBJECT
  public:
    formDiary();
    ~formDiary() override;

    // The day shown, as the day field holds it.
    QDate day() const;
    void showDay(QDate day);

    // Fills the add panel with one portion's figures of a food that is not saved, the focus in
    // "Food"; nothing is written until Log.
    void fillPanel(const diary::PanelFigures& figures);

    QPushButton* btnPrevDay() const { return btnPrevDay_; }
    QDateEdit* dateDay() const { return dateDay_; }
    QPushButton* btnNextDay() const { return btnNextDay_; }
    QPushButton* btnToday() const { return btnToday_; }
    QTableView* lstEntries() const { return lstEntries_; }
    diary::DiaryModel* model() const { return model_; }
    QLabel* lblLeucine() const { return lblLeucine_; }
    QProgressBar* barLeucine() const { return barLeucine_; }
    QLabel* lblRemaining() const { return lblRemaining_; }
    QLabel* lblProtein() const { return lblProtein_; }
    QLabel* lblExchanges() const { return lblExchanges_; }
    QLabel* lblIsoleucine() const { return lblIsoleucine_; }
    QLabel* lblValine() const { return lblValine_; }
    QLineEdit* txtFood() const { return txtFood_; }
    QLineEdit* txtPortion() const { return txtPortion_; }
    // Shown while the food chosen is one of the food reference: 100 g or one of its measures.
    QComboBox* popMeasure() const { return popMeasure_; }
    QComboBox* popMeal() const { return popMeal_; }
    QTimeEdit* timeAt() const { return timeAt_; }
    QLineEdit* txtLeucine() const { return txtLeucine_; }
    QLineEdit* txtProtein() const { return txtProtein_; }
    QLineEdit* txtExchanges() const { return txtExchanges_; }
    QLineEdit* txtIsoleucine() const { return txtIsoleucine_; }
    QLineEdit* txtValine() const { return txtValine_; }
    QPushButton* btnLog() const { return btnLog_; }
    QCompleter* completer() const { return completer_; }
    // What the Food field offers for the text typed: the diary's own names, then the recipes,
    // then the food reference's; the shown text of the last two says which they are.
    QAbstractItemModel* completions() const;
    QUndoStack* undoStack() const { return undo_; }

    void btnLog_Action();
    // Reads the day and, when next typed, the completions again: an entry was logged from
    // another window.
    void refresh();
    void removeEntry(int row);
    void editEntry(int row, const diary::EntryTexts& texts);
    // Chooses a completion of the Food field, as picking it from the list does.
    void chooseFood(const QString& name);
    // Chooses a recipe's row of the Food field (one portion of it), as picking it from the list
    // does; a logged or saved food of the same name is chooseFood's.
    void chooseRecipe(const QString& name);
    // Chooses a food of the food reference by its number, as picking it from the list does.
    void chooseReferenceFood(qint64 number);
    // Where the food reference is read from: the installed one unless set. It is opened when a
    // search first needs it; one that is missing or cannot be read offers nothing.
    void setReferencePath(const QString& path);

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    QLayout* CreateDayBar();
    QWidget* CreateEntries();
    QLayout* CreateTotals();
    QWidget* CreateAddPanel();
    void reload();
    void showTotals();
    void loadSuggestions();
    void forgetSuggestions();
    void clearPanel();
    void foodEdited(const QString& text);
    void offerCompletions(const QString& text);
    void fillSuggestion(const diary::Suggestion& suggestion);
    void fitList();
    const food_reference::Reference* reference();
    void leaveReference();
    void fillMeasure();
    QString loggedName() const;
    void followClock();
    void setTime(QTime time);
    void setMeal(const QString& meal);

    QPushButton* btnPrevDay_ = nullptr;
    QDateEdit* dateDay_ = nullptr;
    QPushButton* btnNextDay_ = nullptr;
    QPushButton* btnToday_ = nullptr;
    QTableView* lstEntries_ = nullptr;
    diary::DiaryModel* model_ = nullptr;
    QLabel* lblLeucine_ = nullptr;
    QProgressBar* barLeucine_ = nullptr;
    QLabel* lblRemaining_ = nullptr;
    QLabel* lblProtein_ = nullptr;
    QLabel* lblExchanges_ = nullptr;
    QLabel* lblIsoleucine_ = nullptr;
    QLabel* lblValine_ = nullptr;
    QLineEdit* txtFood_ = nullptr;
    QLineEdit* txtPortion_ = nullptr;
    QLabel* lblMeasure_ = nullptr;
    QComboBox* popMeasure_ = nullptr;
    QComboBox* popMeal_ = nullptr;
    QTimeEdit* timeAt_ = nullptr;
    QLineEdit* txtLeucine_ = nullptr;
    QLineEdit* txtProtein_ = nullptr;
    QLineEdit* txtExchanges_ = nullptr;
    QLineEdit* txtIsoleucine_ = nullptr;
    QLineEdit* txtValine_ = nullptr;
    QPushButton* btnLog_ = nullptr;
    QCompleter* completer_ = nullptr;
    FoodCompletions* completions_ = nullptr;
    QUndoStack* undo_ = nullptr;
    QTimer* clock_ = nullptr;  // "clockTimer": at each new minute, Time follows the clock

    // Until the person changes them, Time is now and Meal follows Time.
    bool timeEdited_ = false;
    bool mealChosen_ = false;
    bool mealFromFood_ = false;  // the meal chosen is the saved food's category
    bool settingPanel_ = false;  // the program, not the person, is setting Time or Meal
    std::optional<double> allowance_;
    // The data file the entries shown were read from; writes to them carry it.
    data_identity::Identity file_;
    // The columns' widths on an ordinary day, and on a day with isoleucine and valine.
    std::vector<int> widths_;
    std::vector<int> closeWidths_;
    bool aminoAcidsShown_ = false;
    bool suggestionsLoaded_ = false;
    std::vector<diary::Suggestion> suggestions_;
    std::vector<diary::Suggestion> recipeSuggestions_;  // one portion of each recipe
    // What the chosen completion brought that has no field of its own.
    QString chosenFood_;
    QString servings_;
    std::optional<qint64> foodId_;
    // The food reference, opened at the first search; nothing when it could not be.
    std::optional<QString> referencePath_;
    std::unique_ptr<food_reference::Reference> reference_;
    bool referenceOpened_ = false;
    // The reference food chosen, with its measures, while the panel logs a measure of it.
    std::unique_ptr<food_reference::Food> referenceFood_;
    std::vector<food_reference::Measure> measures_;
};

// What the Diary takes for now: the system's clock unless another is set (the tests set theirs).
namespace diary_clock {
using Clock = std::function<QDateTime()>;
// An empty clock is the system's again.
void set(Clock clock);
QDateTime now();
}  // namespace diary_clock

// The shared Diary window: the open one, or a new one, shown.
class formDiary* formDiary();
// The open Diary window, or none; never makes one.
class formDiary* openFormDiary();

// What the Diary menu's commands, and History's days, ask of the Diary.
namespace diary_menu {

// Opens the Diary (on today when it was not open).
void open_diary();
// Opens the Diary on the given day.
void open_day(QDate day);
// Opens the Diary on today with the calculator's result in the add panel.
void log_calculation(const diary::Calculation& calc);
// Logs the ticked foods of the meals page to today, then opens the Diary on today.
void log_ticked(const std::vector<diary::FoodCells>& foods);
// Logs one portion from another window (the food reference): to the day the Diary shows when
// it is open, else today; at the Diary clock's now when `time` is empty, and under the meal for
// that time when `meal` is empty (input.day is ignored). A failure is told and gives nothing.
// On success the open Diary shows the entry, without being opened, focused or raised, and the
// day logged is given.
std::optional<QDate> log_portion(diary::LogInput input);
}  // namespace diary_menu
