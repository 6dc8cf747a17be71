#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The real brisken-backend program, serving on a free loopback port while this lives.
class ServerProcess {
public:
    static constexpr char APPLICATION_KEY[] = "test-key";

    // Port 0 takes any free one.
    explicit ServerProcess(const std::string& storePath, std::vector<std::string> moreArguments = {}, int port = 0);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Url() const { return url; }
    int Port() const;
    // Sends the signal and waits. Gives the exit code, or -1 when the signal killed the program.
    int End(int signal);

    // Runs the program to its end and gives the exit code.
    static int RunCommand(std::vector<std::string> arguments);

private:
    pid_t process = 0;
    std::string url;
};
