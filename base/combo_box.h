// A combo box of the caller's window: a list of items and the text shown in its edit part.
#pragma once

#include "base/list_box.h"

namespace velkor {

class ComboBox : public ListBox {
public:
    virtual Text GetText() const = 0;
    virtual void SetText(const Text& text) = 0;
};

class MemoryComboBox : public ComboBox {
public:
    MemoryComboBox() = default;
    explicit MemoryComboBox(std::vector<Text> items) : list_(std::move(items)) {}

    int ListCount() const override { return list_.ListCount(); }
    Text List(int index) const override { return list_.List(index); }
    void AddItem(const Text& item) override { list_.AddItem(item); }
    Text GetText() const override { return text_; }
    void SetText(const Text& text) override { text_ = text; }
    const std::vector<Text>& Items() const { return list_.Items(); }

private:
    MemoryListBox list_;
    Text text_;
};

}  // namespace velkor
