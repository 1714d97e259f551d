/*
 * Compares the car's present values with the ones noted at construction or at the last Assign, to
 * count the changes, price them, store them or put them back. Without a category nothing is
 * tracked, so the count and the price are 0 and Undo does nothing.
 */
#include "garage/custom/CustomPreview.h"

namespace {

/// By the number of the suspension's settings that have changed: the second and third come cheaper.
constexpr std::array PneumaticsFactors{0.0f, 1.0f, 1.5f, 1.75f};

} // namespace

CustomPreview::CustomPreview(const CustomCategory& category, Ref<RacerPresenter> racer)
    : category{&category}, racer{racer}
{
    const auto track = [&](const std::optional<CustomValue>& value) {
        if (value)
            values.push_back({*value, value->Of(*racer)});
    };
    track(category.part);
    track(category.color);
    if (category.type == RacerCustomeType::Pneumatics) {
        track(CustomValue::WheelCamber);
        track(CustomValue::WheelOffset);
    }
}

int CustomPreview::ChangeCount() const
{
    const auto isChanged = [&](const Tracked& tracked) { return tracked.value.Of(*racer) != tracked.stored; };
    return static_cast<int>(std::ranges::count_if(values, isChanged));
}

int CustomPreview::Price(const RacerConfig& config) const
{
    if (!category || !category->cost)
        return 0;
    const int cost = (config.*category->cost)();
    // Other categories return the full cost however many values have changed, even none.
    if (category->type != RacerCustomeType::Pneumatics)
        return cost;
    // With a cost of 100, two changed settings give 1.5 * 100 = 150, and no change gives 0. At
    // most three values are tracked here, so the index stays within the four factors.
    return RoundToInt(PneumaticsFactors.at(ChangeCount()) * static_cast<float>(cost));
}

void CustomPreview::Assign(RacerCustomData& look)
{
    for (Tracked& tracked : values) {
        tracked.stored = tracked.value.Of(*racer);
        look.Set(tracked.value.slot, tracked.stored);
    }
}

void CustomPreview::Undo() const
{
    for (const Tracked& tracked : values)
        tracked.value.Apply(*racer, tracked.stored);
}
