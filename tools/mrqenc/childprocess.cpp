#include "childprocess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace child {
namespace {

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
    if (getppid() != parent)
        _exit(127);
    const int nullFd = open("/dev/null", O_RDWR);
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, collectedFd == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO);
    dup2(pipeWriteEnd, collectedFd);
    execv(arguments[0], arguments.data());
    _exit(127);
}

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

std::string runAndCollect(const std::vector<std::string> &argv, Channel channel, Clock::time_point deadline)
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
    std::string collected;
    if (pid > 0) {
        pollfd reader{fds[0], POLLIN, 0};
        char buffer[16384];
        while (true) {
            const int ready = poll(&reader, 1, millisecondsLeft(deadline));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0) {
                kill(pid, SIGKILL);
                break;
            }
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            collected.append(buffer, static_cast<size_t>(got));
        }
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    close(fds[0]);
    return collected;
}

void replaceProcess(const std::vector<std::string> &argv)
{
    const std::vector<char *> arguments = cArguments(argv);
    execv(arguments[0], arguments.data());
}

void writeError(const std::string &text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t done = write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return;
        written += static_cast<size_t>(done);
    }
}

} // namespace child
