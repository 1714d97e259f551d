#pragma once

#include "data/config/models/Shop.h"
#include "garage/timers/TimerManager.h"

/// The rules of one free box. It is a plain value, so that an advert's reward can be given after the screen has gone.
struct FreeBox {
    static TimerManager::Type TimerOf(int index);
    /// Nothing when the shop has no such box, or the box could yield nothing.
    static std::optional<FreeBox> Find(int index, std::string name);

    /// On a new server day, starts the count of free openings, which both boxes share, from 0.
    void CheckDay() const;
    int OpeningsLeft() const;
    /// Counts a free opening, and answers the seconds until the next.
    int UseFreeOpening() const;
    /// Draws a card, gems or coins, credits it and shows it.
    void ShowReward() const;
    /// What the analytics call the box.
    std::string Item() const { return std::to_string(data.nextTime); }

    Config::Models::LoadingBox data;
    /// Names its preferences.
    std::string name;
};
