// A list box of the caller's window: items counted from 0, read by index, appended at the end.
#pragma once

#include <vector>

#include "base/text.h"

namespace velkor {

class ListBox {
public:
    virtual ~ListBox() = default;
    virtual int ListCount() const = 0;
    // The text of item index; the empty text for an index outside 0 .. ListCount() - 1.
    virtual Text List(int index) const = 0;
    virtual void AddItem(const Text& item) = 0;
};

class MemoryListBox : public ListBox {
public:
    MemoryListBox() = default;
    explicit MemoryListBox(std::vector<Text> items) : items_(std::move(items)) {}

    int ListCount() const override { return static_cast<int>(items_.size()); }
    Text List(int index) const override
    {
        return index >= 0 && index < ListCount() ? items_[static_cast<size_t>(index)] : Text{};
    }
    void AddItem(const Text& item) override { items_.push_back(item); }
    const std::vector<Text>& Items() const { return items_; }

private:
    std::vector<Text> items_;
};

}  // namespace velkor
