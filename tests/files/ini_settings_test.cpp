/*
 * Checks reading and writing of single INI settings, mostly against exact file bytes. The tests
 * fill a file in the fixture's fresh directory through WriteIni or WriteBytes, then compare what
 * ReadIni returns or ReadBytes finds. The byte helpers use plain streams, so they see the real
 * file even while a substitute file system is installed.
 */
#include "files/ini_settings.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "base/encoding.h"
#include "files/file_system.h"
#include "tests/files/temp_dir.h"

namespace velkor {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class IniSettings : public ::testing::Test {
protected:
    // Takes the key by value because ReadIni lowercases the key it is handed; the copy lets tests
    // pass literals.
    Text Read(const Text& section, Text key) { return ReadIni(section, key, path); }

    TempDir dir;
    // Built from dir, which must stay declared above it: members are initialised in declaration
    // order.
    const std::string file = dir.File("settings.ini");
    const Text path = dir.Path("settings.ini");
};

TEST_F(IniSettings, FirstWriteCreatesFileAndSectionWithTheKeyInCapitals)
{
    WriteIni(u"Colors", u"Color", u"Red", path);
    EXPECT_EQ(ReadBytes(file), "[Colors]\r\nCOLOR=Red\r\n");
    for (const Text key : {u"color", u"Color", u"COLOR"})
        EXPECT_EQ(Read(u"colors", key), u"Red") << TextToUtf8(key);
}

TEST_F(IniSettings, ReadLeavesTheCallersKeyInLowercase)
{
    WriteIni(u"S", u"MiXeD", u"v", path);
    Text key = u"MiXeD";
    EXPECT_EQ(ReadIni(u"S", key, path), u"v");
    EXPECT_EQ(key, u"mixed");
}

TEST_F(IniSettings, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(Read(u"S", u"K"), u"");
    EXPECT_FALSE(std::filesystem::exists(file));
    WriteIni(u"S", u"K", u"v", path);
    EXPECT_EQ(Read(u"S", u"other"), u"");
    EXPECT_EQ(Read(u"other", u"K"), u"");
    Text key = u"K";
    EXPECT_EQ(ReadIni(u"S", key, dir.Path("missing.ini")), u"");
}

TEST_F(IniSettings, LongValuesReadBackCutTo749Characters)
{
    Text value;
    for (int i = 0; i < 800; ++i)
        value += static_cast<char16_t>(u'a' + i % 26);
    WriteIni(u"S", u"Long", value, path);
    EXPECT_EQ(Read(u"S", u"long"), value.substr(0, 749));
    // 749 characters still come back whole, while the 800 above come back 51 short.
    WriteIni(u"S", u"Fits", value.substr(0, 749), path);
    EXPECT_EQ(Read(u"S", u"fits"), value.substr(0, 749));
}

TEST_F(IniSettings, WritesReplaceOrAddAndKeepEveryOtherLine)
{
    WriteBytes(file,
               "; settings of the test\n"
               "[First]\r\n"
               "Name = Old Value \r\n"
               "\r\n"
               "; between sections\r\n"
               "[Second]\n"
               "kept=yes\n"
               "\n"
               "[first]\r\n"
               "NAME=shadowed");
    // Finds the first of the two matching sections whatever the case, and rewrites the whole line,
    // so the old blanks around name and value go.
    WriteIni(u"first", u"name", u"New", path);
    // Lands after the last setting of [Second], ahead of the blank line that closes the section.
    WriteIni(u"SECOND", u"added", u"1", path);
    WriteIni(u"Third", u"k", u"v", path);
    EXPECT_EQ(ReadBytes(file),
              "; settings of the test\n"
              "[First]\r\n"
              "NAME=New\r\n"
              "\r\n"
              "; between sections\r\n"
              "[Second]\n"
              "kept=yes\n"
              "ADDED=1\r\n"
              "\n"
              "[first]\r\n"
              "NAME=shadowed\r\n"
              "[Third]\r\n"
              "K=v\r\n");
    EXPECT_EQ(Read(u"First", u"name"), u"New");
    EXPECT_EQ(Read(u"Second", u"kept"), u"yes");
}

TEST_F(IniSettings, WritingOneSettingNeverChangesAnother)
{
    // Files whose last line ends oddly: a lone CR, no line end, two CRs.
    struct Case {
        std::string content;
        Text value;  // of the setting a/k, before and after the writes
    };
    const Case cases[] = {
        {"[a]\r\nk=v\r", u"v"},
        {"[a]\r\nk=v", u"v"},
        {"[a]\nk=v\r\r", u"v\r"},
        {"[a]\r\nk=v\r\n\r", u"v"},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.content);
        ASSERT_EQ(Read(u"a", u"k"), c.value) << testing::PrintToString(c.content);
        WriteIni(u"b", u"x", u"1", path);
        WriteIni(u"a", u"y", u"2", path);
        EXPECT_EQ(Read(u"a", u"k"), c.value) << testing::PrintToString(c.content);
        EXPECT_EQ(Read(u"b", u"x"), u"1") << testing::PrintToString(c.content);
        EXPECT_EQ(Read(u"a", u"y"), u"2") << testing::PrintToString(c.content);
    }
    WriteBytes(file, "[a]\r\nk=v\r");
    // The lone CR gets only the LF it lacks, so k stays v and [b] starts a line of its own.
    WriteIni(u"b", u"x", u"1", path);
    EXPECT_EQ(ReadBytes(file), "[a]\r\nk=v\r\n[b]\r\nX=1\r\n");
}

