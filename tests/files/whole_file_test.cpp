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
    enum class Step {
        CreateTemp,
        WriteHalfway,
        Fsync,
        Close,
        Chmod,
        Rename,
        // Refusals, which send the save in place.
        CreateTempRefused,
        ChownRefused,
        RenameRefused,
        // Of the save in place.
        Allocate,
    };
    explicit FailingFileSystem(Step step) : step_(step) {}

    int Open(const std::string& path, int flags, mode_t mode) override
    {
        if (flags & O_CREAT) {
            if (step_ == Step::CreateTemp)
                return Fail(ENOSPC);
            if (step_ == Step::CreateTempRefused)
                return Fail(EACCES);
        }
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
    int Chown(const std::string& path, uid_t owner, gid_t group) override
    {
        return step_ == Step::ChownRefused ? Fail(EPERM) : FileSystem::Chown(path, owner, group);
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        if (step_ == Step::Rename)
            return Fail(EIO);
        return step_ == Step::RenameRefused ? Fail(EPERM) : FileSystem::Rename(from, to);
    }
    int Allocate(int fd, off_t length) override
    {
        return step_ == Step::Allocate ? Fail(ENOSPC) : FileSystem::Allocate(fd, length);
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

ino_t Inode(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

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

TEST(WholeFile, WhereTheReplacementIsRefusedTheFileIsWrittenInPlace)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    for (const Step step : {Step::CreateTempRefused, Step::ChownRefused, Step::RenameRefused}) {
        WriteBytes(file, kOld);
        ::chmod(file.c_str(), 0640);
        const ino_t inode = Inode(file);
        FailingFileSystem failing(step);
        ScopedFileSystem scope(&failing);
        for (const std::string& bytes : {std::string(100'000, 'n'), std::string("short")}) {
            EXPECT_TRUE(SaveWholeFile(file, bytes)) << int(step);
            EXPECT_EQ(ReadBytes(file), bytes) << int(step);
        }
        EXPECT_EQ(Inode(file), inode) << int(step);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"target.txt"}) << int(step);
    }
}

TEST(WholeFile, InPlaceAFullDiskLeavesTheFileUntouched)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    const std::string link = dir.File("other name.txt");
    WriteBytes(file, kOld);
    ::link(file.c_str(), link.c_str());
    FailingFileSystem failing(Step::Allocate);
    ScopedFileSystem scope(&failing);
    EXPECT_FALSE(SaveWholeFile(file, std::string(100'000, 'n')));
    EXPECT_EQ(ReadBytes(file), kOld);
}

TEST(WholeFile, AFileWithOtherHardLinksKeepsThem)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    const std::string link = dir.File("other name.txt");
    WriteBytes(file, kOld);
    ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
    ASSERT_TRUE(SaveWholeFile(link, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Inode(file), Inode(link));
    EXPECT_EQ(Names(dir).size(), 2u);
}

TEST(WholeFile, AFileOfAnotherUserKeepsItsOwner)
{
    if (!test::IsRoot())
        GTEST_SKIP() << "only the superuser can make a file of another user; the save in place "
                        "that another user makes is shown through the file system seam in "
                        "WhereTheReplacementIsRefusedTheFileIsWrittenInPlace";
    TempDir dir;
    const std::string file = dir.File("target.txt");
    WriteBytes(file, kOld);
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    ::chmod(file.c_str(), 0604);
    ASSERT_TRUE(SaveWholeFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    struct stat info {};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_uid, kOwner);
    EXPECT_EQ(info.st_gid, kGroup);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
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

TEST(WholeFile, SavingThroughADanglingLinkCreatesTheFileItNames)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("sub"));
    struct Case {
        std::vector<std::pair<std::string, std::string>> links;  // name, what it names
        std::string saved;                                       // the name saved through
        std::string created;
    };
    const Case cases[] = {
        {{{"link", "missing.txt"}}, "link", "missing.txt"},
        {{{"link", "sub/missing.txt"}}, "link", "sub/missing.txt"},
        {{{"sub/link", "../missing.txt"}}, "sub/link", "missing.txt"},
        {{{"link", dir.File("missing.txt")}}, "link", "missing.txt"},
        {{{"first", "second"}, {"second", "sub/missing.txt"}}, "first", "sub/missing.txt"},
    };
    for (const Case& c : cases) {
        for (const auto& [name, named] : c.links)
            std::filesystem::create_symlink(named, dir.File(name));
        EXPECT_TRUE(SaveWholeFile(dir.File(c.saved), "new")) << c.saved;
        EXPECT_EQ(ReadBytes(dir.File(c.created)), "new") << c.saved;
        for (const auto& [name, named] : c.links) {
            EXPECT_TRUE(std::filesystem::is_symlink(dir.File(name))) << name;
            std::filesystem::remove(dir.File(name));
        }
        std::filesystem::remove(dir.File(c.created));
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("sub")));
}

TEST(WholeFile, LinksThatLeadNowhereAreLeftAlone)
{
    TempDir dir;
    std::filesystem::create_symlink("loop", dir.File("loop"));
    std::filesystem::create_symlink("no such dir/file.txt", dir.File("into nothing"));
    for (const char* name : {"loop", "into nothing"}) {
        EXPECT_FALSE(SaveWholeFile(dir.File(name), "new")) << name;
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(name))) << name;
    }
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

TEST(WholeFile, AWritableFileInAReadOnlyDirectoryIsSavedInPlace)
{
    if (test::IsRoot())
        GTEST_SKIP() << "root may write into a directory without write permission; the refused "
                        "temporary file is shown through the file system seam in "
                        "WhereTheReplacementIsRefusedTheFileIsWrittenInPlace";
    TempDir dir;
    const std::string file = dir.File("target.txt");
    WriteBytes(file, kOld);
    const ino_t inode = Inode(file);
    ::chmod(dir.Directory().c_str(), 0555);
    EXPECT_TRUE(SaveWholeFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Inode(file), inode);
    EXPECT_FALSE(SaveWholeFile(dir.File("new.txt"), "new"));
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
