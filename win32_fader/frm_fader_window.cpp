/*
 * Builds the fader window and its child controls, wraps the controls in value and face objects,
 * and hands those to the FrmFaDeR behaviour, whose handlers run as messages arrive. The
 * constructor's order matters: window, controls, wrappers, About window, behaviour, then key
 * subclassing and the timer. Messages reach Procedure, which keeps to the default handling until
 * fader_ exists; after that Handle routes scrolls, commands, timer ticks, colours and cursors.
 * Keys typed in a control pass through ControlKeys before the control sees them. In the other
 * direction, the behaviour acts on the window through the overridden face methods at the end.
 */
#include "win32_fader/frm_fader_window.h"

#include <commctrl.h>
#include <algorithm>

#include "win32_fader/control_ids.h"

namespace velkor {
namespace {

// A fixed-size tool window: a small caption with a close box, no maximize, no resizing, and no
// taskbar entry.
constexpr ::DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr ::DWORD kExStyle = WS_EX_TOOLWINDOW;
constexpr ::UINT_PTR kTimer1 = 1;
// Windows raises a SetTimer interval below 10 ms to 10 ms, so ticks come more slowly than this
// number suggests.
constexpr ::UINT kTimer1Milliseconds = 5;
constexpr ::UINT_PTR kKeysSubclass = 1;
// A dark face, so that the white caption of Label4 reads on it.
constexpr ColorValue kFace = 0x302828;
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr int kSliderMaximum = 255;
constexpr int kSliderPage = 10;
// A bar's last reachable position is its range maximum less (page - 1), so the range is set to
// kSliderMaximum + kThumbPage - 1. With a page of 1 that is 255; with a page of 10 it would be
// 264, and the thumb would still stop at 255.
constexpr ::UINT kThumbPage = 1;

// Where a scroll of the bar moves its thumb; none while the thumb is dragged, and when the bar is
// let go after a drag or an arrow.
std::optional<int> ScrolledPosition(int code, int position, int thumbPosition)
{
    // The result may lie outside the bar: a page up from 4 gives -6. Scrolled clamps it.
    switch (code) {
    case SB_LINEUP:
        return position - 1;
    case SB_LINEDOWN:
        return position + 1;
    case SB_PAGEUP:
        return position - kSliderPage;
    case SB_PAGEDOWN:
        return position + kSliderPage;
    case SB_THUMBPOSITION:
        return thumbPosition;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return kSliderMaximum;
    default:
        return std::nullopt;
    }
}

// The control only borrows the font, so the font must outlive it. No redraw is asked for, as the
// window is still hidden when the fonts are set.
void SetFont(::HWND control, ::HFONT font)
{
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<::WPARAM>(font), FALSE);
}

}  // namespace

