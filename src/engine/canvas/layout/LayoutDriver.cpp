/*
 * Runs the enabled drivers in passes until a pass leaves both the layout version and the measured
 * labels as they were. Each pass first fits sizes and then places rectangles, while Measure notes
 * the label lengths that it hands out. Enabling, disabling and Invalidate drop the settled
 * version, which calls for another pass.
 */
#include "engine/canvas/layout/LayoutDriver.h"

#include "engine/canvas/Label.h"

#include <algorithm>

inline namespace Engine {
namespace {

constexpr int MostPasses = 8;
constexpr float Rounding = 0.01f;

struct Measurement {
    float Now() const { return axis == 0 ? label->PreferredWidth() : label->PreferredHeight(); }
    bool IsStale() const { return label && Now() != length; }

    Ref<const Label> label;
    int axis;
    float length;
};

struct State {
    bool IsSettled() const
    {
        return settledVersion == RectTransform::LayoutVersion() &&
               std::ranges::none_of(measurements, &Measurement::IsStale);
    }

    /// In the order of enabling, which puts most parents before their children.
    std::vector<LayoutDriver*> drivers;
    std::vector<Measurement> measurements;
    std::optional<std::uint32_t> settledVersion;
    bool isRunning = false;
};

State& TheState()
{
    // Never deleted, so a driver that is disabled while the program exits still finds it.
    static auto* state = new State;
    return *state;
}

} // namespace

/// A hook that hears of a new size may enable or disable drivers, hence the indexes.
void LayoutDriver::UpdateAll()
{
    State& state = TheState();
    if (std::exchange(state.isRunning, true))
        return;
    RunLogged([&] {
        for (int pass = 0; pass < MostPasses && !state.IsSettled(); ++pass) {
            // Noted before the drivers run, so that a version that moves on during this pass
            // brings another one. If the last pass allowed still leaves things unsettled, the next
            // call goes on from there.
            state.settledVersion = RectTransform::LayoutVersion();
            state.measurements.clear();
            // Backwards, for children before parents. A hook may shorten the list meanwhile, so
            // the index is checked again before use.
            for (std::size_t index = state.drivers.size(); index-- > 0;)
                if (index < state.drivers.size())
                    state.drivers[index]->Fit();
            for (std::size_t index = 0; index < state.drivers.size(); ++index)
                state.drivers[index]->Arrange();
        }
    });
    state.isRunning = false;
}

void LayoutDriver::Invalidate()
{
    TheState().settledVersion.reset();
}

float LayoutDriver::Measure(const Label& label, int axis)
{
    Measurement measurement{&label, axis, 0};
    measurement.length = measurement.Now();
    return TheState().measurements.emplace_back(measurement).length;
}

void LayoutDriver::Resize(RectTransform& rect, Vec2 size)
{
    if (distance(rect.Size(), size) > Rounding)
        rect.SetSize(size);
}

void LayoutDriver::OnEnable()
{
    if (AsRect())
        TheState().drivers.push_back(this);
    Invalidate();
}

void LayoutDriver::OnDisable()
{
    std::erase(TheState().drivers, this);
    Invalidate();
}

} // namespace Engine
