// Feeds megabytes of 80-character lines to `velkor-text fade` in each output format and reports
// the input it fades per second and the peak memory of the process (from the kernel's account
// of the finished child). Usage: cli_fade_throughput [PATH-TO-velkor-text [MEGABYTES]]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A file of 80-character lines (79 characters and LF), some of them with accented letters.
std::string WriteInput(std::size_t bytes)
{
    char path[] = "/tmp/velkor-fade-input-XXXXXX";
    // mkstemp overwrites the X's in path with a unique suffix, so the array must be writable, and
    // it leaves the file open in fd.
    const int fd = mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    const std::string words =
        "Velkor fades every character of a chat line, caf\xC3\xA9 na\xC3\xAFve. ";
    std::string block;
    // Lines are added whole until the block reaches 1 MiB: at 80 bytes a line that is 13,108
    // lines, or 1,048,640 bytes.
    while (block.size() < (1 << 20)) {
        std::string line;
        while (line.size() < 79)
            line += words;
        line.resize(79);
        if (static_cast<unsigned char>(line.back()) >= 0x80)  // never cut a character
            line.back() = '.';
        block += line + "\n";
    }
    // Only whole blocks are written, so the size is rounded up: 20 MiB takes 20 blocks, 20,972,800
    // bytes, and zero leaves the file empty. A short write ends the program just as an error does.
    for (std::size_t written = 0; written < bytes; written += block.size())
        if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) {
            std::perror("write");
            std::exit(1);
        }
    close(fd);
    return path;
}

void Measure(const char* program, const std::string& input, std::vector<const char*> args)
{
    // The clock starts before the fork, so the time includes starting the program and its exit as
    // well as the fade.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(out, 1);
        // This changes the child's copy of args alone; the parent's stays as passed and supplies
        // the options printed below.
        args.insert(args.begin(), {program, "fade"});
        args.push_back(nullptr);
        // execv does not search PATH, needs the closing null pointer, and returns only if it
        // fails.
        execv(program, const_cast<char* const*>(args.data()));
        std::perror("execv");
        // _exit skips the stdio buffers inherited from the parent, which exit would print a second
        // time.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rate uses the file's real size in units of 1,000,000 bytes, so 20 blocks count as 20.97
    // MB.
    const int fd = open(input.c_str(), O_RDONLY);
    const double megabytes = static_cast<double>(lseek(fd, 0, SEEK_END)) / 1e6;
    close(fd);
    std::string options;
    for (const char* arg : args)
        options += std::string(" ") + arg;
    // ru_maxrss is in kibibytes on Linux, hence the 1024. A child ended by a signal shows as exit
    // -1.
    std::printf("fade%-55s %6.1f MB/s  peak memory %5.1f MB  exit %d\n", options.c_str(),
                megabytes / seconds, static_cast<double>(usage.ru_maxrss) / 1024,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* program = argc > 1 ? argv[1] : VELKOR_TEXT;
    const std::size_t megabytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20;
    const std::string input = WriteInput(megabytes << 20);
    std::printf("%zu MB of 80-character lines through %s\n", megabytes, program);
    // The baseline: the runs below vary the waviness, the number of colours or the format.
    Measure(program, input, {"--colors", "0000FF,FF0000,000000"});
    Measure(program, input, {"--wavy", "--colors", "0000FF,FF0000,000000"});
    Measure(program, input, {"--colors", "FF0000,00FF00"});
    Measure(program, input,
            {"--colors", "FF0000,00FF00,0000FF,FFFFFF,000000,FF0000,00FF00,0000FF,FFFFFF,000000"});
    Measure(program, input, {"--format", "ansi", "--colors", "0000FF,FF0000,000000"});
    Measure(program, input, {"--format", "bbcode", "--colors", "0000FF,FF0000,000000"});
    for (const char* format : {"ansi256", "irc", "minimessage", "legacy-hex"})
        Measure(program, input, {"--format", format, "--colors", "0000FF,FF0000,000000"});
    // The palette formats on the colours of ten.
    for (const char* format : {"ansi256", "irc"})
        Measure(program, input,
                {"--format", format, "--colors",
                 "FF0000,00FF00,0000FF,FFFFFF,000000,FF0000,00FF00,0000FF,FFFFFF,000000"});
    // Every run reopens the input by name, so it is removed only after the last.
    unlink(input.c_str());
}
