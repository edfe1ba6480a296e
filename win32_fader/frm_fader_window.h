// The Win32 face of FrmFaDeR, the fader window: it makes the window and its controls (SCROLLBAR,
// STATIC, BUTTON and EDIT controls, laid out from twips at the display's dots per inch) and binds
// their messages to the window's behaviour (fader/frm_fader.h), which it owns with the About
// window.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "fader/frm_fader.h"
#include "win32_fader/form1_window.h"
#include "win32_fader/win32_controls.h"

namespace velkor {

class FrmFaDeRWindow final : private FaderWindowFace {
public:
    explicit FrmFaDeRWindow(::HINSTANCE instance);
    ~FrmFaDeRWindow() override;
    FrmFaDeRWindow(const FrmFaDeRWindow&) = delete;
    FrmFaDeRWindow& operator=(const FrmFaDeRWindow&) = delete;

    // Loads the window, which announces the program, and shows it: how the program starts.
    void Start();

private:
    static ::LRESULT CALLBACK Procedure(::HWND window, ::UINT message, ::WPARAM wParam,
                                        ::LPARAM lParam);
    static ::LRESULT CALLBACK ControlKeys(::HWND control, ::UINT message, ::WPARAM wParam,
                                          ::LPARAM lParam, ::UINT_PTR, ::DWORD_PTR self);
    ::LRESULT Handle(::UINT message, ::WPARAM wParam, ::LPARAM lParam);

    void CreateColorControls();
    void CreateLineControls();
    void BindEvents();

    void Scrolled(::HWND bar, int code, int thumbPosition);
    void Commanded(int id, int code);
    void PressEnter(::HWND focused);
    ::LRESULT ColorOfStatic(::HDC context, ::HWND control);
    ::LRESULT ColorOfEdit(::HDC context, ::HWND control);
    ::HCURSOR PointerOver(::HWND control) const;

    void Show() override;
    void Hide() override;
    void SetWidth(int twips) override;
    void ShowMessage(TextView text) override;
    void EndProgram() override;

    ::HINSTANCE instance_;
    PixelScale scale_;
    SolidBrush face_;
    SolidBrush check1Back_;
    SolidBrush white_;
    ::HFONT font_;
    ::HFONT wavyFont_;
    ::HCURSOR pointer_;
    ::HWND window_ = nullptr;

    std::array<::HWND, 3> swatches_{};  // Label1 .. Label3
    std::array<::HWND, 9> VS{};         // VS1 .. VS9
    ::HWND Check1 = nullptr;
    ::HWND Label4 = nullptr;
    ::HWND Picture1 = nullptr;
    ::HWND Text1 = nullptr;
    ::HWND Command1 = nullptr;
    ::HWND Command2 = nullptr;
    ::HWND Command3 = nullptr;
    ::HWND Text2 = nullptr;

    std::vector<std::unique_ptr<StaticSwatch>> swatchFaces_;
    std::vector<ScrollBarValue> sliderValues_;
    std::optional<CheckBoxValue> check1Value_;
    std::optional<EditBox> text1Box_;
    std::optional<EditBox> text2Box_;
    std::unique_ptr<Form1Window> form1_;
    std::unique_ptr<FrmFaDeR> fader_;
};

}  // namespace velkor
