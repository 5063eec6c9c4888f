/*
 * Starts child programs with fork and execv and brings their output back through pipes.
 * runAndCollect gathers one channel until the child ends or a Budget runs out. runStreaming hands
 * both channels to callbacks. run leaves standard output alone and learns over a third pipe
 * whether exec failed. Each child asks to be killed when this process dies, and exits with 127 if
 * this process died before that request took hold. Budget and a SIGCONT handler share a counter,
 * so that time spent stopped is not charged.
 */
#include "childprocess.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace child {
namespace {

// How often this process was continued after a stop.
std::atomic<unsigned> continues{0};

// A signal handler: it only increments an atomic counter, and Budget compares only the counter's
// value.
void countContinue(int)
{
    continues.fetch_add(1, std::memory_order_relaxed);
}

void watchContinues()
{
    // The static local installs the handler once, on the first Budget made; the language makes
    // that first initialisation thread-safe.
    static const bool watching = [] {
        struct sigaction action {};
        action.sa_handler = countContinue;
        sigemptyset(&action.sa_mask);
        // With SA_RESTART, calls that support restarting resume after the handler runs instead of
        // failing with EINTR.
        action.sa_flags = SA_RESTART;
        return sigaction(SIGCONT, &action, nullptr) == 0;
    }();
    (void)watching;
}

// The pointers point into argv's strings, so they are valid only while argv lives unchanged; the
// trailing null is the end marker that execv needs.
std::vector<char *> cArguments(const std::vector<std::string> &argv)
{
    std::vector<char *> result;
    for (const std::string &argument : argv)
        result.push_back(const_cast<char *>(argument.c_str()));
    result.push_back(nullptr);
    return result;
}

[[noreturn]] void becomeChild(const std::vector<char *> &arguments, int collectedFd, int pipeWriteEnd, pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If this process died between fork and prctl, the child has already been reparented and the
    // death signal will never come, so it gives up.
    if (getppid() != parent)
        _exit(127);
    const int nullFd = open("/dev/null", O_RDWR);
    dup2(nullFd, STDIN_FILENO);
    // Whichever of standard output or standard error is not collected goes to /dev/null.
    dup2(nullFd, collectedFd == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO);
    // The copy made by dup2 does not carry O_CLOEXEC, so it survives exec while the original pipe
    // descriptors close.
    dup2(pipeWriteEnd, collectedFd);
    execv(arguments[0], arguments.data());
    _exit(127);
}

[[noreturn]] void becomeStreamingChild(const std::vector<char *> &arguments, int outputFd, int errorFd, pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(outputFd, STDOUT_FILENO);
    dup2(errorFd, STDERR_FILENO);
    execv(arguments[0], arguments.data());
    _exit(127);
}

// Runs argv in this process, its standard output kept and its standard
// error on 'errorFd'; what keeps it from running is written to 'failureFd'
// for the parent.
[[noreturn]] void becomeRunningChild(const std::vector<char *> &arguments, int failureFd, int errorFd, pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(errorFd, STDERR_FILENO);
    execv(arguments[0], arguments.data());
    // errno is saved before write can change it. On a successful exec the CLOEXEC pipe closes
    // unwritten, so the parent reads end-of-file.
    const int error = errno;
    while (write(failureFd, &error, sizeof error) < 0 && errno == EINTR) {
    }
    _exit(127);
}

// Whether the child reported that it could not run its program: the channel
// closes without a word once the program runs.
bool reportsFailureToRun(int failureFd)
{
    int error = 0;
    while (true) {
        const ssize_t got = read(failureFd, &error, sizeof error);
        if (got < 0 && errno == EINTR)
            continue;
        // Bytes mean exec failed; end-of-file (0) means the program runs. A read error (-1) also
        // counts as running.
        return got > 0;
    }
}

// Reads what is there; false at the end of the channel.
bool readInto(int fd, std::vector<char> &buffer, size_t &got)
{
    while (true) {
        const ssize_t done = read(fd, buffer.data(), buffer.size());
        if (done < 0 && errno == EINTR)
            continue;
        // End-of-file and errors both give false with got set to 0.
        got = done > 0 ? static_cast<size_t>(done) : 0;
        return done > 0;
    }
}

using Receiver = std::function<bool(const char *, size_t)>;

// Hands what the two channels bring to their receivers until both are closed;
// false as soon as a receiver refuses what it was given.
bool passOnUntilClosed(int firstFd, const Receiver &first, int secondFd, const Receiver &second)
{
    pollfd channels[2] = {{firstFd, POLLIN, 0}, {secondFd, POLLIN, 0}};
    const Receiver *receivers[2] = {&first, &second};
    std::vector<char> buffer(65536);
    int open = 2;
    while (open > 0) {
        if (poll(channels, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            // A poll failure other than EINTR ends the passing on as though both channels had
            // closed.
            return true;
        }
        for (int i = 0; i < 2; ++i) {
            if (channels[i].fd < 0 || channels[i].revents == 0)
                continue;
            size_t got = 0;
            const bool more = readInto(channels[i].fd, buffer, got);
            // At a channel's end 'got' is 0, so the receiver gets the empty closing chunk.
            if (!(*receivers[i])(buffer.data(), got))
                return false;
            if (!more) {
                // poll ignores entries with a negative fd.
                channels[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

int waitStatusOf(pid_t pid)
{
    int status = 0;
    // Retries after EINTR; -1 when waitpid fails for any other reason.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

} // namespace

Budget::Budget(std::chrono::milliseconds allowed)
    : left(allowed), counted(Clock::now()), continuesCounted(continues.load())
{
    watchContinues();
}

int Budget::millisecondsLeft()
{
    const Clock::time_point now = Clock::now();
    const unsigned seen = continues.load();
    // If a continue arrived since the last count, the whole interval may include the stop, so none
    // of it is charged. Example: 1000 ms left and a call 300 ms later with no continue leaves 700
    // ms.
    if (seen == continuesCounted)
        left -= std::chrono::duration_cast<std::chrono::microseconds>(now - counted);
    left = std::max(left, std::chrono::microseconds(0));
    continuesCounted = seen;
    counted = now;
    // Rounds up, so poll gets 0 only when the budget is truly spent. Example: 1500 µs left gives
    // 2.
    return static_cast<int>((left.count() + 999) / 1000);
}

Collected runAndCollect(const std::vector<std::string> &argv, Channel channel, Budget &budget)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const std::vector<char *> arguments = cArguments(argv);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
        becomeChild(arguments, channel == Channel::StandardOutput ? STDOUT_FILENO : STDERR_FILENO, fds[1], parent);
    close(fds[1]);
    Collected collected;
    if (pid > 0) {
        pollfd reader{fds[0], POLLIN, 0};
        char buffer[16384];
        bool killed = false;
        while (true) {
            const int ready = poll(&reader, 1, budget.millisecondsLeft());
            if (ready < 0 && errno == EINTR)
                continue;
            // A timeout with time still left means the time spent stopped was not charged; poll
            // again with the new remainder.
            if (ready == 0 && budget.millisecondsLeft() > 0)
                continue;
            if (ready <= 0) {
                killed = kill(pid, SIGKILL) == 0;
                break;
            }
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            collected.text.append(buffer, static_cast<size_t>(got));
        }
        const int status = waitStatusOf(pid);
        // A child killed for the budget never counts as answered, whatever its status.
        collected.answered = !killed && status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    close(fds[0]);
    return collected;
}

int runStreaming(const std::vector<std::string> &argv, const std::function<bool(const char *, size_t)> &onOutput,
                 const std::function<void(const char *, size_t)> &onError)
{
    int output[2];
    int error[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return -1;
    if (pipe2(error, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return -1;
    }
    const std::vector<char *> arguments = cArguments(argv);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
        becomeStreamingChild(arguments, output[1], error[1], parent);
    close(output[1]);
    close(error[1]);
    if (pid > 0) {
        const Receiver takesError = [&](const char *data, size_t size) {
            onError(data, size);
            return true;
        };
        // After the kill the pipes are still closed and the child is still reaped.
        if (!passOnUntilClosed(output[0], onOutput, error[0], takesError))
            kill(pid, SIGKILL);
    }
    close(output[0]);
    close(error[0]);
    return pid > 0 ? waitStatusOf(pid) : -1;
}

std::string besideThisProgram(const std::string &name)
{
    char own[4096];
    const ssize_t length = readlink("/proc/self/exe", own, sizeof own);
    const std::string ownPath(own, length > 0 ? static_cast<size_t>(length) : 0);
    // With no slash, or when readlink fails and ownPath is empty, rfind gives npos, npos + 1 wraps
    // to 0, and the result is 'name' alone.
    return ownPath.substr(0, ownPath.rfind('/') + 1) + name;
}

int run(const std::vector<std::string> &argv, const std::function<void(const char *, size_t)> &onError)
{
    int failure[2];
    int error[2];
    if (pipe2(failure, O_CLOEXEC) != 0)
        return -1;
    if (pipe2(error, O_CLOEXEC) != 0) {
        close(failure[0]);
        close(failure[1]);
        return -1;
    }
    const std::vector<char *> arguments = cArguments(argv);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
        becomeRunningChild(arguments, failure[1], error[1], parent);
    close(failure[1]);
    close(error[1]);
    // This read blocks until exec either succeeds or reports its failure. It happens before
    // standard error is drained.
    const bool started = pid > 0 && !reportsFailureToRun(failure[0]);
    close(failure[0]);
    std::vector<char> buffer(65536);
    size_t got = 0;
    while (pid > 0 && readInto(error[0], buffer, got))
        onError(buffer.data(), got);
    // The empty closing chunk is sent even when fork failed.
    onError(buffer.data(), 0);
    close(error[0]);
    if (pid < 0)
        return -1;
    const int status = waitStatusOf(pid);
    // When exec failed, the child's 127 status is dropped and -1 is returned.
    return started ? status : -1;
}

int endAsChildEnded(int waitStatus)
{
    if (waitStatus < 0)
        return 1;
    if (WIFSIGNALED(waitStatus)) {
        // Restoring the default action lets raise end this process even if the signal was caught
        // or ignored. If raise returns, the code falls through, and the result is 1 because the
        // status is not an exit.
        std::signal(WTERMSIG(waitStatus), SIG_DFL);
        raise(WTERMSIG(waitStatus));
    }
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 1;
}

void writeError(const std::string &text)
{
    size_t written = 0;
    while (written < text.size()) {
        // Loops over partial writes; on an error or a zero-byte write it stops without reporting.
        const ssize_t done = write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return;
        written += static_cast<size_t>(done);
    }
}

} // namespace child
