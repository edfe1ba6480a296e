// The program's text boxes, list boxes and combo boxes saved to and loaded from text files in
// Windows-1252 with CR LF line ends, the formats that earlier versions of the program wrote:
// - a text file holds the box's text and CR LF (a text's own line ends stay as they are);
// - a list file holds each item and CR LF, from item 0; an empty list gives an empty file;
// - a pair file holds, for each item i of the first list, item i of the first list, "*", item i
//   of the second list (the empty text where the second list is shorter) and CR LF.
// A text box loads the whole file. Lists load field by field (files/field_reader.h), appended
// after the items already there, with pending events let run once per field so that the windows
// stay responsive; those events must not start another operation of this file.
// Nothing is reported: a save that fails leaves the old file as it was, and a file that cannot be
// read, or whose text is too large to be held in memory, loads as the empty text or adds no items.
// Loading holds the file's text (two bytes a character) beside what it adds to the controls;
// should memory run out while a list grows, the load ends there and the items added stay.
#pragma once

#include "base/combo_box.h"
#include "base/list_box.h"
#include "base/text.h"
#include "base/text_box.h"

namespace velkor {

void SaveTextBox(const TextBox& box, const Text& path);
void LoadTextBox(TextBox& box, const Text& path);

void SaveListBox(const Text& path, const ListBox& list);
void LoadListBox(const Text& path, ListBox& list);

void SaveComboBox(const Text& path, const ComboBox& combo);
void LoadComboBox(const Text& path, ComboBox& combo);

// A field without a star loads the empty text into the first list and the whole field into the
// second; a field with several stars splits at the first.
void SaveListPair(const Text& path, const ListBox& first, const ListBox& second);
void LoadListPair(const Text& path, ListBox& first, ListBox& second);

}  // namespace velkor
