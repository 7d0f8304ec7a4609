#pragma once

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <utility>

// An undoable change already made in the data file. Qt's stack runs a command's redo when it
// is pushed; the change is done by then, so that first redo does nothing.
class DoneCommand : public QUndoCommand {
  public:
    using Step = std::function<void()>;
    DoneCommand(const QString& text, Step undo, Step redo)
        : QUndoCommand(text), undo_(std::move(undo)), redo_(std::move(redo)) {}
    void undo() override { undo_(); }
    void redo() override {
        if (done_) redo_();
        done_ = true;
    }

  private:
    Step undo_;
    Step redo_;
    bool done_ = false;
};
