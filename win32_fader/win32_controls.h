// The fader windows' controls of base/ and fader/ over Win32 controls: what the shared behaviour
// reads and writes, and nothing else; and the conversion of the windows' twips to the display's
// pixels. Only win32_fader/ includes <windows.h>.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include "base/text_box.h"
#include "base/value_control.h"
#include "fader/window_face.h"
#include "fader/window_layouts.h"

namespace velkor {

// A text as the wide characters the Win32 calls take (both are 16 bits), and a caption of ASCII.
inline std::wstring Wide(TextView text) { return {text.begin(), text.end()}; }
inline std::wstring Wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Twips to pixels at the display's dots per inch, each way on its own axis.
class PixelScale {
public:
    PixelScale();  // reads the screen's LOGPIXELSX and LOGPIXELSY
    int X(int twips) const;
    int Y(int twips) const;
    // The text height of a font of that size in points (negative, as CreateFont takes it).
    int FontHeight(double points) const;

private:
    int dotsPerInchX_;
    int dotsPerInchY_;
};

// A top-level window of its own class (registered on first use), its client area at the place
// given in twips, not yet shown. owner, the object that makes the window, is what WindowOwner gives
// back to the class's procedure.
::HWND CreateTopWindow(const char* className, ::WNDPROC procedure, ::HICON icon,
                       ::HBRUSH background, const wchar_t* caption, ::DWORD style, ::DWORD exStyle,
                       const PixelScale& scale, TwipsRect place, void* owner);

// The owner given to CreateTopWindow, from WM_NCCREATE on (null before it).
void* WindowOwner(::HWND window, ::UINT message, ::LPARAM lParam);

// The outer size of a window of that style whose client area is width x height pixels.
::SIZE OuterSize(::DWORD style, ::DWORD exStyle, int width, int height);

// A child control of class className at the place given in twips.
::HWND CreateControl(::HWND parent, const wchar_t* className, const wchar_t* caption, ::DWORD style,
                     int id, const PixelScale& scale, TwipsRect place, ::DWORD exStyle = 0);

// A bold font of the family, for controls of a window laid out at scale.
::HFONT CreateWindowFont(const PixelScale& scale, const char* family, double points, bool bold,
                         bool italic = false);

// An EDIT control's text.
class EditBox final : public TextBox {
public:
    explicit EditBox(::HWND edit) : edit_(edit) {}
    Text GetText() const override;
    void SetText(const Text& text) override;

private:
    ::HWND edit_;
};

// A SCROLLBAR control's position.
class ScrollBarValue final : public ValueControl {
public:
    explicit ScrollBarValue(::HWND bar) : bar_(bar) {}
    double GetValue() const override;

private:
    ::HWND bar_;
};

// 1 while the check box is ticked, 0 otherwise.
class CheckBoxValue final : public ValueControl {
public:
    explicit CheckBoxValue(::HWND box) : box_(box) {}
    double GetValue() const override;

private:
    ::HWND box_;
};

// A solid brush that follows a colour, made again only when the colour changes.
class SolidBrush {
public:
    explicit SolidBrush(ColorValue color);
    ~SolidBrush();
    SolidBrush(const SolidBrush&) = delete;
    SolidBrush& operator=(const SolidBrush&) = delete;

    // False when the brush had that colour already.
    bool SetColor(ColorValue color);
    ColorValue Color() const { return color_; }
    ::HBRUSH Handle() const { return brush_; }

private:
    ColorValue color_;
    ::HBRUSH brush_;
};

// A STATIC control that shows a colour; its window paints it with Brush() (WM_CTLCOLORSTATIC).
class StaticSwatch final : public Swatch {
public:
    explicit StaticSwatch(::HWND label) : label_(label), brush_(0) {}
    void SetBackColor(ColorValue color) override;
    ::HWND Handle() const { return label_; }
    const SolidBrush& Brush() const { return brush_; }

private:
    ::HWND label_;
    SolidBrush brush_;
};

// Paints a static control with the brush's colour behind its text; what WM_CTLCOLORSTATIC answers.
::LRESULT PaintBehindText(::HDC context, const SolidBrush& brush);

}  // namespace velkor