TEST_F(IniSettings, HandWrittenBlanksAroundNamesAndValuesAreIgnored)
{
    WriteBytes(file, "  [ Spaced ]  \r\n\t key \t=\t value with blanks \r\n");
    EXPECT_EQ(Read(u"spaced", u"KEY"), u"value with blanks");
}

TEST_F(IniSettings, TextsAreStoredInWindows1252)
{
    WriteIni(u"S\u00E9", u"\u00E9t\u00E9", u"\u20AC \u65E5", path);
    // The key goes into capitals (E9 becomes C9) while the section keeps its case. The euro sign
    // is byte 80 in this code page; a character it lacks becomes a question mark.
    EXPECT_EQ(ReadBytes(file), "[S\xE9]\r\n\xC9T\xC9=\x80 ?\r\n");
    EXPECT_EQ(Read(u"s\u00C9", u"\u00C9T\u00C9"), u"\u20AC ?");
}

TEST_F(IniSettings, TextsThatWouldChangeHowTheFileReadsAreNotStored)
{
    const std::string before = "[S]\r\nK=v\r\n";
    WriteBytes(file, before);
    // Stored as it stands, this value would open a section of its own. In the writes below, =
    // would split the key early, a leading [ or ; would make a header or comment, and ] or a line
    // break would end the section name.
    WriteIni(u"S", u"K", u"x\r\n[Evil]\r\nK=y", path);
    WriteIni(u"S", u"A=B", u"v", path);
    WriteIni(u"S", u"[X]", u"v", path);
    WriteIni(u"S", u";K", u"v", path);
    WriteIni(u"S]x", u"K", u"v", path);
    WriteIni(u"S\nT", u"K", u"v", path);
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(IniSettings, AFileThatCannotBeReadIsNotReplaced)
{
    struct Unreadable : FileSystem {
        int Open(const std::string& p, int flags, mode_t mode) override
        {
            // O_RDONLY is zero on Linux, so it can't be tested as a bit. Opens for writing still
            // pass, so the failed read alone must stop WriteIni; taking the file for empty would
            // lose OTHER.
            if ((flags & O_ACCMODE) == O_RDONLY) {
                errno = EACCES;
                return -1;
            }
            return FileSystem::Open(p, flags, mode);
        }
    };
    const std::string before = "[S]\r\nK=v\r\nOTHER=kept\r\n";
    WriteBytes(file, before);
    Unreadable unreadable;
    ScopedFileSystem scope(&unreadable);
    EXPECT_EQ(Read(u"S", u"K"), u"");
    WriteIni(u"S", u"K", u"new", path);
    EXPECT_EQ(ReadBytes(file), before);
}

}  // namespace
}  // namespace velkor
