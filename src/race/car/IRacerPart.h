#pragma once

#include "race/RaceInfo.h"

/// A component on a car that reacts to what happens to its racer. It overrides only the events that it cares about.
class IRacerPart {
public:
    virtual void StartEngine(const RaceInfo::PlayerInfo&) {}
    virtual void StartNitors() {}
    virtual void StopNitors() {}
    virtual void BoostNitors() {}
    virtual void Shifting() {}
    virtual void SetPlateText(const std::string&) {}
    virtual void HornAudio(bool /*play*/) {}
    virtual void PlayCrashAudio() {}

protected:
    ~IRacerPart() = default;
};
