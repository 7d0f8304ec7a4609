#pragma once

#include "diary/diary.h"
#include "recipes/recipes.h"
#include "reference/food_reference.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCompleter;
class QStandardItemModel;
class QUndoStack;
namespace recipes {
class IngredientModel;
}

// Save as Food…: asks the category one portion of the recipe is saved under, then saves it to
// the food list as the Add dialog saves a calculation. Window-modal over the Recipes window.
class formRecipeSave : public QWidget {
    Q_OBJECT
  public:
    formRecipeSave(QWidget* parent, recipes::Recipe recipe);

    QComboBox* popCategory() const { return popCategory_; }
    QPushButton* btnSave() const { return btnSave_; }
    QPushButton* btnCancel() const { return btnCancel_; }

    void btnSave_Action();

  signals:
    // The portion was stored under `category`.
    void saved(const QString& category);

  private:
    recipes::Recipe recipe_;
    QComboBox* popCategory_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

// Recipes: the dishes a family cooks, each with its ingredients from the food list, the food
// reference or typed figures, the whole recipe's figures and one portion's. A portion can be
// logged to the diary, saved as a food or printed on a recipe card. One shared instance, not
// blocking; it opens where and as large as it was last closed (for as long as the program runs).
class formRecipes : public QWidget {
    Q_OBJECT
  public:
    // Where a chosen ingredient comes from, as the add panel asks for its amount.
    enum class Pick { None, Reference, Food, Typed };

    // `reference` is where the food reference is read, opened when first searched; without one
    // the Add ingredient field offers saved foods and typed figures only.
    explicit formRecipes(std::optional<QString> reference = food_reference::default_path());
    ~formRecipes() override;

    QListWidget* lstRecipes() const { return lstRecipes_; }
    QPushButton* btnNew() const { return btnNew_; }
    QPushButton* btnDuplicate() const { return btnDuplicate_; }
    QPushButton* btnDelete() const { return btnDelete_; }
    QLineEdit* txtName() const { return txtName_; }
    QLineEdit* txtMakes() const { return txtMakes_; }
    QTableView* lstIngredients() const { return lstIngredients_; }
    recipes::IngredientModel* model() const { return model_; }
    QLineEdit* txtAdd() const { return txtAdd_; }
    QCompleter* completer() const { return completer_; }
    QStandardItemModel* suggestions() const { return suggestions_; }
    QStackedWidget* addPanel() const { return addPanel_; }
    QLineEdit* txtAmount() const { return txtAmount_; }
    QComboBox* popMeasure() const { return popMeasure_; }
    QLineEdit* txtServings() const { return txtServings_; }
    QLineEdit* txtLeucine() const { return txtLeucine_; }
    QLineEdit* txtProtein() const { return txtProtein_; }
    QLineEdit* txtIsoleucine() const { return txtIsoleucine_; }
    QLineEdit* txtValine() const { return txtValine_; }
    QPushButton* btnAdd() const { return btnAdd_; }
    QLabel* lblTotals() const { return lblTotals_; }
    QLabel* lblPortion() const { return lblPortion_; }
    QLineEdit* txtPortionsEaten() const { return txtPortionsEaten_; }
    QPushButton* btnLog() const { return btnLog_; }
    QPushButton* btnSaveFood() const { return btnSaveFood_; }
    QPushButton* btnPrint() const { return btnPrint_; }
    QPushButton* btnPdf() const { return btnPdf_; }
    QLabel* lblStatus() const { return lblStatus_; }
    QUndoStack* undoStack() const { return undo_; }
    formRecipeSave* saveDialog() const { return saveDialog_; }

    // The recipe shown, as read from the file.
    const std::optional<recipes::Recipe>& recipe() const { return recipe_; }
    Pick pick() const { return pick_; }

