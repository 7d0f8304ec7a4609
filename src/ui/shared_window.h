#pragma once

#include <QPointer>

// The one shared instance of a window or dialog that is not blocking: its accessor gives the
// open one, or makes a new one and shows it. Once the window is closed and deleted, the next
// call makes a new one.
template <class Window>
class SharedWindow {
  public:
    // The open window, or the one `make` gives (kept before `prepare` places it and it is
    // shown, so that whatever showing it sets off finds it open).
    template <class Make, class Prepare>
    Window* get(Make make, Prepare prepare) {
        if (!window_) {
            window_ = make();
            prepare(window_.data());
            window_->show();
        }
        return window_;
    }
    template <class Make>
    Window* get(Make make) {
        return get(make, [](Window*) {});
    }

    // The open window, or none; never makes one.
    Window* open() const { return window_; }

    // The window, made by `make` when there is none, and not shown (the main window shows
    // itself when the program starts).
    template <class Make>
    Window* made(Make make) {
        if (!window_) window_ = make();
        return window_;
    }

  private:
    QPointer<Window> window_;
};
