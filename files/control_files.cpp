#include "files/control_files.h"

#include <string>

#include "base/do_events.h"
#include "base/encoding.h"
#include "files/field_reader.h"
#include "files/file_system.h"
#include "files/whole_file.h"

namespace velkor {
namespace {

constexpr TextView kLineEnd = u"\r\n";

void Save(const Text& path, const Text& content)
{
    if (const auto native = NativePath(path))
        SaveWholeFile(*native, TextToAnsi(content));
}

// The file's text, decoded piece by piece so that loading holds the text and not the bytes as
// well; the empty text when the file cannot be read or its text cannot be held in memory.
Text Load(const Text& path)
{
    const auto native = NativePath(path);
    Text text;
    bool read = false;
    const bool held = native && RunWithinMemory([&] {
                          read = ReadFilePieces(
                              *native, [&](size_t size) { text.reserve(size); },
                              [&](std::string_view piece) { text += AnsiToText(piece); });
                      });
    if (!held || !read)
        return {};
    return text;
}

Text ListContent(const ListBox& list)
{
    Text content;
    for (int i = 0; i < list.ListCount(); ++i)
        content.append(list.List(i)).append(kLineEnd);
    return content;
}

// Calls take with each field of the file, letting pending events run before each.
// Memory running out while the items are added ends the load there: the items added stay.
template <typename Take>
void LoadFields(const Text& path, Take take)
{
    const Text content = Load(path);
    FieldReader reader(content);
    RunWithinMemory([&] {
        while (!reader.AtEnd()) {
            const Text field = reader.Next();
            DoEvents();
            take(field);
        }
    });
}

}  // namespace

void SaveTextBox(const TextBox& box, const Text& path)
{
    Save(path, box.GetText() + Text(kLineEnd));
}

void LoadTextBox(TextBox& box, const Text& path)
{
    if (!RunWithinMemory([&] { box.SetText(Load(path)); }))
        box.SetText({});
}

void SaveListBox(const Text& path, const ListBox& list) { Save(path, ListContent(list)); }

void LoadListBox(const Text& path, ListBox& list)
{
    LoadFields(path, [&](const Text& field) { list.AddItem(field); });
}

void SaveComboBox(const Text& path, const ComboBox& combo) { SaveListBox(path, combo); }

void LoadComboBox(const Text& path, ComboBox& combo) { LoadListBox(path, combo); }

void SaveListPair(const Text& path, const ListBox& first, const ListBox& second)
{
    Text content;
    for (int i = 0; i < first.ListCount(); ++i)
        content.append(first.List(i)).append(u"*").append(second.List(i)).append(kLineEnd);
    Save(path, content);
}

void LoadListPair(const Text& path, ListBox& first, ListBox& second)
{
    LoadFields(path, [&](const Text& field) {
        const size_t star = field.find(u'*');
        first.AddItem(star == Text::npos ? Text{} : field.substr(0, star));
        second.AddItem(star == Text::npos ? field : field.substr(star + 1));
    });
}

}  // namespace velkor
