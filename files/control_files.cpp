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

void Save(const Text& Path, const Text& content)
{
    if (const auto path = NativePath(Path))
        SaveWholeFile(*path, TextToAnsi(content));
}

Text Load(const Text& Path)
{
    const auto path = NativePath(Path);
    const auto bytes = path ? ReadWholeFile(*path) : std::nullopt;
    return bytes ? AnsiToText(*bytes) : Text{};
}

Text ListContent(const ListBox& List)
{
    Text content;
    for (int i = 0; i < List.ListCount(); ++i)
        content.append(List.List(i)).append(kLineEnd);
    return content;
}

// Calls take with each field of the file, letting pending events run before each.
template <typename Take>
void LoadFields(const Text& Path, Take take)
{
    const Text content = Load(Path);
    FieldReader reader(content);
    while (!reader.AtEnd()) {
        const Text field = reader.Next();
        DoEvents();
        take(field);
    }
}

}  // namespace

void SaveTextBox(const TextBox& Box, const Text& Path) { Save(Path, Box.GetText() + Text(kLineEnd)); }

void LoadTextBox(TextBox& Box, const Text& Path) { Box.SetText(Load(Path)); }

void SaveListBox(const Text& Path, const ListBox& List) { Save(Path, ListContent(List)); }

void LoadListBox(const Text& Path, ListBox& List)
{
    LoadFields(Path, [&](const Text& field) { List.AddItem(field); });
}

void SaveComboBox(const Text& Path, const ComboBox& Combo) { SaveListBox(Path, Combo); }

void LoadComboBox(const Text& Path, ComboBox& Combo) { LoadListBox(Path, Combo); }

void SaveListPair(const Text& Path, const ListBox& First, const ListBox& Second)
{
    Text content;
    for (int i = 0; i < First.ListCount(); ++i)
        content.append(First.List(i)).append(u"*").append(Second.List(i)).append(kLineEnd);
    Save(Path, content);
}

void LoadListPair(const Text& Path, ListBox& First, ListBox& Second)
{
    LoadFields(Path, [&](const Text& field) {
        const size_t star = field.find(u'*');
        First.AddItem(star == Text::npos ? Text{} : field.substr(0, star));
        Second.AddItem(star == Text::npos ? field : field.substr(star + 1));
    });
}

}  // namespace velkor
