// Runs a program, or a function in a child process, with a file as its standard input and
// another as its standard output, and reports the time and the peak memory of the child (from the
// kernel's account of the finished child), for the command-line benches. The time is the
// processor time (user and system) the child took: on a machine that others share it varies far
// less than the time on the clock, and for these single-threaded programs it is the same while
// they have a core to themselves. The caller
// keeps its own memory small: a child starts as a copy of it, and that copy counts in its peak.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace velkor::bench {

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0;
    int status = -1;
};

// Runs child() in a child process whose standard input and output are the files named, and
// exits it with what child returns.
template <typename Child>
ProcessRun RunChild(const std::string& input, const std::string& output, Child child)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0) {
            std::perror("open");
            _exit(127);
        }
        dup2(in, 0);
        dup2(out, 1);
        close(in);
        close(out);
        _exit(child());
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ProcessRun run;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    run.seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the program args[0] with the other args.
inline ProcessRun RunProgram(const std::vector<std::string>& args, const std::string& input,
                             const std::string& output = "/dev/null")
{
    return RunChild(input, output, [&] {
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::perror("execvp");
        return 127;
    });
}

// Writes block to a new temporary file `times` times over and returns its name.
inline std::string WriteTemporaryFile(const std::string& block, std::size_t times)
{
    char path[] = "/tmp/velkor-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    for (std::size_t k = 0; k < times; ++k)
        if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) {
            std::perror("write");
            std::exit(1);
        }
    close(fd);
    return path;
}

inline std::string ReadFile(const std::string& path)
{
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    char buffer[1 << 16];
    for (ssize_t got; fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    if (fd >= 0)
        close(fd);
    return bytes;
}

}  // namespace velkor::bench
