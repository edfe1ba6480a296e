// A text box of the caller's window: a text that can be read and replaced.
#pragma once

#include "base/text.h"

namespace velkor {

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual Text GetText() const = 0;
    virtual void SetText(const Text& text) = 0;
};

class MemoryTextBox : public TextBox {
public:
    explicit MemoryTextBox(Text text = {}) : text_(std::move(text)) {}
    Text GetText() const override { return text_; }
    void SetText(const Text& text) override { text_ = text; }

private:
    Text text_;
};

}  // namespace velkor
