/*
 * Implements numbers that report their changes, in layers that add a maximum, a minimum and a
 * rate. Increments, new bounds and timed updates go through the virtual AssignCurrent, so a
 * derived class clamps them before listeners hear of them. CopyFrom and ToString call their base
 * first and then add their own part.
 */
#include "core/values/Value.h"

#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Time.h"

namespace Halvik {
namespace {

int WrappingSum(int a, int b)
{
    // Signed overflow is undefined in C++, unsigned wraps: the largest int plus 1 gives the
    // smallest.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

} // namespace

template <class Number>
std::string ObservableValue<Number>::ToString() const
{
    // typeid on a polymorphic object names the most derived class.
    return Format("{0} Current[{1}]", Demangle(typeid(*this).name()), current);
}

// The template bodies live in this file, so another number type needs its own line here.
template class ObservableValue<float>;
template class ObservableValue<int>;

Value& Value::operator++()
{
    AssignCurrent(Current() + 1);
    return *this;
}

float ValueInt::operator+(int amount) const
{
    return static_cast<float>(WrappingSum(current, amount));
}

ValueInt& ValueInt::operator++()
{
    AssignCurrent(WrappingSum(Current(), 1));
    return *this;
}

void ValueMax::CopyFrom(const ObservableValue& src)
{
    Value::CopyFrom(src);
    // A source without a maximum leaves this one's in place.
    if (const auto* bounded = dynamic_cast<const ValueMax*>(&src))
        max = bounded->max;
}

std::string ValueMax::ToString() const
{
    return Format("{0} Percent[{1}] Max[{2}]", Value::ToString(), Percent(), max);
}

void ValueMax::SetMax(float value)
{
    max = std::max(value, 0.0f);
    // The new maximum must be stored first, because AssignCurrent clamps to it. Lowering it from
    // 100 to 40 at a value of 100 reports (100, 40).
    if (current > max)
        AssignCurrent(max);
}

float ValueMax::Percent() const
{
    const float width = max - LowerBound();
    // An empty range gives 0 instead of a division by zero.
    return width > Epsilon ? current * 100 / width : 0;
}

void ValueMax::SetPercent(float value)
{
    current = value * 0.01f * (max - LowerBound());
}

ValueMax& ValueMax::operator--()
{
    AssignCurrent(Current() - 1);
    return *this;
}

void ValueMinMax::CopyFrom(const ObservableValue& src)
{
    ValueMax::CopyFrom(src);
    if (const auto* bounded = dynamic_cast<const ValueMinMax*>(&src))
        min = bounded->min;
}

std::string ValueMinMax::ToString() const
{
    return Format("{0} Min[{1}]", ValueMax::ToString(), min);
}

void ValueMinMax::SetMin(float value)
{
    min = value;
    // Raises the maximum along, so the range never inverts: a minimum of 150 over a maximum of 100
    // makes both 150.
    max = std::max(max, value);
    if (value > current)
        AssignCurrent(value);
}

template <class Bounded>
void IncrementalValue<Bounded>::CopyFrom(const ObservableValue<float>& src)
{
    Bounded::CopyFrom(src);
    if (const auto* incremental = dynamic_cast<const IncrementalValue*>(&src))
        perSecond = incremental->perSecond;
}

template <class Bounded>
std::string IncrementalValue<Bounded>::ToString() const
{
    return Format("{0} PerSecond[{1}]", Bounded::ToString(), perSecond);
}

template <class Bounded>
void IncrementalValue<Bounded>::Update()
{
    // At 5 per second, a frame of 0.02 seconds adds 0.1. At a bound the clamped value stays equal,
    // and listeners hear nothing.
    this->AssignCurrent(this->Current() + perSecond * Time::Delta());
}

template class IncrementalValue<ValueMax>;
template class IncrementalValue<ValueMinMax>;

} // namespace Halvik
