/*
 * Starts the backend as a child process, learns its address from the first line it prints, and
 * stops and reaps it. The constructor and RunCommand both launch through Start, and every exit
 * code comes through Wait. `process` is 0 once the child is reaped, so the destructor signals
 * nothing after an End.
 */
#include "backend/support/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

pid_t Start(std::vector<std::string> arguments, int output) {
    arguments.insert(arguments.begin(), BACKEND_PROGRAM);
    std::vector<char*> argv;
    // These pointers borrow the strings' own buffers, so `arguments` must not change from here on.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    char* noEnvironment[] = {nullptr};

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the backend program");
    if (child > 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a crashed test leaves no server behind
    dup2(output, STDOUT_FILENO);
    execve(argv[0], argv.data(), noEnvironment);
    // Reached when execve fails; _exit leaves the parent's copied exit handlers and buffers alone.
    _exit(127);
}

int Wait(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& storePath, std::vector<std::string> arguments, int port) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    arguments.insert(arguments.end(),
                     {"--db", storePath, "--port", std::to_string(port), "--app-key", APPLICATION_KEY});
    process = Start(std::move(arguments), output[1]);
    // While this write end stayed open, the read below would never see the end of a child that
    // died silently.
    close(output[1]);

    std::string greeting;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) greeting += c;
    close(output[0]);
    const std::size_t start = greeting.find("http://127.0.0.1:");
    if (start == std::string::npos) {
        // A throwing constructor runs no destructor, so the child is ended here.
        End(SIGKILL);
        throw std::runtime_error("the backend program is not listening on loopback");
    }
    url = greeting.substr(start);
}

int ServerProcess::Port() const {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

ServerProcess::~ServerProcess() {
    if (process != 0) End(SIGKILL);
}

int ServerProcess::End(int signal) {
    kill(process, signal);
    return Wait(std::exchange(process, 0));
}

int ServerProcess::RunCommand(std::vector<std::string> arguments) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = Start(std::move(arguments), nowhere);
    close(nowhere);
    return Wait(child);
}
