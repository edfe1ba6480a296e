// The memory that loading a large file takes: writes a file of 80-character lines (each with one
// star, so that it is a pair file too), then loads it in a fresh child process per loader and
// prints the child's peak resident memory above what it held before, the memory of the items
// the load left in the controls, and what remains of the peak beside the items, over the file's
// length: the loaders hold at most about twice the file beside the items.
//
//     files_load_memory [megabytes [limit-megabytes]]
//
// With a limit, each child may grow by at most that much address space, and the loader must
// load the file whole or as nothing, and must not end the child.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/encoding.h"
#include "files/control_files.h"

namespace velkor {
namespace {

constexpr size_t kMebibyte = 1024 * 1024;

// A line from /proc/self/status, in bytes ("VmRSS", "VmHWM", "VmSize").
size_t StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    size_t kibibytes = 0;
    while (status >> name) {
        if (name == field + ":" && status >> kibibytes)
            return kibibytes * 1024;
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// The heap that a text holds beyond its own object (short texts live inside it).
size_t HeapBytes(const Text& text)
{
    const bool inside = text.capacity() < sizeof(Text) / sizeof(char16_t);
    return inside ? 0 : (text.capacity() + 1) * sizeof(char16_t);
}

size_t ItemBytes(const MemoryListBox& list)
{
    size_t bytes = list.Items().capacity() * sizeof(Text);
    for (const Text& item : list.Items())
        bytes += HeapBytes(item);
    return bytes;
}

size_t PeakBytes() { return StatusBytes("VmHWM"); }

struct Loader {
    const char* name;
    // Loads the file, notes the peak before anything else is made, and gives the memory of what
    // it loaded.
    std::function<size_t(const Text&, size_t& peak)> load;
};

const Loader kLoaders[] = {
    {"LoadTextBox",
     [](const Text& path, size_t& peak) {
         MemoryTextBox box;
         LoadTextBox(box, path);
         peak = PeakBytes();
         return HeapBytes(box.GetText());
     }},
    {"LoadListBox",
     [](const Text& path, size_t& peak) {
         MemoryListBox list;
         LoadListBox(path, list);
         peak = PeakBytes();
         return ItemBytes(list);
     }},
    {"LoadListPair",
     [](const Text& path, size_t& peak) {
         MemoryListBox first;
         MemoryListBox second;
         LoadListPair(path, first, second);
         peak = PeakBytes();
         return ItemBytes(first) + ItemBytes(second);
     }},
};

void WriteFile(const std::string& file, size_t bytes)
{
    std::ofstream out(file, std::ios::binary);
    std::string line;
    for (size_t written = 0, i = 0; written < bytes; written += line.size(), ++i) {
        line = "name " + std::to_string(i) + "*";
        line.resize(78, 'x');
        line += "\r\n";
        out << line;
    }
}

// Runs loader in a child; prints its figures there.
void Measure(const Loader& loader, const Text& path, size_t fileBytes, size_t limitBytes)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (limitBytes > 0) {
            const rlimit limit{StatusBytes("VmSize") + limitBytes, RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &limit);
        }
        const size_t before = StatusBytes("VmRSS");
        size_t peakBytes = 0;
        const size_t items = loader.load(path, peakBytes);
        const double peak = static_cast<double>(peakBytes - before);
        const double file = static_cast<double>(fileBytes);
        std::printf("%-13s peak %7.1f MiB  items %7.1f MiB  peak beside items %.2fx the file%s\n",
                    loader.name, peak / kMebibyte, static_cast<double>(items) / kMebibyte,
                    (peak - static_cast<double>(items)) / file,
                    items == 0 ? "  (loaded as nothing)" : "");
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("%-13s ended the process (status %d)\n", loader.name, status);
}

}  // namespace
}  // namespace velkor

int main(int argc, char** argv)
{
    using namespace velkor;
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
    const size_t limit = argc > 2 ? std::strtoul(argv[2], nullptr, 10) * kMebibyte : 0;
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("velkor-load-memory-" + std::to_string(getpid())))
                                 .string();
    WriteFile(file, megabytes * kMebibyte);
    const size_t fileBytes = std::filesystem::file_size(file);
    std::printf(
        "file %.1f MiB%s\n", static_cast<double>(fileBytes) / kMebibyte,
        limit ? (", each load limited to " + std::to_string(limit / kMebibyte) + " MiB").c_str()
              : "");
    for (const Loader& loader : kLoaders)
        Measure(loader, Utf8ToText(file), fileBytes, limit);
    std::filesystem::remove(file);
}
