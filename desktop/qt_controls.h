// The fader windows' controls of base/ and fader/ over Qt's widgets: what the shared behaviour
// reads and writes, and nothing else.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>

#include "base/text_box.h"
#include "base/value_control.h"
#include "desktop/qt_color.h"
#include "desktop/qt_text.h"
#include "fader/window_face.h"

namespace velkor {

// Reads and writes a line edit through the TextBox interface. Only a reference is held, as in the
// other adapters here, so the widget must outlive the adapter.
class LineEditBox final : public TextBox {
public:
    explicit LineEditBox(QLineEdit& edit) : edit_(edit) {}
    Text GetText() const override { return ToText(edit_.text()); }
    void SetText(const Text& text) override { edit_.setText(ToQString(text)); }

private:
    QLineEdit& edit_;
};

class PlainTextBox final : public TextBox {
public:
    explicit PlainTextBox(QPlainTextEdit& edit) : edit_(edit) {}
    Text GetText() const override { return ToText(edit_.toPlainText()); }
    // setPlainText replaces the whole document and clears its undo history.
    void SetText(const Text& text) override { edit_.setPlainText(ToQString(text)); }

private:
    QPlainTextEdit& edit_;
};

// Gives the bar's integer position as a double, so the value stays between the bar's minimum and
// maximum.
class ScrollBarValue final : public ValueControl {
public:
    explicit ScrollBarValue(QScrollBar& bar) : bar_(bar) {}
    double GetValue() const override { return bar_.value(); }

private:
    QScrollBar& bar_;
};

// 1 while ticked, 0 otherwise.
class CheckBoxValue final : public ValueControl {
public:
    explicit CheckBoxValue(QCheckBox& box) : box_(box) {}
    double GetValue() const override { return box_.isChecked() ? 1 : 0; }

private:
    QCheckBox& box_;
};

// Shows a colour as a label's background by changing the label's palette.
class LabelSwatch final : public Swatch {
public:
    explicit LabelSwatch(QLabel& label) : label_(label) {}
    void SetBackColor(ColorValue color) override
    {
        // The palette is copied, changed in one role and set again, which leaves the label's other
        // colours as they were. A label fills its background from this role only while
        // autoFillBackground is on.
        QPalette colors = label_.palette();
        colors.setColor(QPalette::Window, ToQColor(color));
        label_.setPalette(colors);
    }

private:
    QLabel& label_;
};

}  // namespace velkor
