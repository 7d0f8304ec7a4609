#pragma once

#include "db/store.h"
#include "ui/data_events.h"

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

// A change already written whose undo and redo are writes as well: after each, the window reads
// the data again (`reread`) and the write's outcome is told.
inline DoneCommand* written(const QString& text, std::function<store::Result()> undo,
                            std::function<store::Result()> redo, std::function<void()> reread) {
    const auto step = [reread](std::function<store::Result()> write) {
        return [write = std::move(write), reread] {
            const store::Result result = write();
            reread();
            tell(result);
        };
    };
    return new DoneCommand(text, step(std::move(undo)), step(std::move(redo)));
}
