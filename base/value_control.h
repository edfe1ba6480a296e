// A control with a numeric Value (a scroll bar, a slider, a spin box) of the caller's window.
#pragma once

namespace velkor {

class ValueControl {
public:
    virtual ~ValueControl() = default;
    virtual double GetValue() const = 0;
};

// A value held in memory, for headless callers and tests.
class MemoryValueControl : public ValueControl {
public:
    explicit MemoryValueControl(double value = 0) : value_(value) {}
    double GetValue() const override { return value_; }
    void SetValue(double value) { value_ = value; }

private:
    double value_;
};

}  // namespace velkor
