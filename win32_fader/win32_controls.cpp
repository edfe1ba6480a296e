/*
 * Gives the window code its Win32 helpers: measures in twips and points become pixels, windows,
 * controls and fonts are made from them, and small wrappers read or set a control's text, value or
 * colour. CreateTopWindow passes the owner's pointer along with the creation call; WindowOwner,
 * called from the window procedure, stores it and returns it for later messages. The text and
 * value wrappers ask the control afresh on each call, while SolidBrush owns its brush and replaces
 * it when the colour changes.
 */
#include "win32_fader/win32_controls.h"

#include <cmath>
#include <string>

namespace velkor {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kPointsPerInch = 72;

int DotsPerInch(int axis)
{
    const ::HDC screen = ::GetDC(nullptr);
    const int dots = ::GetDeviceCaps(screen, axis);
    ::ReleaseDC(nullptr, screen);
    return dots;
}

int Scaled(int twips, int dotsPerInch)
{
    // At 96 dots per inch 1000 twips are 66.67 pixels, giving 67. In the default rounding mode
    // halves go to the even number: at 120 dots, 18 twips (1.5) and 30 twips (2.5) both give 2.
    return static_cast<int>(std::nearbyint(twips * dotsPerInch / kTwipsPerInch));
}

}  // namespace

PixelScale::PixelScale()
    : dotsPerInchX_(DotsPerInch(LOGPIXELSX)), dotsPerInchY_(DotsPerInch(LOGPIXELSY))
{
}

int PixelScale::X(int twips) const { return Scaled(twips, dotsPerInchX_); }

int PixelScale::Y(int twips) const { return Scaled(twips, dotsPerInchY_); }

int PixelScale::FontHeight(double points) const
{
    // A negative height asks for the height of the characters without the internal leading. At 96
    // dots per inch, 8 points are 10.67 pixels, giving -11.
    return -static_cast<int>(std::nearbyint(points * dotsPerInchY_ / kPointsPerInch));
}

::HWND CreateTopWindow(const char* className, ::WNDPROC procedure, ::HICON icon,
                       ::HBRUSH background, const wchar_t* caption, ::DWORD style, ::DWORD exStyle,
                       const PixelScale& scale, TwipsRect place, void* owner)
{
    const ::HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const std::wstring wideClassName = Wide(className);
    ::WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = wideClassName.c_str();
    ::RegisterClassW(&windowClass);  // a second window of the class finds it registered
    // The size in place is that of the client area, so the frame is added to it; left and top
    // place the outer corner.
    const ::SIZE outer = OuterSize(style, exStyle, scale.X(place.width), scale.Y(place.height));
    return ::CreateWindowExW(exStyle, wideClassName.c_str(), caption, style, scale.X(place.left),
                             scale.Y(place.top), outer.cx, outer.cy, nullptr, nullptr, instance,
                             owner);
}

void* WindowOwner(::HWND window, ::UINT message, ::LPARAM lParam)
{
    // The creation data comes only with this message. Before it the stored value is still 0, so
    // callers must expect a null owner.
    if (message == WM_NCCREATE) {
        void* owner = reinterpret_cast<const ::CREATESTRUCTW*>(lParam)->lpCreateParams;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<::LONG_PTR>(owner));
    }
    return reinterpret_cast<void*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

::SIZE OuterSize(::DWORD style, ::DWORD exStyle, int width, int height)
{
    ::RECT outer{0, 0, width, height};
    ::AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

::HWND CreateControl(::HWND parent, const wchar_t* className, const wchar_t* caption, ::DWORD style,
                     int id, const PixelScale& scale, TwipsRect place, ::DWORD exStyle)
{
    // For a child window the menu argument carries the control's identifier.
    return ::CreateWindowExW(exStyle, className, caption, WS_CHILD | WS_VISIBLE | style,
                             scale.X(place.left), scale.Y(place.top), scale.X(place.width),
                             scale.Y(place.height), parent,
                             reinterpret_cast<::HMENU>(static_cast<::INT_PTR>(id)),
                             ::GetModuleHandleW(nullptr), nullptr);
}

::HFONT CreateWindowFont(const PixelScale& scale, const char* family, double points, bool bold,
                         bool italic)
{
    // A width of 0 lets the system choose one to suit the height. The caller owns the font and
    // must delete it.
    return ::CreateFontA(scale.FontHeight(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic,
                         FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family);
}

Text EditBox::GetText() const
{
    // The length leaves out the terminator; the read below allows one more for it, which lands in
    // the string's own terminator slot.
    Text text(static_cast<size_t>(::GetWindowTextLengthW(edit_)), u'\0');
    // The length read may be shorter than the one asked (a character of two halves, a change).
    const int read = ::GetWindowTextW(edit_, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size() + 1));
    text.resize(static_cast<size_t>(read));
    return text;
}

void EditBox::SetText(const Text& text)
{
    ::SetWindowTextW(edit_, reinterpret_cast<const wchar_t*>(text.c_str()));
}

double ScrollBarValue::GetValue() const { return ::GetScrollPos(bar_, SB_CTL); }

double CheckBoxValue::GetValue() const
{
    return ::SendMessageW(box_, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

SolidBrush::SolidBrush(ColorValue color)
    : color_(color), brush_(::CreateSolidBrush(static_cast<::COLORREF>(color)))
{
}

SolidBrush::~SolidBrush() { ::DeleteObject(brush_); }

bool SolidBrush::SetColor(ColorValue color)
{
    // An unchanged colour keeps the brush, and false tells the caller that no repaint is needed.
    if (color == color_)
        return false;
    ::DeleteObject(brush_);
    color_ = color;
    // Handles taken from here earlier are no longer valid, so painting code must ask for the
    // handle each time.
    brush_ = ::CreateSolidBrush(static_cast<::COLORREF>(color));
    return true;
}

// The swatch is repainted only when its colour changes.
void StaticSwatch::SetBackColor(ColorValue color)
{
    // The repaint makes the label ask its parent for a background again, and ColorOfStatic then
    // answers with the new brush.
    if (brush_.SetColor(color))
        ::InvalidateRect(label_, nullptr, TRUE);
}

::LRESULT PaintBehindText(::HDC context, const SolidBrush& brush)
{
    ::SetBkColor(context, static_cast<::COLORREF>(brush.Color()));
    return reinterpret_cast<::LRESULT>(brush.Handle());
}

}  // namespace velkor
