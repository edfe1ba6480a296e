/*
 * Checks that saving a whole file either puts the complete new content in place or leaves the old
 * file as it was. A save normally writes a temporary file and renames it over the target; where
 * that is refused, or would lose hard links or attributes, it writes the target in place. The
 * tests tell the two ways apart by the inode number, and provoke them by installing substitute
 * file systems that fail, record or emulate single calls. Test files are prepared and inspected
 * with direct system calls and streams, which the substitutes don't affect.
 */
#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

#include "files/control_files.h"
#include "files/file_system.h"
#include "files/ini_settings.h"
#include "tests/files/temp_dir.h"

namespace velkor {
namespace {

using test::Attribute;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The system's file system, with one step of a save failing.
class FailingFileSystem : public FileSystem {
public:
    // The first group are hard errors, after which the save must give up. The refusals use the
    // same calls but another errno or another step, and must lead to a successful save in place.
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
        // Only opens that may create a file fail; the existing target can still be opened. The
        // errno decides what follows: ENOSPC ends the save, EACCES sends it in place.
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
        // The first write stores half of the data and returns that short count, as a real write
        // may; the next one fails. For 100,000 bytes, 50,000 reach the file and then the disk is
        // full. It needs at least two bytes, since half of one is zero and written_ would stay 0.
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
        // The descriptor is really closed before the error is reported, so the failing runs leak
        // none.
        const int closed = FileSystem::Close(fd);
        return step_ == Step::Close ? Fail(EIO) : closed;
    }
    int Chmod(const std::string& path, mode_t mode) override
    {
        // EPERM here must fail the save, unlike the same error from Chown, which sends it in
        // place.
        return step_ == Step::Chmod ? Fail(EPERM) : FileSystem::Chmod(path, mode);
    }
    int Chown(const std::string& path, uid_t owner, gid_t group) override
    {
        return step_ == Step::ChownRefused ? Fail(EPERM) : FileSystem::Chown(path, owner, group);
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        // Two errors for one call: EIO is a failure of the save, EPERM only a refusal to replace
        // the file.
        if (step_ == Step::Rename)
            return Fail(EIO);
        return step_ == Step::RenameRefused ? Fail(EPERM) : FileSystem::Rename(from, to);
    }
    int Allocate(int fd, off_t length) override
    {
        // The save in place reserves its room before it overwrites anything, so a full disk shows
        // up here while the old content is still whole.
        return step_ == Step::Allocate ? Fail(ENOSPC) : FileSystem::Allocate(fd, length);
    }

private:
    static int Fail(int error)
    {
        // The save reads errno to choose between giving up and writing in place, so it has to be
        // set along with the -1.
        errno = error;
        return -1;
    }
    Step step_;
    ssize_t written_ = 0;
};

using Step = FailingFileSystem::Step;
// The steps of a replacement that end the save when they fail. The refusals are left out because
// those saves succeed, and Allocate because it belongs to the save in place.
constexpr Step kEverySaveStep[] = {Step::CreateTemp, Step::WriteHalfway, Step::Fsync,
                                   Step::Close,      Step::Chmod,        Step::Rename};

// Shows which way a save went: writing in place keeps the number, while a rename brings in another
// file with its own. It follows symbolic links, and gives 0 when the path can't be examined.
ino_t Inode(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

// Directory order is unspecified, so callers compare the list itself only when they expect one
// name, and otherwise its size. A leftover temporary file shows up either way.
std::vector<std::string> Names(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Directory()))
        names.push_back(entry.path().filename().string());
    return names;
}

// Valid INI text, so that WriteIni on section Old and key KEY has a line to replace in it.
const std::string kOld = "[Old]\r\nKEY=old\r\n";

