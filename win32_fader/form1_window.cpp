#include "win32_fader/form1_window.h"

#include "win32_fader/control_ids.h"

namespace velkor {
namespace {

// No control box: neither a system menu nor a close box, so "Exit" is the only way back.
constexpr ::DWORD kStyle = WS_OVERLAPPED | WS_CAPTION;

// The font, or a narrower cut of it when the label's caption is wider than the label in it: a
// display without the font the label names draws a look-alike, often a wider one.
::HFONT NarrowedToFit(::HWND label, ::HFONT font)
{
    std::wstring caption(static_cast<size_t>(::GetWindowTextLengthW(label)), L'\0');
    ::GetWindowTextW(label, caption.data(), static_cast<int>(caption.size() + 1));
    ::RECT place{};
    ::GetClientRect(label, &place);
    const ::HDC context = ::GetDC(label);
    const ::HGDIOBJ old = ::SelectObject(context, font);
    ::SIZE extent{};
    ::GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &extent);
    ::TEXTMETRICW metrics{};
    ::GetTextMetricsW(context, &metrics);
    ::SelectObject(context, old);
    ::ReleaseDC(label, context);
    if (extent.cx <= place.right)
        return font;
    ::LOGFONTW narrow{};
    ::GetObjectW(font, sizeof narrow, &narrow);
    narrow.lfWidth = ::MulDiv(metrics.tmAveCharWidth, place.right, extent.cx);
    ::DeleteObject(font);
    return ::CreateFontIndirectW(&narrow);
}

}  // namespace

Form1Window::Form1Window(::HINSTANCE instance, const PixelScale& scale, WindowFace& fader)
    : instance_(instance),
      pointer_(::LoadCursorW(instance, L"POINTER")),
      font_(CreateWindowFont(scale, "MS Sans Serif", 8, false)),
      form1_(*this, fader)
{
    const std::wstring caption = Wide(kAboutCaption);
    window_ = CreateTopWindow(kForm1Class, Procedure, ::LoadIconW(instance, L"FORM1_ICON"),
                              ::GetSysColorBrush(COLOR_BTNFACE), caption.c_str(), kStyle, 0, scale,
                              kAboutWindow, this);
    for (size_t i = 0; i < kAboutLabels.size(); ++i) {
        const AboutLabel& setting = kAboutLabels[i];
        labels_[i] = CreateControl(window_, L"STATIC", Wide(setting.caption).c_str(),
                                   setting.alignRight ? SS_RIGHT : SS_LEFT,
                                   AboutLabelId(static_cast<int>(i)), scale, setting.place);
        labelFonts_[i] = NarrowedToFit(
            labels_[i],
            CreateWindowFont(scale, setting.fontFamily, setting.fontPoints, true, setting.italic));
        ::SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<::WPARAM>(labelFonts_[i]), FALSE);
    }
    // The picture is an icon of the program's, drawn at its own size.
    CreateControl(window_, L"STATIC", L"IMAGE1", SS_ICON, kImage1Id, scale, kImage1);
    // Made after what it holds, so that it is drawn below it.
    Frame1 = CreateControl(window_, L"BUTTON", L"", BS_GROUPBOX, kFrame1Id, scale, kFrame1);
    const ::HWND exit = CreateControl(window_, L"BUTTON", Wide(kExitCaption).c_str(),
                                      BS_PUSHBUTTON | WS_TABSTOP, kExitId, scale, kExitButton);
    for (::HWND control : {Frame1, exit})
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<::WPARAM>(font_), FALSE);
}

Form1Window::~Form1Window()
{
    ::DestroyWindow(window_);
    ::DeleteObject(font_);
    for (::HFONT font : labelFonts_)
        ::DeleteObject(font);
}

::LRESULT CALLBACK Form1Window::Procedure(::HWND window, ::UINT message, ::WPARAM wParam,
                                          ::LPARAM lParam)
{
    auto* self = static_cast<Form1Window*>(WindowOwner(window, message, lParam));
    if (!self || !self->window_)
        return ::DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

::LRESULT Form1Window::Handle(::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kExitId && HIWORD(wParam) == BN_CLICKED)
            form1_.Command1_Click();
        return 0;
    case WM_CTLCOLORSTATIC:
        return ColorOfStatic(reinterpret_cast<::HDC>(wParam), reinterpret_cast<::HWND>(lParam));
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT)
            break;
        ::SetCursor(OverFrame1() ? pointer_ : ::LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
    case WM_CLOSE:
        // The window has no close box, but the window system may still ask it to close; that
        // leaves the way "Exit" does, so the fader window is never left hidden.
        form1_.Command1_Click();
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

// The labels' captions in their colours, on the window's face.
::LRESULT Form1Window::ColorOfStatic(::HDC context, ::HWND control)
{
    for (size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i] != control)
            continue;
        ::SetTextColor(context, static_cast<::COLORREF>(kAboutLabels[i].color));
        ::SetBkMode(context, TRANSPARENT);
        return reinterpret_cast<::LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    }
    return ::DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<::WPARAM>(context),
                            reinterpret_cast<::LPARAM>(control));
}

// Frame1 and the labels on it let the mouse through to the window, which asks where it is.
bool Form1Window::OverFrame1() const
{
    ::POINT point{};
    ::GetCursorPos(&point);
    ::RECT frame{};
    ::GetWindowRect(Frame1, &frame);
    return ::PtInRect(&frame, point) != FALSE;
}

void Form1Window::Show() { ::ShowWindow(window_, SW_SHOW); }

void Form1Window::Hide() { ::ShowWindow(window_, SW_HIDE); }

}  // namespace velkor