// Both fonts are sized from scale_, which has no initialiser here but is declared before them in
// the class. Members are initialised in declaration order, so moving scale_ below the fonts would
// size them from an unset scale.
FrmFaDeRWindow::FrmFaDeRWindow(::HINSTANCE instance)
    : instance_(instance),
      face_(kFace),
      check1Back_(kCheck1BackColor),
      white_(kWhite),
      font_(CreateWindowFont(scale_, "MS Sans Serif", 8, false)),
      wavyFont_(CreateWindowFont(scale_, "Times New Roman", 7.5, true)),
      pointer_(::LoadCursorW(instance, L"POINTER"))
{
    const std::wstring caption = Wide(kFaderCaption);
    window_ = CreateTopWindow(kFaderClass, Procedure, ::LoadIconW(instance, L"FADER_ICON"),
                              face_.Handle(), caption.c_str(), kStyle, kExStyle, scale_,
                              kFaderWindow, this);
    CreateColorControls();
    CreateLineControls();

    for (::HWND swatch : swatches_)
        swatchFaces_.push_back(std::make_unique<StaticSwatch>(swatch));
    // All nine go in before their addresses are taken below: a later emplace_back could move the
    // vector's storage and leave those pointers dangling.
    for (::HWND slider : VS)
        sliderValues_.emplace_back(slider);
    check1Value_.emplace(Check1);
    text1Box_.emplace(Text1);
    text2Box_.emplace(Text2);
    form1_ = std::make_unique<Form1Window>(instance, scale_, static_cast<WindowFace&>(*this));
    // Once fader_ is set, Procedure stops using the default handling, so whatever the handlers
    // touch must exist by now. It is declared last in the class and therefore destroyed first,
    // ahead of the wrappers and the About window it refers to.
    fader_ = std::make_unique<FrmFaDeR>(
        FrmFaDeRControls{*this,
                         {swatchFaces_[0].get(), swatchFaces_[1].get(), swatchFaces_[2].get()},
                         {&sliderValues_[0], &sliderValues_[1], &sliderValues_[2],
                          &sliderValues_[3], &sliderValues_[4], &sliderValues_[5],
                          &sliderValues_[6], &sliderValues_[7], &sliderValues_[8]},
                         *check1Value_,
                         *text1Box_,
                         *text2Box_},
        form1_->Face());
    // ControlKeys uses fader_ without a null check, so the controls are subclassed only after it
    // is made.
    BindEvents();
    ::SetTimer(window_, kTimer1, kTimer1Milliseconds, nullptr);
}

// The window goes first, while the members its procedure uses are still alive, and takes its
// controls with it; only then are the fonts they were drawn with deleted.
FrmFaDeRWindow::~FrmFaDeRWindow()
{
    ::DestroyWindow(window_);
    ::DeleteObject(font_);
    ::DeleteObject(wavyFont_);
}

void FrmFaDeRWindow::CreateColorControls()
{
    for (int s = 0; s < 3; ++s)
        swatches_[s] =
            CreateControl(window_, L"STATIC", L"", WS_BORDER, SwatchId(s), scale_, SwatchRect(s));
    for (int i = 0; i < 9; ++i) {
        VS[i] = CreateControl(window_, L"SCROLLBAR", L"", SBS_VERT | WS_TABSTOP, SliderId(i),
                              scale_, SliderRect(i));
        // No SIF_POS is given, so the thumb stays at 0, where a new bar starts.
        const ::SCROLLINFO range{sizeof(::SCROLLINFO),
                                 SIF_RANGE | SIF_PAGE,
                                 0,
                                 kSliderMaximum + kThumbPage - 1,
                                 kThumbPage,
                                 0,
                                 0};
        ::SetScrollInfo(VS[i], SB_CTL, &range, FALSE);
    }
}

void FrmFaDeRWindow::CreateLineControls()
{
    Check1 = CreateControl(window_, L"BUTTON", Wide(kCheck1Caption).c_str(),
                           BS_AUTOCHECKBOX | WS_TABSTOP, kCheck1Id, scale_, kCheck1);
    Label4 = CreateControl(window_, L"STATIC", Wide(kWavyCaption).c_str(), SS_LEFT, kLabel4Id,
                           scale_, kWavyLabel);
    // Without SS_NOTIFY a static control sends no STN_CLICKED and lets the mouse through to its
    // parent, so neither Picture1_Click nor the help cursor would work.
    Picture1 = CreateControl(window_, L"STATIC", L"", SS_NOTIFY, kPicture1Id, scale_, kPicture1,
                             WS_EX_CLIENTEDGE);
    Text1 = CreateControl(window_, L"EDIT", Wide(kText1FirstText).c_str(),
                          ES_AUTOHSCROLL | WS_TABSTOP, kText1Id, scale_, kText1, WS_EX_CLIENTEDGE);
    // The style marks Send as the default button, but PressEnter names Command1 itself; change the
    // default in both places.
    Command1 = CreateControl(window_, L"BUTTON", Wide(kSendCaption).c_str(),
                             BS_DEFPUSHBUTTON | WS_TABSTOP, kCommand1Id, scale_, kSendButton);
    Command2 = CreateControl(window_, L"BUTTON", Wide(kShowHtmlCaption).c_str(),
                             BS_PUSHBUTTON | WS_TABSTOP, kCommand2Id, scale_, kShowHtmlButton);
    Command3 = CreateControl(window_, L"BUTTON", Wide(kAboutCaption).c_str(),
                             BS_PUSHBUTTON | WS_TABSTOP, kCommand3Id, scale_, kAboutButton);
    // Text2 does not wrap its line: an edit control wraps a paragraph of the HTML of a long line
    // (650,000 characters for 32,767) in time that grows with the square of its length.
    Text2 = CreateControl(window_, L"EDIT", L"",
                          ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                          kText2Id, scale_, kText2, WS_EX_CLIENTEDGE);
    for (::HWND control : {Check1, Text1, Command1, Command2, Command3, Text2})
        SetFont(control, font_);
    SetFont(Label4, wavyFont_);
}

