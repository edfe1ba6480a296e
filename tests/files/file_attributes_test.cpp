/*
 * Checks file attributes that live in two places: read-only is a missing write permission, while
 * hidden, system and archive are bits in the extended attribute that Samba also uses. In the
 * values below 1 is read-only, 2 hidden, 4 system and 32 archive. The fixture skips its tests
 * where extended attributes are not kept, and a separate test with a substitute file system covers
 * that case.
 */
#include "files/file_attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "base/encoding.h"
#include "files/control_files.h"
#include "files/file_system.h"
#include "tests/files/temp_dir.h"

namespace velkor {
namespace {

using test::TempDir;
using test::WriteBytes;

constexpr char kDosAttribute[] = "user.DOSATTRIB";

class FileAttributes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file has to exist first, because the check below tries an attribute on it.
        WriteBytes(file, "content");
        if (!test::KeepsUserAttributes(file))
            GTEST_SKIP() << "the temporary directory's file system keeps no user extended "
                            "attributes; NoExtendedAttributes shows what the operations do there";
    }

    mode_t Mode() const
    {
        struct stat info {};
        ::stat(file.c_str(), &info);
        return info.st_mode & 07777;
    }

    TempDir dir;
    const std::string file = dir.File("file.txt");
    const Text path = dir.Path("file.txt");
};

TEST_F(FileAttributes, EachSetterReplacesAllAttributes)
{
    struct Step {
        void (*set)(const Text&);
        int16_t attributes;
    };
    // Hidden after read-only reads as 2, not 3, and repeating a setter changes nothing.
    const Step steps[] = {
        {SetFileReadOnly, 1}, {SetFileNormal, 0}, {SetFileHidden, 2}, {SetFileReadOnly, 1},
        {SetFileHidden, 2},   {SetFileHidden, 2}, {SetFileNormal, 0}, {SetFileReadOnly, 1},
        {SetFileReadOnly, 1}, {SetFileNormal, 0},
    };
    ASSERT_EQ(GetFileAttr(path), 0);
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].set(path);
        EXPECT_EQ(GetFileAttr(path), steps[i].attributes) << "step " << i;
        EXPECT_TRUE(FileExists(path)) << "step " << i;
    }
}

TEST_F(FileAttributes, ReadOnlyIsTheWritePermission)
{
    ::chmod(file.c_str(), 0664);
    SetFileReadOnly(path);
    EXPECT_EQ(Mode(), 0444u);
    SetFileHidden(path);
    // Making the file writable gives back the owner's bit alone: 0444 becomes 0644, not the 0664
    // it started from.
    EXPECT_EQ(Mode(), 0644u);
    ::chmod(file.c_str(), 0555);
    // The chmod adds read-only from outside, and hidden is still set in the attribute.
    EXPECT_EQ(GetFileAttr(path), 1 | 2);
    SetFileNormal(path);
    EXPECT_EQ(Mode(), 0755u);
}

TEST_F(FileAttributes, HiddenAndArchiveLiveInTheSambaAttribute)
{
    SetFileHidden(path);
    // Zeroed, because getxattr adds no terminator and EXPECT_STREQ needs one.
    char value[16] = {};
    ASSERT_GT(::getxattr(file.c_str(), kDosAttribute, value, sizeof value), 0);
    EXPECT_STREQ(value, "0x2");
    SetFileNormal(path);
    // With no bits left the attribute is removed rather than stored as zero.
    EXPECT_LT(::getxattr(file.c_str(), kDosAttribute, value, sizeof value), 0);

    struct Case {
        std::string value;
        int16_t attributes;
    };
    // The file is writable here, so bit 1 is not reported whatever the text says: 0x11 gives 0,
    // and 0xffffffff gives 2 + 4 + 32 = 38. Values holding a NUL are built with a length, since a
    // plain literal would end at the first one.
    const Case cases[] = {
        {std::string("0x22\0\x03\x00\x00\x00", 9), 2 | 32},  // Samba's binary form
        {"0x20", 32},
        {"0x4", 4},
        {"0x11", 0},  // read-only and directory come from the file itself
        {"0x0", 0},
        {"0xffffffff", 2 | 4 | 32},
        // Neither this program nor Samba writes any of these: each counts as no attributes.
        {"junk", 0},
        {"0x2z", 0},
        {"0X2", 0},
        {" 0x2", 0},
        {"0x 2", 0},
        {"0x+2", 0},
        {"0x-2", 0},
        {"0x02", 0},
        {"0xA", 0},
        {"0x", 0},
        {"0x2 ", 0},
        {"0x100000002", 0},
        {"0x1ffffffffffffffff", 0},
        {std::string("\0x2", 4), 0},
    };
    for (const auto& c : cases) {
        ::setxattr(file.c_str(), kDosAttribute, c.value.data(), c.value.size(), 0);
        EXPECT_EQ(GetFileAttr(path), c.attributes) << testing::PrintToString(c.value);
    }
}

