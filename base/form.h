// A window of the program (a form) as the library's form operations see it: its handle in the
// window system, its position and size in twips (1/1440 inch, 15 twips a pixel at 96 dpi), its
// caption, and the width of the screen it is on. The desktop program adapts its Qt windows to it;
// MemoryForm keeps the values in memory for tests and headless callers.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "base/twips.h"

namespace velkor {

class Form {
public:
    virtual ~Form() = default;
    // The form's window as the window system knows it (an HWND's value); 0 for none.
    virtual std::uintptr_t GetWindowHandle() const = 0;
    virtual double GetLeft() const = 0;
    virtual double GetTop() const = 0;
    virtual double GetWidth() const = 0;
    virtual double GetHeight() const = 0;
    virtual void SetLeft(double twips) = 0;
    virtual void SetTop(double twips) = 0;
    virtual Text GetCaption() const = 0;
    virtual void SetCaption(const Text& caption) = 0;
    virtual double GetScreenWidth() const = 0;  // in twips
};

class MemoryForm : public Form {
public:
    struct Placement {
        double left = 0;
        double top = 0;
        double width = 4800;
        double height = 3600;
        double screenWidth = 1024 * kTwipsPerPixel;
    };

    MemoryForm() = default;
    explicit MemoryForm(Placement placement, std::uintptr_t windowHandle = 0)
        : placement_(placement), windowHandle_(windowHandle)
    {
    }

    std::uintptr_t GetWindowHandle() const override { return windowHandle_; }
    double GetLeft() const override { return placement_.left; }
    double GetTop() const override { return placement_.top; }
    double GetWidth() const override { return placement_.width; }
    double GetHeight() const override { return placement_.height; }
    void SetLeft(double twips) override { placement_.left = twips; }
    void SetTop(double twips) override { placement_.top = twips; }
    Text GetCaption() const override { return caption_; }
    void SetCaption(const Text& caption) override { caption_ = caption; }
    double GetScreenWidth() const override { return placement_.screenWidth; }

private:
    Placement placement_;
    std::uintptr_t windowHandle_ = 0;
    Text caption_;
};

}  // namespace velkor