    // Shows the recipe of that ID (none: the first of the list).
    void showRecipe(qint64 id);
    void btnNew_Action();
    void btnDuplicate_Action();
    void btnDelete_Action();
    void saveName();
    void saveMakes();
    // Lists what the Add ingredient field offers for `typed`, as typing it does.
    void suggest(const QString& typed);
    // Chooses the suggestion of that row, as picking it from the list does.
    void chooseSuggestion(int row);
    // Chooses what the field's text names: a saved food or a reference food of exactly that
    // name, else typed figures.
    void chooseTyped();
    void btnAdd_Action();
    void removeIngredient(int row);
    void editIngredient(int row, recipes::Field field, const QString& text);
    void btnLog_Action();
    void btnSaveFood_Action();
    void btnPrint_Action();
    void btnPdf_Action();
    // Says in the status line that a portion was logged to `day`'s diary.
    void showLogged(QDate day);

  signals:
    // Log a Portion was pressed: the portions as a diary entry, day, time and meal left for the
    // diary.
    void logRequested(const diary::LogInput& input);
    // A portion was saved to the food list.
    void foodSaved();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows a recipe just made (new or duplicated), makes it undoable and puts the cursor in its
    // name.
    void recipeMade(qint64 id, const QString& caption);
    void CreateControls();
    QWidget* CreateListSide();
    QWidget* CreateRecipeSide();
    QWidget* CreateAddPanel();
    QLayout* CreateUseButtons();
    // Reads the list and the recipe again, keeping the recipe of `id` shown where it still is.
    void reload(qint64 id);
    void reloadRecipe();
    void showFigures();
    void clearPick();
    void choose(Pick pick, qint64 id, const QString& name);
    const food_reference::Reference* reference();
    void readFoods();
    qint64 shownId() const { return recipe_ ? recipe_->id : 0; }

    QListWidget* lstRecipes_ = nullptr;
    QPushButton* btnNew_ = nullptr;
    QPushButton* btnDuplicate_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    QWidget* recipeSide_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtMakes_ = nullptr;
    QTableView* lstIngredients_ = nullptr;
    recipes::IngredientModel* model_ = nullptr;
    QLineEdit* txtAdd_ = nullptr;
    QCompleter* completer_ = nullptr;
    QStandardItemModel* suggestions_ = nullptr;
    QLabel* lblPick_ = nullptr;
    QStackedWidget* addPanel_ = nullptr;
    QLineEdit* txtAmount_ = nullptr;
    QComboBox* popMeasure_ = nullptr;
    QLineEdit* txtServings_ = nullptr;
    QLineEdit* txtLeucine_ = nullptr;
    QLineEdit* txtProtein_ = nullptr;
    QLineEdit* txtIsoleucine_ = nullptr;
    QLineEdit* txtValine_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QLabel* lblTotals_ = nullptr;
    QLabel* lblPortion_ = nullptr;
    QLineEdit* txtPortionsEaten_ = nullptr;
    QPushButton* btnLog_ = nullptr;
    QPushButton* btnSaveFood_ = nullptr;
    QPushButton* btnPrint_ = nullptr;
    QPushButton* btnPdf_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QUndoStack* undo_ = nullptr;
    QPointer<formRecipeSave> saveDialog_;

    std::optional<QString> referencePath_;
    std::unique_ptr<food_reference::Reference> reference_;
    bool referenceTried_ = false;
    // The saved foods the field offers: name, category and ID, read when the window opens.
    struct SavedFood {
        QString name;
        QString category;
        qint64 id = 0;
    };
    std::vector<SavedFood> foods_;

    std::optional<recipes::Recipe> recipe_;
    data_identity::Identity file_;
    Pick pick_ = Pick::None;
    qint64 pickId_ = 0;
    std::optional<food_reference::Food> pickFood_;
    std::vector<food_reference::Measure> pickMeasures_;
};

// The shared Recipes window: the open one, or a new one, shown.
class formRecipes* formRecipes();
// The open Recipes window, or none; never makes one.
class formRecipes* openFormRecipes();

namespace recipes_menu {
// Opens Recipes, or brings the open window to the front, and returns it.
class ::formRecipes* open_recipes();

// Asks before a recipe is deleted: true to delete. Tests put their own in place of the question.
using Confirmer = std::function<bool(QWidget* parent, const QString& question)>;
Confirmer set_confirmer(Confirmer confirmer);
// The file Save as PDF… writes, or empty when none was chosen. Tests put their own in place of
// the system's file dialog.
using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
FileChooser set_file_chooser(FileChooser chooser);
}  // namespace recipes_menu
