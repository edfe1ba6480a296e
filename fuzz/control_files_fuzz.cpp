// The list, combo, pair and text-box files. The first byte picks what is done with the rest:
// 0: items (cut at 0x1F) saved as a list, 1: as a combo box, 2: two lists (cut at 0x1E) saved as
// a pair file, 3: a text saved from a text box; each is loaded back into controls that already
// hold an item. 4: the rest is a file of any bytes, loaded every way.
//
// A save writes exactly the file format. Loading gives back, after the item already there, every
// item as stored in Windows-1252 wherever the format can hold all of them: no comma, line end or
// leading blank or double quote in an item, and no star in the first list of a pair. A text box
// always loads what it saved, with CR LF added. Any file loads the same fields into a list and a
// combo box, and into a pair of lists as each field cut at its first star.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/combo_box.h"
#include "base/encoding.h"
#include "base/list_box.h"
#include "base/text_box.h"
#include "files/control_files.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/temp_file.h"

namespace velkor::fuzz {
namespace {

const Text kEarlierItem = u"earlier";

Text AsStored(const Text& text) { return AnsiToText(TextToAnsi(text)); }

std::vector<Text> Items(std::string_view bytes)
{
    std::vector<Text> items;
    if (!bytes.empty())
        for (const std::string_view part : Parts(bytes, 64))
            items.push_back(FuzzText(part));
    return items;
}

std::vector<Text> Stored(const std::vector<Text>& items)
{
    std::vector<Text> stored;
    for (const Text& item : items)
        stored.push_back(AsStored(item));
    return stored;
}

bool Loadable(const Text& item, TextView alsoRefused = {})
{
    return item.find_first_of(u",\r\n") == Text::npos &&
           item.find_first_of(alsoRefused) == Text::npos && !item.starts_with(u' ') &&
           !item.starts_with(u'"');
}

bool AllLoadable(const std::vector<Text>& items, TextView alsoRefused = {})
{
    for (const Text& item : items)
        if (!Loadable(item, alsoRefused))
            return false;
    return true;
}

std::vector<Text> AfterEarlierItem(std::vector<Text> items)
{
    items.insert(items.begin(), kEarlierItem);
    return items;
}

std::string ListFile(const std::vector<Text>& items)
{
    std::string bytes;
    for (const Text& item : items)
        bytes += TextToAnsi(item) + "\r\n";
    return bytes;
}

template <typename Box>
void CheckList(const std::vector<Text>& items)
{
    const std::string& path = TempFilePath();
    const Text pathText = Utf8ToText(path);
    Box saved(items);
    if constexpr (std::is_same_v<Box, MemoryListBox>)
        SaveListBox(pathText, saved);
    else
        SaveComboBox(pathText, saved);
    FUZZ_CHECK(ReadFileBytes(path) == ListFile(items));
    Box loaded({kEarlierItem});
    if constexpr (std::is_same_v<Box, MemoryListBox>)
        LoadListBox(pathText, loaded);
    else
        LoadComboBox(pathText, loaded);
    FUZZ_CHECK(loaded.List(0) == kEarlierItem);
    const std::vector<Text> stored = Stored(items);
    if (AllLoadable(stored)) {
        FUZZ_CHECK(loaded.ListCount() == static_cast<int>(stored.size()) + 1);
        for (std::size_t i = 0; i < stored.size(); ++i)
            FUZZ_CHECK(loaded.List(static_cast<int>(i) + 1) == stored[i]);
    }
}

void CheckPair(std::string_view bytes)
{
    const std::vector<std::string_view> groups = Parts(bytes, 2, kGroupSeparator);
    const std::vector<Text> first = Items(groups[0]);
    const std::vector<Text> second = Items(groups.size() > 1 ? groups[1] : std::string_view());
    const std::string& path = TempFilePath();
    const Text pathText = Utf8ToText(path);
    SaveListPair(pathText, MemoryListBox(first), MemoryListBox(second));

    std::vector<Text> lines;
    std::vector<Text> rights;
    for (std::size_t i = 0; i < first.size(); ++i) {
        rights.push_back(i < second.size() ? second[i] : Text());
        lines.push_back(first[i] + u"*" + rights.back());
    }
    FUZZ_CHECK(ReadFileBytes(path) == ListFile(lines));

    MemoryListBox left({kEarlierItem});
    MemoryListBox right({kEarlierItem});
    LoadListPair(pathText, left, right);
    const std::vector<Text> storedLeft = Stored(first);
    const std::vector<Text> storedRight = Stored(rights);
    if (AllLoadable(storedLeft, u"*") && AllLoadable(storedRight)) {
        FUZZ_CHECK(left.Items() == AfterEarlierItem(storedLeft));
        FUZZ_CHECK(right.Items() == AfterEarlierItem(storedRight));
    }
}

void CheckTextBox(const Text& text)
{
    const std::string& path = TempFilePath();
    const Text pathText = Utf8ToText(path);
    SaveTextBox(MemoryTextBox(text), pathText);
    FUZZ_CHECK(ReadFileBytes(path) == TextToAnsi(text) + "\r\n");
    MemoryTextBox loaded(u"earlier text");
    LoadTextBox(loaded, pathText);
    FUZZ_CHECK(loaded.GetText() == AsStored(text) + u"\r\n");
}

void CheckAnyFile(std::string_view bytes)
{
    const std::string& path = TempFilePath();
    const Text pathText = Utf8ToText(path);
    WriteFileBytes(path, bytes);

    MemoryTextBox box(u"earlier text");
    LoadTextBox(box, pathText);
    FUZZ_CHECK(box.GetText() == AnsiToText(bytes));

    MemoryListBox list({kEarlierItem});
    LoadListBox(pathText, list);
    MemoryComboBox combo({kEarlierItem});
    LoadComboBox(pathText, combo);
    MemoryListBox left({kEarlierItem});
    MemoryListBox right({kEarlierItem});
    LoadListPair(pathText, left, right);

    const std::vector<Text>& fields = list.Items();
    FUZZ_CHECK(fields[0] == kEarlierItem);
    FUZZ_CHECK(combo.ListCount() == list.ListCount());
    FUZZ_CHECK(left.ListCount() == list.ListCount() && right.ListCount() == list.ListCount());
    for (int i = 0; i < list.ListCount(); ++i) {
        FUZZ_CHECK(combo.List(i) == list.List(i));
        if (i == 0)
            continue;
        const Text field = list.List(i);
        const std::size_t star = field.find(u'*');
        FUZZ_CHECK(left.List(i) == (star == Text::npos ? Text() : field.substr(0, star)));
        FUZZ_CHECK(right.List(i) == (star == Text::npos ? field : field.substr(star + 1)));
    }
}

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    if (size == 0)
        return 0;
    const std::string_view rest = AsBytes(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0:
        CheckList<MemoryListBox>(Items(rest));
        break;
    case 1:
        CheckList<MemoryComboBox>(Items(rest));
        break;
    case 2:
        CheckPair(rest);
        break;
    case 3:
        CheckTextBox(FuzzText(rest));
        break;
    default:
        CheckAnyFile(rest);
        break;
    }
    return 0;
}