TEST(WholeFile, FailedStepLeavesTheOldFileAndNoTemporaryFile)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    for (const Step step : kEverySaveStep) {
        WriteBytes(file, kOld);
        // Declared before scope, and so destroyed after it: the previous file system is back
        // before this one goes away. The same order is kept in the tests below.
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
        // The long content makes the file grow and the short one makes it shrink. Without cutting
        // the file to its new length, "short" would be followed by 99,995 old bytes.
        for (const std::string& bytes : {std::string(100'000, 'n'), std::string("short")}) {
            EXPECT_TRUE(SaveWholeFile(file, bytes)) << int(step);
            EXPECT_EQ(ReadBytes(file), bytes) << int(step);
        }
        // The same inode after both saves proves that the file was written in place and not
        // replaced. The temporary file that a refused chown or rename leaves behind must be gone
        // as well.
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
    // The second name forces the save in place, because a rename would part the two names; only
    // there does Allocate come into play.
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
    // Saved through one name and read through the other: after a rename, target.txt would still
    // hold the old content.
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
    // Ids other than the superuser's 0, so a new file that was not given its owner back would be
    // noticed.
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
    // The mask drops the file type, which st_mode holds beside the permissions. Mode 0604 gives
    // the group less than others, which no usual default does, so it can only come from the old
    // file.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

TEST(WholeFile, EverySaveOfTheLibraryIsAllOrNothing)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    const Text path = dir.Path("target.txt");
    const MemoryListBox list({u"one", u"two"});
    // One entry for each kind of save; the functions capture path and list by reference and run
    // while both are alive. They return nothing, so the file's content is the only evidence.
    const std::function<void()> saves[] = {
        [&] { SaveTextBox(MemoryTextBox(u"new"), path); },
        [&] { SaveListBox(path, list); },
        [&] { SaveComboBox(path, MemoryComboBox({u"new"})); },
        [&] { SaveListPair(path, list, list); },
        [&] { WriteIni(u"Old", u"key", u"new", path); },
    };
    for (size_t i = 0; i < std::size(saves); ++i) {
        WriteBytes(file, kOld);
        // A new object for each save, because written_ is never reset and a used one would fail at
        // the first write.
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
    // The rename has to hit the file that the link names. Aimed at the link itself, it would put a
    // plain file there and leave real.txt with the old content.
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
    // A relative link counts from the folder that holds the link, so sub/link naming
    // ../missing.txt leads to missing.txt in the test directory. The last case is a chain: first
    // leads to second, and that to sub/missing.txt.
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
            // Removes the link itself and not the file it names; the created file is removed after
            // the loop, so the next case finds its names free.
            std::filesystem::remove(dir.File(name));
        }
        std::filesystem::remove(dir.File(c.created));
    }
    // Both folders are checked, since a temporary file could be left beside the link or beside the
    // file it names.
    EXPECT_EQ(Names(dir), std::vector<std::string>{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("sub")));
}

TEST(WholeFile, LinksThatLeadNowhereAreLeftAlone)
{
    TempDir dir;
    // A link to itself never resolves, so following links has to end in failure and not go on
    // forever. The other link names a folder that doesn't exist, which a save must not create.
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

    // A rename needs write permission on the folder only and would replace a read-only file
    // without complaint, so the save has to refuse by itself. The test isn't skipped for root, so
    // the refusal has to hold there too.
    EXPECT_FALSE(SaveWholeFile(readOnly, "new"));
    EXPECT_EQ(ReadBytes(readOnly), "old");
    // A write-only open of a pipe without a reader waits for one, and a rename would put a plain
    // file in its place; the save must do neither.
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
    // Without write permission on the folder no temporary file can be made, but the file itself
    // may still be written.
    EXPECT_TRUE(SaveWholeFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Inode(file), inode);
    // A new file has no old one to fall back on, so here the refusal is final.
    EXPECT_FALSE(SaveWholeFile(dir.File("new.txt"), "new"));
}

mode_t Mode(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Sets the process's umask for the life of the object.
class ScopedUmask {
public:
    // umask returns the mask it replaces, which is the only way to learn it. The mask belongs to
    // the whole process, hence the restoring destructor.
    explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t saved_;
};

TEST(WholeFile, NoOneButTheOwnerMayReadTheNewContentBeforeItIsComplete)
{
    // Notes the widest permission bits that an ordinary file written through it had at each write
    // and flush: what a save killed at that moment would leave behind.
    struct WatchingFileSystem : FileSystem {
        ssize_t Write(int fd, const void* data, size_t size) override
        {
            // Noted before the data goes in, so the permissions are those under which the new
            // bytes first become readable.
            Note(fd);
            return FileSystem::Write(fd, data, size);
        }
        int Fsync(int fd) override
        {
            Note(fd);
            return FileSystem::Fsync(fd);
        }
        void Note(int fd)
        {
            struct stat info {};
            // The folder is flushed through the same call; the 0700 of a directory made by mkdtemp
            // would turn an expected 0600 into 0700. The bits are joined, so one moment of wider
            // access is enough to show.
            if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
                widest |= info.st_mode & 0777;
        }
        mode_t widest = 0;
    };
    // Fixes the mask so the outcome doesn't depend on the machine: under 077, a file created with
    // 0666 would come out as 0600 and hide the mistake, while under 022 it shows as 0644.
    const ScopedUmask umask(022);
    TempDir dir;
    const std::string file = dir.File("secret.txt");
    struct Case {
        mode_t mode;
        mode_t widest;  // while the new content is written
    };
    // The expected width is the old mode cut to the owner's bits: 0664 gives 0600, and 0200 stays
    // 0200, so even the owner gains no right that the old file withheld.
    for (const Case c : {Case{0600, 0600}, Case{0640, 0600}, Case{0664, 0600}, Case{0200, 0200}}) {
        WriteBytes(file, kOld);
        ::chmod(file.c_str(), c.mode);
        WatchingFileSystem watching;
        ScopedFileSystem scope(&watching);
        ASSERT_TRUE(SaveWholeFile(file, std::string(100'000, 's'))) << std::oct << c.mode;
        EXPECT_EQ(watching.widest, c.widest) << std::oct << c.mode;
        EXPECT_EQ(Mode(file), c.mode) << std::oct << c.mode;
    }
}

// The system's file system with extended attributes kept in memory by path, moving with a rename
// and going with an unlink: every attribute is kept, whatever the machine's file system keeps.
class AttributeStore : public FileSystem {
public:
    ssize_t ListXattr(const std::string& path, char* names, size_t size) override
    {
        std::string list;
        // Each name is followed by a zero byte, the form in which listxattr returns its list.
        // Indexing with an unknown path makes an empty entry, so such a file simply has no
        // attributes.
        for (const auto& [name, value] : attributes[path])
            list += name + '\0';
        return Give(list, names, size);
    }
    ssize_t GetXattr(const std::string& path, const char* name, void* value, size_t size) override
    {
        const auto& file = attributes[path];
        const auto found = file.find(name);
        return found == file.end() ? Fail(ENODATA) : Give(found->second, value, size);
    }
    int SetXattr(const std::string& path, const char* name, const void* value, size_t size) override
    {
        if (name == refused)
            return Fail(EPERM);
        // Copied by length, because the values are binary and may contain zero bytes.
        attributes[path][name].assign(static_cast<const char*>(value), size);
        return 0;
    }
    int RemoveXattr(const std::string& path, const char* name) override
    {
        return attributes[path].erase(name) == 1 ? 0 : Fail(ENODATA);
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        const int renamed = FileSystem::Rename(from, to);
        // The target's old attributes are replaced as a whole, just as a rename puts another file
        // in its place; they move only if the real rename worked.
        if (renamed == 0)
            attributes[to] = std::move(attributes[from]);
        attributes.erase(from);
        return renamed;
    }
    int Unlink(const std::string& path) override
    {
        attributes.erase(path);
        return FileSystem::Unlink(path);
    }
    int Open(const std::string& path, int flags, mode_t mode) override
    {
        const int fd = FileSystem::Open(path, flags, mode);
        // Each successful open with O_CREAT counts as the birth of a file and resets its entry. A
        // save in place therefore has to open the target without that flag to keep its attributes.
        if (fd >= 0 && (flags & O_CREAT))
            attributes[path] = given;
        return fd;
    }

    // Path, then attribute name, then value. The path is compared as spelled, so a test must fill
    // in the same string that the save will use.
    std::map<std::string, std::map<std::string, std::string>> attributes;
    std::map<std::string, std::string> given;  // what the system gives every new file
    std::string refused;                       // the one attribute that may not be set

private:
    static int Fail(int error)
    {
        errno = error;
        return -1;
    }
    static ssize_t Give(const std::string& bytes, void* buffer, size_t size)
    {
        // Follows the system calls: size 0 asks only for the length, and a buffer that is too
        // small gets ERANGE and no data. A 12-byte value asked for with 0 returns 12, with 8
        // fails. The zero test has to come first, or asking for a length would fail as well.
        if (size == 0)
            return static_cast<ssize_t>(bytes.size());
        if (size < bytes.size())
            return Fail(ERANGE);
        std::memcpy(buffer, bytes.data(), bytes.size());
        return static_cast<ssize_t>(bytes.size());
    }
};

// Attributes of every kind a file may carry: an access ACL
// (u::rw-,u:4321:rw-,g::r--,m::rw-,o::---), Samba's DOS attributes in their binary form, and a
// user's own binary value.
const std::map<std::string, std::string> kFileAttributes = {
    {"system.posix_acl_access",
     std::string(
         "\x02\0\0\0\x01\0\x06\0\xff\xff\xff\xff\x02\0\x06\0\xe1\x10\0\0"
         "\x04\0\x04\0\xff\xff\xff\xff\x10\0\x06\0\xff\xff\xff\xff\x20\0\0\0\xff\xff\xff\xff",
         44)},
    {"user.DOSATTRIB", std::string("0x22\0\0\x05\0\x05\0\0\0\x21\0\0\0", 16)},
    {"user.comment", std::string("\xff\0\x01 not text", 12)},
};

TEST(WholeFile, TheReplacementCarriesEveryExtendedAttributeByteForByte)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    WriteBytes(file, kOld);
    AttributeStore store;
    store.attributes[file] = kFileAttributes;
    const ino_t inode = Inode(file);
    ScopedFileSystem scope(&store);
    ASSERT_TRUE(SaveWholeFile(file, "new"));
    // A new inode shows that the attributes were copied; a save in place would have kept them
    // without any copying. The old file still exists while the new one is made, so the two can't
    // share a number.
    EXPECT_NE(Inode(file), inode);
    EXPECT_EQ(store.attributes[file], kFileAttributes);
}

TEST(WholeFile, AFileWhoseAttributeCannotBeCarriedOverIsSavedInPlace)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    for (const auto& [name, value] : kFileAttributes) {
        WriteBytes(file, kOld);
        AttributeStore store;
        store.attributes[file] = kFileAttributes;
        // Each attribute is refused in turn, since losing any one of them must be enough to give
        // up the replacement. By then the temporary file exists, so its removal is checked too.
        store.refused = name;
        const ino_t inode = Inode(file);
        ScopedFileSystem scope(&store);
        ASSERT_TRUE(SaveWholeFile(file, "new")) << name;
        EXPECT_EQ(ReadBytes(file), "new") << name;
        EXPECT_EQ(Inode(file), inode) << name;
        EXPECT_EQ(store.attributes[file], kFileAttributes) << name;
        EXPECT_EQ(Names(dir), std::vector<std::string>{"target.txt"}) << name;
    }
}

TEST(WholeFile, AnAttributeTheNewFileHasAlreadyIsNotSetAgain)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    WriteBytes(file, kOld);
    const std::string kLabel = "security.selinux";
    AttributeStore store;
    store.given = {{kLabel, "user_u:object_r:user_home_t:s0"}};
    store.attributes[file] = store.given;
    // Old and new file carry the same label, and setting it is refused. A save that set it
    // regardless would fall back to writing in place, and the unchanged inode would give it away.
    store.refused = kLabel;
    const ino_t inode = Inode(file);
    ScopedFileSystem scope(&store);
    ASSERT_TRUE(SaveWholeFile(file, "new"));
    EXPECT_NE(Inode(file), inode);
    EXPECT_EQ(store.attributes[file], store.given);
}

// Each extended attribute of kFileAttributes that the file system of path takes; false when it
// takes no ACL or no user attribute.
bool GiveFileAttributes(const std::string& path)
{
    // Stops at the first refusal and may leave earlier attributes set; the caller skips its test
    // then.
    for (const auto& [name, value] : kFileAttributes)
        if (::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    return true;
}

TEST(WholeFile, ARealFileKeepsItsAccessAclAndEveryExtendedAttribute)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    WriteBytes(file, kOld);
    ::chmod(file.c_str(), 0640);
    if (!GiveFileAttributes(file))
        GTEST_SKIP() << "the temporary directory's file system keeps no ACLs or no user extended "
                        "attributes; TheReplacementCarriesEveryExtendedAttributeByteForByte shows "
                        "the save over a file system that keeps them";
    // Read only after the attributes are set, because the access ACL changes the mode: with a mask
    // of rw-, 0640 has become 0660.
    const mode_t mode = Mode(file);  // the ACL's mask in the group bits
    std::map<std::string, std::string> before;
    // Reads the values back from the file, so the later comparison is with what the file system
    // really returns and not with the table.
    for (const auto& [name, value] : kFileAttributes)
        before[name] = Attribute(file, name.c_str());
    const ino_t inode = Inode(file);

    ASSERT_TRUE(SaveWholeFile(file, "new"));
    EXPECT_NE(Inode(file), inode);
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Mode(file), mode);
    for (const auto& [name, value] : before)
        EXPECT_EQ(Attribute(file, name.c_str()), value) << name;
}

TEST(WholeFile, AReplacementTakesNoAclFromItsFolderThatTheOldFileLacked)
{
    TempDir dir;
    const std::string file = dir.File("target.txt");
    WriteBytes(file, kOld);
    ::chmod(file.c_str(), 0640);
    // u::rwx,u:4321:rw-,g::r-x,m::rwx,o::---, for files made in the folder from now on
    const std::string folderAcl(
        "\x02\0\0\0\x01\0\x07\0\xff\xff\xff\xff\x02\0\x06\0\xe1\x10\0\0"
        "\x04\0\x05\0\xff\xff\xff\xff\x10\0\x07\0\xff\xff\xff\xff"
        "\x20\0\0\0\xff\xff\xff\xff",
        44);
    // Files created in the folder from here on inherit an access ACL, the temporary file included.
    // The target was made earlier and has none, so the save must strip the inherited one before it
    // replaces the file.
    if (::setxattr(dir.Directory().c_str(), "system.posix_acl_default", folderAcl.data(),
                   folderAcl.size(), 0) != 0)
        GTEST_SKIP() << "the temporary directory's file system keeps no ACLs";
    const ino_t inode = Inode(file);

    ASSERT_TRUE(SaveWholeFile(file, "new"));
    EXPECT_NE(Inode(file), inode);
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), "(none)");
    EXPECT_EQ(Mode(file), 0640u);
}

