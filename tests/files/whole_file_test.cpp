#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "files/control_files.h"
#include "files/file_system.h"
#include "files/ini_settings.h"
#include "tests/files/temp_dir.h"

namespace velkor {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The system's file system, with one step of a save failing.
class FailingFileSystem : public FileSystem {
public:
    enum class Step { CreateTemp, WriteHalfway, Fsync, Close, Chmod, Rename };
    explicit FailingFileSystem(Step step) : step_(step) {}

    int Open(const std::string& path, int flags, mode_t mode) override
    {
        if (step_ == Step::CreateTemp && (flags & O_CREAT))
            return Fail(EACCES);
        return FileSystem::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        if (step_ != Step::WriteHalfway)
            return FileSystem::Write(fd, data, size);
        if (written_ > 0)
            return Fail(ENOSPC);
        written_ = FileSystem::Write(fd, data, size / 2);
        return written_;
    }
    int Fsync(int fd) override { return step_ == Step::Fsync ? Fail(EIO) : FileSystem::Fsync(fd); }
    int Close(int fd) override
    {
        const int closed = FileSystem::Close(fd);
        return step_ == Step::Close ? Fail(EIO) : closed;
    }
    int Chmod(const std::string& path, mode_t mode) override
    {
        return step_ == Step::Chmod ? Fail(EPERM) : FileSystem::Chmod(path, mode);
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        return step_ == Step::Rename ? Fail(EACCES) : FileSystem::Rename(from, to);
    }

private:
    static int Fail(int error)
    {
        errno = error;
        return -1;
    }
    Step step_;
    ssize_t written_ = 0;
};

using Step = FailingFileSystem::Step;
constexpr Step kEverySaveStep[] = {Step::CreateTemp, Step::WriteHalfway, Step::Fsync,
                                   Step::Close,      Step::Chmod,        Step::Rename};

std::vector<std::string> Names(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Directory()))
        names.push_back(entry.path().filename().string());
    return names;
}

const std::string kOld = "[Old]\r\nKEY=old\r\n";

TEST(WholeFile, FailedStepLeavesTheOldFileAndNoTemporaryFile)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    for (const Step step : kEverySaveStep) {
        WriteBytes(file, kOld);
        FailingFileSystem failing(step);
        ScopedFileSystem scope(&failing);
        EXPECT_FALSE(SaveWholeFile(file, std::string(100'000, 'n'))) << int(step);
        EXPECT_EQ(ReadBytes(file), kOld) << int(step);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"target.txt"}) << int(step);
    }
}

TEST(WholeFile, EverySaveOfTheLibraryIsAllOrNothing)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    const Text path = dir.Path("target.txt");
    const MemoryListBox list({u"one", u"two"});
    const std::function<void()> saves[] = {
        [&] { SaveTextBox(MemoryTextBox(u"new"), path); },
        [&] { SaveListBox(path, list); },
        [&] { SaveComboBox(path, MemoryComboBox({u"new"})); },
        [&] { SaveListPair(path, list, list); },
        [&] { WriteIni(u"Old", u"key", u"new", path); },
    };
    for (size_t i = 0; i < std::size(saves); ++i) {
        WriteBytes(file, kOld);
        FailingFileSystem failing(Step::WriteHalfway);
        ScopedFileSystem scope(&failing);
        saves[i]();
        EXPECT_EQ(ReadBytes(file), kOld) << "save " << i;
    }
}

TEST(WholeFile, ReplacementKeepsPermissionsAndSymbolicLinks)
{
    TempDir dir;
    const std::string real = dir.File("real.txt");
    const std::string link = dir.File("link.txt");
    WriteBytes(real, "old");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, link);

    ASSERT_TRUE(SaveWholeFile(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new");
    struct stat info {};
    ::stat(real.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(dir).size(), 2u);
}

TEST(WholeFile, TargetsThatMustNotBeReplacedAreLeftAlone)
{
    TempDir dir;
    const std::string readOnly = dir.File("read-only.txt");
    WriteBytes(readOnly, "old");
    ::chmod(readOnly.c_str(), 0444);
    const std::string pipe = dir.File("pipe");
    ::mkfifo(pipe.c_str(), 0644);
    const std::string directory = dir.File("directory");
    std::filesystem::create_directory(directory);

    EXPECT_FALSE(SaveWholeFile(readOnly, "new"));
    EXPECT_EQ(ReadBytes(readOnly), "old");
    EXPECT_FALSE(SaveWholeFile(pipe, "new"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_FALSE(SaveWholeFile(directory, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_FALSE(SaveWholeFile(dir.File("missing/file.txt"), "new"));
    EXPECT_EQ(Names(dir).size(), 3u);
}

TEST(WholeFile, ReadOnlyDirectoryKeepsTheOldFile)
{
    if (test::IsRoot())
        GTEST_SKIP() << "root may write into a directory without write permission; the refused "
                        "creation is shown through the file system seam in "
                        "FailedStepLeavesTheOldFileAndNoTemporaryFile";
    TempDir dir;
    const std::string file = dir.File("target.txt");
    WriteBytes(file, kOld);
    ::chmod(dir.Directory().c_str(), 0555);
    EXPECT_FALSE(SaveWholeFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), kOld);
}

TEST(WholeFile, ReadGivesTheWholeFileOrNothing)
{
    // Reads fail after the first chunk, so a partial read must not pass for the file.
    struct FailingRead : FileSystem {
        ssize_t Read(int fd, void* buffer, size_t size) override
        {
            if (reads++ == 0)
                return FileSystem::Read(fd, buffer, size);
            errno = EIO;
            return -1;
        }
        int reads = 0;
    };
    TempDir dir;
    const std::string file = dir.File("big.txt");
    WriteBytes(file, std::string(1'000'000, 'x'));
    EXPECT_EQ(ReadWholeFile(file)->size(), 1'000'000u);
    FailingRead failing;
    ScopedFileSystem scope(&failing);
    EXPECT_FALSE(ReadWholeFile(file).has_value());
}

}  // namespace
}  // namespace velkor
