#pragma once

#include <QStringList>

#include <sys/types.h>

#include <string>
#include <vector>

// A copy of this very program started as a child, its standard output coming back through a
// pipe, one line per event. The soak and the two-copies test use it to run the program's save
// operations in processes of their own.
class ChildProcess {
  public:
    // Starts this executable again with `args`; the child inherits the environment.
    explicit ChildProcess(const QStringList& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Collects the complete lines that arrive within `timeout_ms` (all of them up to the end
    // when the timeout is negative). False once the child's output has ended.
    bool read(int timeout_ms);
    // Waits for a line equal to `line`, at most `timeout_ms`.
    bool wait_for(const std::string& line, int timeout_ms);

    void kill_now();  // SIGKILL
    // Waits for the child to end; its wait status.
    int wait();

    std::vector<std::string> lines;

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string partial_;
    bool reaped_ = false;
    int status_ = 0;
};

// One line on standard output in a single write, so a child killed at any moment leaves either
// the whole line or none of it.
void say(const std::string& line);