TEST_F(FileAttributes, SettersChangeOnlyTheBitsTheySetAndKeepSambasBinaryForm)
{
    // What Samba writes after the text's NUL: bytes of any value, NULs among them.
    const std::string binary("\x00\x05\x00\x05\x00\x00\x00\x21\x00\x00\x00\xff", 12);
    const auto samba = [&](const char* text) { return std::string(text) + '\0' + binary; };
    const std::string kNone = "(none)";
    struct Case {
        std::string before;
        void (*set)(const Text&);
        std::string after;
    };
    // Bits 1, 2 and 32 are replaced and 0x2000 is kept, so 0x2022 made normal leaves 0x2000. A
    // value that comes to zero is removed if no binary data follows its text, but stays as 0x0 in
    // front of such data. Read-only adds no attribute where there was none, as the permission
    // already says it. Junk is left alone until there is a bit to store.
    const Case cases[] = {
        {samba("0x22"), SetFileHidden, samba("0x2")},
        {samba("0x2022"), SetFileNormal, samba("0x2000")},  // not content-indexed stays
        {samba("0x20"), SetFileReadOnly, samba("0x1")},     // the text follows the permission
        {samba("0x21"), SetFileNormal, samba("0x0")},
        {samba("0x2"), SetFileHidden, samba("0x2")},
        {"0x2020", SetFileNormal, std::string("0x2000\0", 7)},
        {"0x2", SetFileHidden, "0x2"},  // nothing to change: not even its NUL is added
        {std::string("0x2\0", 4), SetFileNormal, kNone},
        {kNone, SetFileReadOnly, kNone},
        {kNone, SetFileHidden, std::string("0x2\0", 4)},
        {"junk", SetFileNormal, "junk"},
        {"junk", SetFileHidden, std::string("0x2\0", 4)},
    };
    // Permission and attribute are reset first, so no row inherits from the one before it.
    for (const Case& c : cases) {
        ::chmod(file.c_str(), 0644);
        ::removexattr(file.c_str(), kDosAttribute);
        if (c.before != kNone)
            ::setxattr(file.c_str(), kDosAttribute, c.before.data(), c.before.size(), 0);
        c.set(path);
        EXPECT_EQ(test::Attribute(file, kDosAttribute), c.after)
            << testing::PrintToString(c.before);
    }
}

TEST_F(FileAttributes, OnlyOrdinaryFilesNamedLiterallyAreFound)
{
    WriteBytes(dir.File("a*b?"), "");
    WriteBytes(dir.File("abc"), "");
    std::filesystem::create_directory(dir.File("folder"));
    std::filesystem::create_symlink(file, dir.File("link"));
    SetFileHidden(path);
    struct Case {
        Text path;
        bool found;
    };
    // Stars and question marks are plain characters of a name: a*b? is found because a file has
    // that very name, while a* matches nothing. A link counts as the file it leads to.
    const Case cases[] = {
        {path, true},  // hidden files are found
        {dir.Path("link"), true},
        {dir.Path("a*b?"), true},
        {dir.Path("a*"), false},
        {dir.Path("ab?"), false},
        {dir.Path("folder"), false},
        {dir.Path("missing"), false},
        {dir.Path("file.txt/inside"), false},
        {u"", false},
        {path + Text(1, u'\0') + u"x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(c.path), c.found) << TextToUtf8(c.path);
}

TEST_F(FileAttributes, PathsNotFoundGiveZeroAndAreNotTouched)
{
    std::filesystem::create_directory(dir.File("folder"));
    ::chmod(dir.File("folder").c_str(), 0700);
    // The directory has mode 0700, so a read-only setter that touched it would show as a lost
    // write bit.
    for (const Text& bad : {dir.Path("missing"), dir.Path("folder"), Text()}) {
        EXPECT_EQ(GetFileAttr(bad), 0);
        SetFileReadOnly(bad);
        SetFileHidden(bad);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
    struct stat info {};
    ::stat(dir.File("folder").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // A null buffer of size 0 asks for the length alone; a negative result means there is no such
    // attribute.
    EXPECT_LT(::getxattr(dir.File("folder").c_str(), kDosAttribute, nullptr, 0), 0);
}

TEST_F(FileAttributes, SavesKeepAttributesAndRespectReadOnly)
{
    SetFileHidden(path);
    SaveListBox(path, MemoryListBox({u"new"}));
    EXPECT_EQ(test::ReadBytes(file), "new\r\n");
    // The save keeps hidden and does not add the archive bit.
    EXPECT_EQ(GetFileAttr(path), 2);

    SetFileReadOnly(path);
    SaveTextBox(MemoryTextBox(u"refused"), path);
    EXPECT_EQ(test::ReadBytes(file), "new\r\n");
}

// A file system that keeps no user extended attributes, as some network and older file systems.
struct NoExtendedAttributes : FileSystem {
    // Fails as the system calls do: -1, with the reason in errno.
    static int Unsupported()
    {
        errno = ENOTSUP;
        return -1;
    }
    ssize_t ListXattr(const std::string&, char*, size_t) override { return Unsupported(); }
    ssize_t GetXattr(const std::string&, const char*, void*, size_t) override
    {
        return Unsupported();
    }
    int SetXattr(const std::string&, const char*, const void*, size_t) override
    {
        return Unsupported();
    }
    int RemoveXattr(const std::string&, const char*) override { return Unsupported(); }
};

TEST(FileAttributesWithoutExtendedAttributes, OnlyReadOnlyIsKept)
{
    // Made without the fixture, whose SetUp would skip the test where extended attributes are
    // missing.
    TempDir dir;
    const std::string file = dir.File("file.txt");
    const Text path = dir.Path("file.txt");
    WriteBytes(file, "content");
    NoExtendedAttributes fs;
    ScopedFileSystem scope(&fs);

    SetFileReadOnly(path);
    EXPECT_EQ(GetFileAttr(path), 1);
    SetFileHidden(path);
    // Hidden has nowhere to go, but the setter still gives back the write permission, so the
    // result is 0 and not 1.
    EXPECT_EQ(GetFileAttr(path), 0);
    EXPECT_TRUE(FileExists(path));
    SetFileReadOnly(path);
    SetFileNormal(path);
    EXPECT_EQ(GetFileAttr(path), 0);
    SaveListBox(path, MemoryListBox({u"saved"}));
    EXPECT_EQ(test::ReadBytes(file), "saved\r\n");
}

}  // namespace
}  // namespace velkor
