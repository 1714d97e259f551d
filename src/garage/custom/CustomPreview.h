#pragma once

#include "garage/custom/CustomCategory.h"

/// The player's tryout of one category on a car. It remembers what the car wore when it began or was last assigned,
/// and so knows what has changed, what that costs and how to undo it.
class CustomPreview {
public:
    CustomPreview() = default;
    CustomPreview(const CustomCategory& category, Ref<RacerPresenter> racer);

    int ChangeCount() const;
    /// In gems, for assigning the changes.
    int Price(const RacerConfig& config) const;
    /// The category's colour as it was last assigned.
    int StoredColor() const { return values.back().stored; }

    /// Writes what the car wears into the look, and keeps it from then on.
    void Assign(RacerCustomData& look);
    void Undo() const;

private:
    struct Tracked {
        CustomValue value;
        int stored = 0;
    };

    const CustomCategory* category = nullptr;
    Ref<RacerPresenter> racer;
    /// A colour comes last, since a new part is unpainted.
    std::vector<Tracked> values;
};
