// The Win32 face of Form1, the About window: the product name, the author and the author's web
// address in their fonts and colours, Image1, and "Exit"; no control box. It binds "Exit" to the
// window's behaviour (fader/form1.h).
#pragma once

#include <array>
#include <memory>

#include "fader/form1.h"
#include "win32_fader/win32_controls.h"

namespace velkor {

class Form1Window final : private WindowFace {
public:
    // fader is the face of the window that "Exit" shows again.
    Form1Window(::HINSTANCE instance, const PixelScale& scale, WindowFace& fader);
    ~Form1Window() override;
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    WindowFace& Face() { return *this; }

private:
    static ::LRESULT CALLBACK Procedure(::HWND window, ::UINT message, ::WPARAM wParam,
                                        ::LPARAM lParam);
    ::LRESULT Handle(::UINT message, ::WPARAM wParam, ::LPARAM lParam);
    ::LRESULT ColorOfStatic(::HDC context, ::HWND control);
    bool OverFrame1() const;

    void Show() override;
    void Hide() override;

    ::HINSTANCE instance_;
    ::HCURSOR pointer_;
    ::HFONT font_;
    std::array<::HFONT, kAboutLabels.size()> labelFonts_{};
    std::array<::HWND, kAboutLabels.size()> labels_{};
    ::HWND window_ = nullptr;
    ::HWND Frame1 = nullptr;
    Form1 form1_;
};

}  // namespace velkor
