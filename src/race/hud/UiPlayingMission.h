#pragma once

#include "ui/localization/LocalText.h"

/// One goal that a race may set. It shows only in a race whose mission has that goal.
class UiPlayingMission : public Component {
public:
    enum class Type { Timebase = 1, BeFirst, MaxCrashes, MaxViraj, MaxOutpace, MaxOutpacePerfect };

protected:
    /// Ten times a second of real time.
    virtual void Tick() {}

    Ref<Halvik::Localization::LocalText> displayLebel;

private:
    Task Start() override;
    /// The number that the mission sets for this goal, or 1 for a goal without one; 0 when it is not set.
    int Target() const;

    Type type = Type::Timebase;
    HALVIK_FIELDS(UiPlayingMission, Component, type, displayLebel)
};
