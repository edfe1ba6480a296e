/*
 * Checks the saving and loading of list boxes, combo boxes, paired lists and text boxes, byte for
 * byte on disk and item for item in memory. A save writes Windows-1252 lines without quoting,
 * while a list load reads fields separated by commas or line ends, so the two are not exact
 * inverses. Loads from bad paths and oversized files have to end quietly, with lists keeping their
 * items and a text box left empty. The INI functions are tested along with them where the same
 * path and size rules apply.
 */
#include "files/control_files.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <random>

#include "base/do_events.h"
#include "base/encoding.h"
#include "files/file_system.h"
#include "files/ini_settings.h"
#include "tests/files/temp_dir.h"

namespace velkor {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

using Items = std::vector<Text>;

class ControlFiles : public ::testing::Test {
protected:
    TempDir dir;
    const std::string file = dir.File("saved.txt");
    const Text path = dir.Path("saved.txt");
};

TEST_F(ControlFiles, SavesExactBytes)
{
    struct Case {
        const char* what;
        std::function<void()> save;
        std::string bytes;
    };
    // In a pair save the first list sets the number of lines: a missing partner leaves the right
    // side empty, as in b*, and extra items of the second list are dropped. U+65E5 has no
    // Windows-1252 byte and becomes a question mark.
    const Case cases[] = {
        {"list",
         [&] {
             SaveListBox(path, MemoryListBox({u"one", u"two"}));
         },
         "one\r\ntwo\r\n"},
        {"empty list", [&] { SaveListBox(path, MemoryListBox()); }, ""},
        {"combo",
         [&] {
             SaveComboBox(path, MemoryComboBox({u"a", u""}));
         },
         "a\r\n\r\n"},
        {"comma item", [&] { SaveListBox(path, MemoryListBox({u"Hi, there"})); }, "Hi, there\r\n"},
        {"Windows-1252", [&] { SaveListBox(path, MemoryListBox({u"caf\u00E9 \u20AC\u65E5"})); },
         "caf\xE9 \x80?\r\n"},
        {"text", [&] { SaveTextBox(MemoryTextBox(u"a\r\nb"), path); }, "a\r\nb\r\n"},
        {"empty text", [&] { SaveTextBox(MemoryTextBox(), path); }, "\r\n"},
        {"pairs",
         [&] {
             SaveListPair(path, MemoryListBox({u"a", u"b"}), MemoryListBox({u"x", u"y"}));
         },
         "a*x\r\nb*y\r\n"},
        {"longer second list",
         [&] {
             SaveListPair(path, MemoryListBox({u"a"}), MemoryListBox({u"x", u"y"}));
         },
         "a*x\r\n"},
        {"shorter second list",
         [&] {
             SaveListPair(path, MemoryListBox({u"a", u"b"}), MemoryListBox({u"x"}));
         },
         "a*x\r\nb*\r\n"},
    };
    for (const auto& c : cases) {
        // The old content is there to show that a save replaces the file rather than adding to it;
        // saving an empty list leaves zero bytes.
        WriteBytes(file, "old content that must go\r\n");
        c.save();
        EXPECT_EQ(ReadBytes(file), c.bytes) << c.what;
    }
}

TEST_F(ControlFiles, LoadingAppendsEachFieldAfterTheItemsThere)
{
    struct Case {
        std::string bytes;
        Items items;
    };
    // An unquoted comma ends a field and the blank after it is skipped, so Hi, there loads as two
    // items, even if a list saved it as one.
    const Case cases[] = {
        {"one\r\ntwo\r\n", {u"old", u"one", u"two"}},
        {"Hi, there\r\n", {u"old", u"Hi", u"there"}},
        {"\"Hi, there\"\r\n", {u"old", u"Hi, there"}},
        {"caf\xE9\r\n", {u"old", u"caf\u00E9"}},
        {"", {u"old"}},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        MemoryListBox list({u"old"});
        LoadListBox(path, list);
        EXPECT_EQ(list.Items(), c.items) << c.bytes;
        MemoryComboBox combo({u"old"});
        LoadComboBox(path, combo);
        EXPECT_EQ(combo.Items(), c.items) << c.bytes;
    }
}

TEST_F(ControlFiles, ListRoundTrip)
{
    const Items items = {u"one", u"two", u"", u"  x*y  "};
    SaveListBox(path, MemoryListBox(items));
    MemoryListBox loaded;
    LoadListBox(path, loaded);
    // The blanks before x*y are lost because loading skips leading blanks; trailing blanks and the
    // empty item survive.
    EXPECT_EQ(loaded.Items(), (Items{u"one", u"two", u"", u"x*y  "}));
}

TEST_F(ControlFiles, PairsSplitAtTheFirstStar)
{
    struct Case {
        std::string bytes;
        Items first;
        Items second;
    };
    // A field without a star goes whole into the second list, with an empty item in the first, so
    // the lists stay equally long. Commas end a field here too, so the single line a*x, b*y gives
    // two pairs.
    const Case cases[] = {
        {"a*x\r\nb*y\r\n", {u"0", u"a", u"b"}, {u"9", u"x", u"y"}},
        {"a*b*c\r\n", {u"0", u"a"}, {u"9", u"b*c"}},
        {"a*x\r\nno star\r\n", {u"0", u"a", u""}, {u"9", u"x", u"no star"}},
        {"*\r\n", {u"0", u""}, {u"9", u""}},
        {"a*x, b*y\r\n", {u"0", u"a", u"b"}, {u"9", u"x", u"y"}},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        MemoryListBox first({u"0"});
        MemoryListBox second({u"9"});
        LoadListPair(path, first, second);
        EXPECT_EQ(first.Items(), c.first) << c.bytes;
        EXPECT_EQ(second.Items(), c.second) << c.bytes;
    }
}

TEST_F(ControlFiles, TextBoxRoundTripAddsOneLineEnd)
{
    for (const Text& text : {Text(u"one line"), Text(u"two\r\nlines\r\n"), Text()}) {
        SaveTextBox(MemoryTextBox(text), path);
        MemoryTextBox loaded(u"replaced");
        LoadTextBox(loaded, path);
        // Saving adds a line end and loading keeps it, so a text grows by one line end on each
        // round trip.
        EXPECT_EQ(loaded.GetText(), text + u"\r\n");
    }
}

TEST_F(ControlFiles, PendingEventsRunOncePerFieldBeforeItIsAdded)
{
    WriteBytes(file, "a,b\r\nc\r\n");
    MemoryListBox list;
    std::vector<int> countsSeen;
    {
        // Events run while the list is half loaded: the pump finds 0, 1 and then 2 items, so a
        // handler must not take the list as complete.
        const ScopedEventPump pump([&] { countsSeen.push_back(list.ListCount()); });
        LoadListBox(path, list);
    }
    EXPECT_EQ(countsSeen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.Items(), (Items{u"a", u"b", u"c"}));
}

TEST_F(ControlFiles, MissingOrUnreadableFilesLoadNothing)
{
    const Text missingDir = dir.Path("no such dir/list.txt");
    // An empty name gives the path of the directory itself, which exists but cannot be read as a
    // file.
    const Text directory = dir.Path("");
    for (const Text& bad : {missingDir, directory, Text()}) {
        MemoryTextBox box(u"before");
        LoadTextBox(box, bad);
        EXPECT_EQ(box.GetText(), u"");
        MemoryListBox first({u"kept"});
        MemoryListBox second;
        LoadListBox(bad, first);
        LoadListPair(bad, first, second);
        EXPECT_EQ(first.Items(), Items{u"kept"});
        EXPECT_EQ(second.ListCount(), 0);
    }
}

TEST_F(ControlFiles, SaveIntoAMissingDirectoryCreatesNothing)
{
    SaveListBox(dir.Path("no such dir/list.txt"), MemoryListBox({u"x"}));
    SaveTextBox(MemoryTextBox(u"x"), dir.Path("no such dir/text.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.Directory() / "no such dir"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Directory()));
}

TEST_F(ControlFiles, PathsHoldingANulOrALoneSurrogateNameNothing)
{
    // The file that each bad path would silently name if the bad character were replaced.
    WriteBytes(dir.File("a\xEF\xBF\xBD"), "replacement\r\n");
    WriteBytes(dir.File("a"), "cut\r\n");
    const Text bad[] = {
        dir.Path("a") + u'\xD800',
        dir.Path("a") + u'\xDC00',
        dir.Path("a") + u"\xDC00\xD800",  // a pair in the wrong order
        dir.Path("a") + Text(1, u'\0') + u"b",
    };
    for (const Text& badPath : bad) {
        const std::string shown = testing::PrintToString(badPath);
        MemoryListBox list;
        LoadListBox(badPath, list);
        EXPECT_EQ(list.ListCount(), 0) << shown;
        SaveListBox(badPath, MemoryListBox({u"saved"}));
        Text key = u"k";
        WriteIni(u"s", key, u"v", badPath);
        EXPECT_EQ(ReadIni(u"s", key, badPath), u"") << shown;
    }
    EXPECT_EQ(ReadBytes(dir.File("a\xEF\xBF\xBD")), "replacement\r\n");
    EXPECT_EQ(ReadBytes(dir.File("a")), "cut\r\n");
    // Two entries, the files written above: no save and no WriteIni made another under a bad path.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Directory()), {}), 2);

    // A whole pair is a valid name and turns into the four UTF-8 bytes F0 9F 98 80.
    const Text pair = dir.Path("a") + u"\xD83D\xDE00";  // U+1F600, a whole pair
    SaveListBox(pair, MemoryListBox({u"saved"}));
    EXPECT_EQ(ReadBytes(dir.File("a\xF0\x9F\x98\x80")), "saved\r\n");
}

TEST_F(ControlFiles, TenMegabyteListLoadsEveryLine)
{
    std::string bytes;
    int lines = 0;
    while (bytes.size() < 10'000'000)
        bytes += "item number " + std::to_string(lines++) + "\r\n";
    WriteBytes(file, bytes);
    MemoryListBox list;
    LoadListBox(path, list);
    ASSERT_EQ(list.ListCount(), lines);
    EXPECT_EQ(list.List(0), u"item number 0");
    EXPECT_EQ(list.List(lines - 1), Utf8ToText("item number " + std::to_string(lines - 1)));
}

// The system's file system, reporting a chosen length for every file.
struct ReportedLength : FileSystem {
    explicit ReportedLength(off_t reported) : length(reported) {}
    int Stat(const std::string& path, struct stat& info) override
    {
        // The real call comes first, since it fills the struct and would overwrite the chosen
        // length.
        const int result = FileSystem::Stat(path, info);
        info.st_size = length;
        return result;
    }
    off_t length;
};

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro when the sanitizer is on, while Clang answers through __has_feature.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST_F(ControlFiles, AFileTooLargeToHoldLoadsAsNothing)
{
    const std::string content = "[s]\r\nk=v\r\n";
    WriteBytes(file, content);
    // Longer than a text can be; and a petabyte, which the allocator refuses (AddressSanitizer
    // stops the program on such a request instead).
    std::vector<off_t> lengths = {std::numeric_limits<off_t>::max()};
    if (!kAddressSanitizer)
        lengths.push_back(off_t{1} << 50);
    for (const off_t length : lengths) {
        ReportedLength fs(length);
        ScopedFileSystem scope(&fs);
        MemoryTextBox box(u"before");
        LoadTextBox(box, path);
        EXPECT_EQ(box.GetText(), u"") << length;
        MemoryListBox first({u"kept"});
        MemoryListBox second;
        LoadListBox(path, first);
        MemoryComboBox combo;
        LoadComboBox(path, combo);
        EXPECT_EQ(combo.ListCount(), 0) << length;
        LoadListPair(path, first, second);
        EXPECT_EQ(first.Items(), Items{u"kept"}) << length;
        EXPECT_EQ(second.ListCount(), 0) << length;
        Text key = u"k";
        EXPECT_EQ(ReadIni(u"s", key, path), u"") << length;
        // The old entries could not be read, so WriteIni must leave the file alone; writing the
        // new entry by itself would lose them.
        WriteIni(u"s", u"k", u"new", path);
        EXPECT_EQ(ReadBytes(file), content) << length;
    }
}

TEST_F(ControlFiles, MemoryRunningOutWhileItemsAreAddedEndsTheLoad)
{
    struct FullListBox : MemoryListBox {
        void AddItem(const Text& item) override
        {
            // Fails on the third item, so two are in the list when the exception comes; the load
            // has to swallow it and keep them.
            if (ListCount() == 2)
                throw std::bad_alloc();
            MemoryListBox::AddItem(item);
        }
    };
    WriteBytes(file, "a*1\r\nb*2\r\nc*3\r\n");
    FullListBox list;
    EXPECT_NO_THROW(LoadListBox(path, list));
    EXPECT_EQ(list.Items(), (Items{u"a*1", u"b*2"}));
    MemoryListBox first;
    FullListBox second;
    EXPECT_NO_THROW(LoadListPair(path, first, second));
    EXPECT_EQ(second.Items(), (Items{u"1", u"2"}));
}

TEST_F(ControlFiles, BinaryJunkLoadsWithoutHarm)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(6);
    std::string junk(256 * 1024, '\0');
    for (auto& b : junk)
        b = static_cast<char>(random());
    WriteBytes(file, junk);

    MemoryTextBox box;
    LoadTextBox(box, path);
    // A text box takes the bytes through the code page with no field splitting, so NULs, quotes
    // and commas stay in the text.
    EXPECT_EQ(box.GetText(), AnsiToText(junk));
    MemoryListBox list;
    LoadListBox(path, list);
    EXPECT_GT(list.ListCount(), 1);
    MemoryListBox first;
    MemoryListBox second;
    LoadListPair(path, first, second);
    // However the junk splits, a pair load adds one item to both lists.
    EXPECT_EQ(first.ListCount(), second.ListCount());
    EXPECT_GT(first.ListCount(), 1);
}

}  // namespace
}  // namespace velkor
