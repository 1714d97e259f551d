#pragma once

#include "engine/base/Event.h"
#include "engine/base/Maths.h"

#include <string>

namespace Halvik {

/// A number that tells its listeners of every change, as (before, after).
template <class Number>
class ObservableValue {
public:
    using ChangedCallback = std::function<void(Number, Number)>;

    virtual ~ObservableValue() = default;

    virtual Number Current() const { return current; }
    /// The setter proper, which keeps to the bounds of a derived class.
    virtual void AssignCurrent(Number value) { SetCurrent(value); }

    /// Stores the value, whatever the bounds.
    void SetCurrent(Number value)
    {
        const Number before = std::exchange(current, value);
        if (before != value)
            OnValueChanged(before, value);
    }

    /// Tells nobody.
    virtual void CopyFrom(const ObservableValue& src) { current = src.current; }
    virtual std::string ToString() const;

    bool IsZero() const { return Approximately(static_cast<float>(current), 0); }
    void SetOnValueChanged(ChangedCallback callback) { OnValueChanged.Add(std::move(callback)); }

    operator float() const { return static_cast<float>(current); }

    Event<Number, Number> OnValueChanged;

protected:
    explicit ObservableValue(Number initial) : current{initial} {}

    Number current;
};

class Value : public ObservableValue<float> {
public:
    Value() : ObservableValue{100} {}

    /// Halves go to the even neighbour.
    explicit operator int() const { return RoundToInt(current); }
    Value& operator++();
};

/// Starts at the smallest int, so that the first real value counts as a change. Its sums wrap.
class ValueInt : public ObservableValue<int> {
public:
    ValueInt() : ObservableValue{std::numeric_limits<int>::min()} {}

    float operator+(int amount) const;
    ValueInt& operator++();
};

/// Stays between 0 and a maximum.
class ValueMax : public Value {
public:
    void AssignCurrent(float value) override { SetCurrent(Clamp(value, LowerBound(), max)); }
    void CopyFrom(const ObservableValue& src) override;
    std::string ToString() const override;

    float Max() const { return max; }
    void SetMax(float value);
    bool IsMax() const { return Approximately(current, max); }

    /// The value as a percentage of the width of its range. The setter neither clamps nor tells the listeners.
    virtual float Percent() const;
    virtual void SetPercent(float value);

    ValueMax& operator--();

protected:
    virtual float LowerBound() const { return 0; }

    float max = 100;
};

/// Stays between a minimum and a maximum.
class ValueMinMax : public ValueMax {
public:
    void CopyFrom(const ObservableValue& src) override;
    std::string ToString() const override;

    float Min() const { return min; }
    void SetMin(float value);
    bool IsMin() const { return Approximately(current, min); }

private:
    float LowerBound() const override { return min; }

    float min = 0;
};

/// A bounded value that changes at a steady rate, for as long as its owner calls Update every frame.
template <class Bounded>
class IncrementalValue : public Bounded {
public:
    void CopyFrom(const ObservableValue<float>& src) override;
    std::string ToString() const override;

    float PerSecond() const { return perSecond; }
    void SetPerSecond(float value) { perSecond = value; }
    /// Whether Update changes anything.
    bool IsIncremental() const { return !Approximately(perSecond, 0); }
    void Update();

private:
    float perSecond = 0;
};

class ValueMaxInc final : public IncrementalValue<ValueMax> {};
class ValueMinMaxInc final : public IncrementalValue<ValueMinMax> {};

} // namespace Halvik
