// The Qt face of FrmFaDeR, the fader window: it makes the window's controls as Qt widgets and binds
// their events to the window's behaviour (fader/frm_fader.h), which it owns with the About window.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "desktop/qt_controls.h"
#include "fader/frm_fader.h"

class QFrame;
class QPushButton;
class QTimer;

namespace velkor {

class Form1Widget;

class FrmFaDeRWidget final : public QWidget, private FaderWindowFace {
    Q_OBJECT

public:
    FrmFaDeRWidget();
    ~FrmFaDeRWidget() override;

    // Loads the window, which announces the program, and shows it: how the program starts.
    void Start();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateColorControls();
    void CreateLineControls();
    void BindEvents();

    void Show() override;
    void Hide() override;
    void SetWidth(int twips) override;
    void ShowMessage(TextView text) override;
    void EndProgram() override;

    std::array<QLabel*, 3> swatches_{};  // Label1 .. Label3
    std::array<QScrollBar*, 9> VS{};     // VS1 .. VS9
    QCheckBox* Check1 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Picture1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QTimer* Timer1 = nullptr;

    std::vector<LabelSwatch> swatchFaces_;
    std::vector<ScrollBarValue> sliderValues_;
    std::optional<CheckBoxValue> check1Value_;
    std::optional<LineEditBox> text1Box_;
    std::optional<PlainTextBox> text2Box_;
    std::unique_ptr<Form1Widget> form1_;
    std::unique_ptr<FrmFaDeR> fader_;
};

}  // namespace velkor
