#pragma once

#include "data/config/models/Shop.h"
#include "data/racers/RacerConfig.h"
#include "data/racers/RacerCustomData.h"
#include "data/racers/RacerCustomPresenter.h"
#include "race/car/RacerPresenter.h"

/// One value of a car's look: where it is stored, and how the model shows it.
struct CustomValue {
    static const CustomValue WheelCamber;
    static const CustomValue WheelOffset;

    int Of(const RacerPresenter& racer) const { return (racer.*get)(); }
    void Apply(RacerPresenter& racer, int value) const { (racer.*set)(value); }

    RacerCustomData::Slot slot;
    int (RacerPresenter::*get)() const;
    void (RacerPresenter::*set)(int);
};

/// What one category of the customisation screen changes, offers and costs.
struct CustomCategory {
    using Costs = Config::Models::RacerCosts;

    /// A type that cannot be chosen by itself gives a category that changes nothing.
    static const CustomCategory& Of(RacerCustomeType type);

    /// Whether its choices have to be won or bought before they can be fitted.
    bool HasLockedParts() const { return packageCost != nullptr; }

    RacerCustomeType type = RacerCustomeType::None;
    /// The part, the paint finish or the suspension's heights.
    std::optional<CustomValue> part;
    std::optional<CustomValue> color;
    /// Null without a list to choose from.
    std::vector<RacerCustomPresenter*> (*templates)(int racerId) = nullptr;
    /// Whether the car may go without the part.
    bool isOptional = false;
    Costs::CustomCost Costs::* packageCost = nullptr;
    /// In gems; null when a change is free.
    int (RacerConfig::*cost)() const = nullptr;
};