TEST(WholeFile, TheRenameIsFlushedToDiskWithItsFolder)
{
    // Records each flush (of a file or of a folder) and each rename, and may fail a folder's flush.
    struct RecordingFileSystem : FileSystem {
        int Fsync(int fd) override
        {
            struct stat info {};
            ::fstat(fd, &info);
            const bool folder = S_ISDIR(info.st_mode);
            steps.push_back(folder ? "flush folder" : "flush file");
            // The step is recorded before the failure, so a failed flush still appears in the
            // list.
            if (folder && failFolder) {
                errno = EIO;
                return -1;
            }
            return FileSystem::Fsync(fd);
        }
        int Rename(const std::string& from, const std::string& to) override
        {
            steps.push_back("rename");
            return FileSystem::Rename(from, to);
        }
        std::vector<std::string> steps;
        bool failFolder = false;
    };
    // The content must be on disk before the rename makes it visible, or a crash could leave the
    // name on an incomplete file. The rename is itself a change to the folder, so the folder is
    // flushed last.
    const std::vector<std::string> kSteps = {"flush file", "rename", "flush folder"};
    TempDir dir;
    const std::string file = dir.File("target.txt");
    for (const bool exists : {true, false}) {
        std::filesystem::remove(file);
        if (exists)
            WriteBytes(file, kOld);
        for (const bool failFolder : {false, true}) {
            RecordingFileSystem recording;
            recording.failFolder = failFolder;
            ScopedFileSystem scope(&recording);
            // A failed folder flush is reported although the rename has taken place: the save
            // returns false, yet the file already holds the new content.
            EXPECT_EQ(SaveWholeFile(file, "new"), !failFolder) << exists;
            EXPECT_EQ(recording.steps, kSteps) << exists;
            EXPECT_EQ(ReadBytes(file), "new") << exists;
        }
    }
}

TEST(WholeFile, ReadGivesTheWholeFileOrNothing)
{
    // Reads fail after the first chunk, so a partial read must not pass for the file.
    struct FailingRead : FileSystem {
        ssize_t Read(int fd, void* buffer, size_t size) override
        {
            // Only the first call reads from the file; each later one fails, even one that would
            // merely have found the end.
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
    // An empty result and not a short one, so a caller can't mistake the first chunk for the whole
    // file.
    EXPECT_FALSE(ReadWholeFile(file).has_value());
}

}  // namespace
}  // namespace velkor
