// FrmFaDeR, the fader window: nine sliders set three colours, shown in three swatches; a timer
// keeps the chat HTML of the typed line up to date in Text2 (uncovered by "Show HTML"); Send types
// it into the chat room. Showing the window for the first time loads it, which announces the
// program in the chat room; closing it announces the exit and ends the program.
#pragma once

#include <array>
#include <memory>

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace velkor {

class Form1;

class FrmFaDeR : public QWidget {
    Q_OBJECT

public:
    FrmFaDeR();
    ~FrmFaDeR() override;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateColorControls();
    void CreateLineControls();

    void Form_Load();
    void Form_Unload();
    // The Change of each slider shows the colour of its three sliders in the swatch above them.
    void VS1_Change();
    void VS2_Change();
    void VS3_Change();
    void VS4_Change();
    void VS5_Change();
    void VS6_Change();
    void VS7_Change();
    void VS8_Change();
    void VS9_Change();
    void ShowSwatchColor(int swatch);  // swatch counts from 0
    void Timer1_Timer();
    void Command1_Click();
    void Text1_KeyPress(int& keyAscii);
    void Command2_Click();
    void Picture1_Click();
    void Command3_Click();

    std::array<QLabel*, 3> swatches_{};  // Label1 .. Label3
    std::array<QScrollBar*, 9> VS{};     // VS1 .. VS9: red, green, blue of each swatch in turn
    QCheckBox* Check1 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Picture1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QTimer* Timer1 = nullptr;
    std::unique_ptr<Form1> form1_;  // made by the first About, kept hidden after Exit

    bool loaded_ = false;
    bool unloading_ = false;
    // Text2 may differ from the fade: the line, a slider, Check1 or Text2 itself has changed since
    // the last tick that compared them.
    bool text2Stale_ = true;
};

}  // namespace velkor