// Every control's keys pass through ControlKeys first, for Enter and for Text1's KeyPress.
void FrmFaDeRWindow::BindEvents()
{
    // The window's address travels as the subclass data, which is how the static ControlKeys finds
    // its object.
    for (::HWND control : VS)
        ::SetWindowSubclass(control, ControlKeys, kKeysSubclass,
                            reinterpret_cast<::DWORD_PTR>(this));
    for (::HWND control : {Check1, Text1, Command1, Command2, Command3, Text2})
        ::SetWindowSubclass(control, ControlKeys, kKeysSubclass,
                            reinterpret_cast<::DWORD_PTR>(this));
}

void FrmFaDeRWindow::Start() { fader_->Show(); }

::LRESULT CALLBACK FrmFaDeRWindow::Procedure(::HWND window, ::UINT message, ::WPARAM wParam,
                                             ::LPARAM lParam)
{
    auto* self = static_cast<FrmFaDeRWindow*>(WindowOwner(window, message, lParam));
    // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE has stored the owner, and
    // others come while the constructor is still making the controls. Both kinds get the default
    // handling.
    if (!self || !self->fader_)
        return ::DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

::LRESULT FrmFaDeRWindow::Handle(::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    switch (message) {
    case WM_VSCROLL:
        Scrolled(reinterpret_cast<::HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_COMMAND:
        Commanded(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1)
            fader_->Timer1_Timer();
        return 0;
    case WM_CTLCOLORSTATIC:
        return ColorOfStatic(reinterpret_cast<::HDC>(wParam), reinterpret_cast<::HWND>(lParam));
    case WM_CTLCOLOREDIT:
        return ColorOfEdit(reinterpret_cast<::HDC>(wParam), reinterpret_cast<::HWND>(lParam));
    // A child control offers this message to its parent before setting a cursor of its own;
    // returning TRUE keeps the cursor chosen here.
    case WM_SETCURSOR: {
        const auto over = reinterpret_cast<::HWND>(wParam);
        // Only the window's own frame and caption keep the system's cursors. The hit test is not
        // looked at for a child, so Text2's scroll bar shows the same cursor as its text.
        if (over == window_ && LOWORD(lParam) != HTCLIENT)
            break;
        ::SetCursor(PointerOver(over));
        return TRUE;
    }
    // The window never keeps the focus for itself, so typing goes to Text1.
    case WM_SETFOCUS:
        ::SetFocus(Text1);
        return 0;
    case WM_KEYDOWN:
        if (wParam != VK_RETURN)
            break;
        // window_ is not one of the buttons PressEnter looks for, so this clicks Send.
        PressEnter(window_);
        return 0;
    case WM_CLOSE:
        // The window stays up while the exit is announced; the end of the program takes it down.
        fader_->Form_Unload();
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

// The bar moves only where the face puts it.
void FrmFaDeRWindow::Scrolled(::HWND bar, int code, int thumbPosition)
{
    // In the same order as VS: the index of the bar found there picks its handler, so VS[0] calls
    // VS1_Change.
    static constexpr std::array<void (FrmFaDeR::*)(), 9> kChange = {
        &FrmFaDeR::VS1_Change, &FrmFaDeR::VS2_Change, &FrmFaDeR::VS3_Change,
        &FrmFaDeR::VS4_Change, &FrmFaDeR::VS5_Change, &FrmFaDeR::VS6_Change,
        &FrmFaDeR::VS7_Change, &FrmFaDeR::VS8_Change, &FrmFaDeR::VS9_Change,
    };
    const auto slider = std::find(VS.begin(), VS.end(), bar);
    if (slider == VS.end())
        return;
    const int position = ::GetScrollPos(bar, SB_CTL);
    const std::optional<int> scrolled = ScrolledPosition(code, position, thumbPosition);
    if (!scrolled)
        return;
    // A page down from 250 gives 260, which becomes 255; another one gives 265, again 255, and the
    // test below then ends the call without a change event.
    const int next = std::clamp(*scrolled, 0, kSliderMaximum);
    // Past this test the thumb is moved before the handler is called, because ScrollBarValue reads
    // the position back from the bar; the other way round the handler would see the old value.
    if (next == position)
        return;
    ::SetScrollPos(bar, SB_CTL, next, TRUE);
    (fader_.get()->*kChange[slider - VS.begin()])();
}

void FrmFaDeRWindow::Commanded(int id, int code)
{
    struct Binding {
        int id;
        int code;
        void (FrmFaDeR::*handler)();
    };
    static constexpr Binding kBindings[] = {
        {kCommand1Id, BN_CLICKED, &FrmFaDeR::Command1_Click},
        {kCommand2Id, BN_CLICKED, &FrmFaDeR::Command2_Click},
        {kCommand3Id, BN_CLICKED, &FrmFaDeR::Command3_Click},
        {kCheck1Id, BN_CLICKED, &FrmFaDeR::Check1_Click},
        {kPicture1Id, STN_CLICKED, &FrmFaDeR::Picture1_Click},
        {kText1Id, EN_CHANGE, &FrmFaDeR::Text1_Change},
        {kText2Id, EN_CHANGE, &FrmFaDeR::Text2_Change},
    };
    // Identifier and code must both match: BN_CLICKED and STN_CLICKED are the same number, and
    // edit controls send other codes that are to be ignored. No pair occurs twice in the table, so
    // at most one handler runs.
    for (const Binding& binding : kBindings)
        if (binding.id == id && binding.code == code)
            (fader_.get()->*binding.handler)();
}

// Enter clicks the focused push button, or else the window's default button, Send.
void FrmFaDeRWindow::PressEnter(::HWND focused)
{
    // BM_CLICK makes the button send BN_CLICKED to the window, so Enter takes the same path
    // through Commanded as a mouse click.
    const bool button = focused == Command2 || focused == Command3;
    ::SendMessageW(button ? focused : Command1, BM_CLICK, 0, 0);
}

// Enter in Text1 is its KeyPress, which eats it; elsewhere it is the window's. Either way one press
// sends once: the character that follows the key is eaten too.
::LRESULT CALLBACK FrmFaDeRWindow::ControlKeys(::HWND control, ::UINT message, ::WPARAM wParam,
                                               ::LPARAM lParam, ::UINT_PTR, ::DWORD_PTR data)
{
    auto& self = *reinterpret_cast<FrmFaDeRWindow*>(data);
    if (control == self.Text1 && message == WM_CHAR) {
        int keyAscii = static_cast<int>(wParam);
        // The handler takes the character by reference and may replace it; 0 means that the
        // character is dropped, and any other value goes on to the edit control.
        self.fader_->Text1_KeyPress(keyAscii);
        if (keyAscii == 0)
            return 0;
        wParam = static_cast<::WPARAM>(keyAscii);
    } else if (control != self.Text1 && message == WM_KEYDOWN && wParam == VK_RETURN) {
        self.PressEnter(control);
        return 0;
    } else if (control != self.Text1 && message == WM_CHAR && wParam == '\r') {
        // The key press has already clicked a button. Let through, this carriage return would also
        // break the line in Text2.
        return 0;
    }
    return ::DefSubclassProc(control, message, wParam, lParam);
}

::LRESULT FrmFaDeRWindow::ColorOfStatic(::HDC context, ::HWND control)
{
    // The brush is fetched anew for each paint, since a swatch replaces its brush when its colour
    // changes. The returned brush stays the swatch's own; the system does not delete it.
    for (const auto& swatch : swatchFaces_)
        if (swatch->Handle() == control)
            return PaintBehindText(context, swatch->Brush());
    // A check box asks for its background with the static controls' message, which is why Check1
    // is handled here.
    if (control == Check1)
        return PaintBehindText(context, check1Back_);
    if (control == Picture1)
        return PaintBehindText(context, white_);
    if (control == Label4) {
        ::SetTextColor(context, static_cast<::COLORREF>(kWhite));
        ::SetBkMode(context, TRANSPARENT);
        return reinterpret_cast<::LRESULT>(face_.Handle());
    }
    return ::DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<::WPARAM>(context),
                            reinterpret_cast<::LPARAM>(control));
}

// Text1 in the system's window-frame colour, its text in the window-background colour.
::LRESULT FrmFaDeRWindow::ColorOfEdit(::HDC context, ::HWND control)
{
    // Text2 keeps the system's default edit colours.
    if (control != Text1)
        return ::DefWindowProcW(window_, WM_CTLCOLOREDIT, reinterpret_cast<::WPARAM>(context),
                                reinterpret_cast<::LPARAM>(control));
    ::SetTextColor(context, ::GetSysColor(COLOR_WINDOW));
    ::SetBkColor(context, ::GetSysColor(COLOR_WINDOWFRAME));
    // The background colour fills behind the characters and the brush fills the rest of the
    // control, so both must use the same system colour. A system colour brush is not to be
    // deleted.
    return reinterpret_cast<::LRESULT>(::GetSysColorBrush(COLOR_WINDOWFRAME));
}

::HCURSOR FrmFaDeRWindow::PointerOver(::HWND control) const
{
    if (control == Text1)
        return ::LoadCursorW(nullptr, IDC_IBEAM);
    if (control == Picture1)
        return ::LoadCursorW(nullptr, IDC_HELP);
    // kPointerSliders counts the sliders from 1 and VS from 0, so an entry of 1 means VS[0];
    // entries must stay within 1 to 9.
    for (int index : kPointerSliders)
        if (control == VS[index - 1])
            return pointer_;
    return ::LoadCursorW(nullptr, IDC_UPARROW);
}

void FrmFaDeRWindow::Show()
{
    ::ShowWindow(window_, SW_SHOW);
    ::UpdateWindow(window_);
}

void FrmFaDeRWindow::Hide() { ::ShowWindow(window_, SW_HIDE); }

void FrmFaDeRWindow::SetWidth(int twips)
{
    ::RECT client{};
    ::GetClientRect(window_, &client);
    // The width given is that of the client area, so the frame is added back. The current client
    // height goes through the same sum, which leaves the window's height as it was.
    const ::SIZE outer = OuterSize(kStyle, kExStyle, scale_.X(twips), client.bottom);
    ::SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box runs its own message loop until it is closed, so timer ticks still reach Handle, and
// Timer1_Timer can run before this call returns.
void FrmFaDeRWindow::ShowMessage(TextView text)
{
    ::MessageBoxW(window_, Wide(text).c_str(), Wide(kMessageTitle).c_str(), MB_OK);
}

// This only posts the request to quit: the caller carries on, and the program ends once the
// message loop takes WM_QUIT.
void FrmFaDeRWindow::EndProgram() { ::PostQuitMessage(0); }

}  // namespace velkor
