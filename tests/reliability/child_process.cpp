/*
 * Runs this same executable as a child and turns the byte stream from its standard output into
 * lines. The constructor forks and execs with the pipe as the child's stdout; read() gathers bytes
 * and splits them, and wait_for() polls through read(). After kill_now(), a read(-1) drains what
 * the pipe still holds before wait() reaps the child. say() is the writing side, used inside the
 * child.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

std::string self_path() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        std::perror("readlink /proc/self/exe");
        std::exit(2);
    }
    return std::string(path, size_t(n));
}

long long now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

}  // namespace

ChildProcess::ChildProcess(const QStringList& args) {
    // Everything the child needs is prepared before the fork: after it, only exec.
    const std::string exe = self_path();
    std::vector<std::string> storage{exe};
    for (const QString& arg : args) storage.push_back(arg.toStdString());
    // The pointers are taken only once storage is complete, since a later push_back could move the
    // strings and leave them dangling.
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int fds[2];
    // Both ends close on exec, but the copy dup2 makes on stdout does not carry the flag and
    // survives.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(2);
    }
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held a write end open, read() would never see the end of output.
    close(fds[1]);
    out_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (!reaped_) {
        kill_now();
        wait();
    }
    if (out_ >= 0) close(out_);
}

bool ChildProcess::read(int timeout_ms) {
    const long long deadline = now_ms() + timeout_ms;
    for (;;) {
        // Once the time is up, still take whatever is already waiting.
        const long long left = timeout_ms < 0 ? -1 : std::max(0LL, deadline - now_ms());
        pollfd pfd{out_, POLLIN, 0};
        const int ready = poll(&pfd, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return true;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // An unfinished line stays here between calls: "F a\nD b" yields "F a" and keeps "D b"
        // until its newline comes.
        partial_.append(buffer, size_t(n));
        size_t end;
        while ((end = partial_.find('\n')) != std::string::npos) {
            lines.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
        }
    }
}

bool ChildProcess::wait_for(const std::string& line, int timeout_ms) {
    const long long deadline = now_ms() + timeout_ms;
    size_t seen = 0;
    for (;;) {
        for (; seen < lines.size(); ++seen) {
            if (lines[seen] == line) return true;
        }
        const long long left = deadline - now_ms();
        // read() uses up its whole timeout even when lines arrive, so slices of 20 ms let a match
        // be noticed early.
        if (left <= 0 || !read(int(left < 20 ? left : 20))) {
            for (; seen < lines.size(); ++seen) {
                if (lines[seen] == line) return true;
            }
            return false;
        }
    }
}

void ChildProcess::kill_now() {
    // Once reaped, the pid may belong to another process.
    if (!reaped_) ::kill(pid_, SIGKILL);
}

int ChildProcess::wait() {
    if (reaped_) return status_;
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return status_;
}

void say(const std::string& line) {
    const std::string whole = line + '\n';
    size_t done = 0;
    while (done < whole.size()) {
        const ssize_t n = write(STDOUT_FILENO, whole.data() + done, whole.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) std::_Exit(4);
        done += size_t(n);
    }
}
