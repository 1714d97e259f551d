/*
 * Looks up the goal once at the start: one that is not set hides itself and never ticks, while a
 * set one shows its number and goes on ticking.
 */
#include "race/hud/UiPlayingMission.h"

#include "race/RaceInfo.h"

HALVIK_REGISTER(UiPlayingMission)

Task UiPlayingMission::Start()
{
    if (Target() <= 0)
        co_return SetActive(false);
    displayLebel->SetFormatedText(Target());
    for (;;) {
        Tick();
        co_await RealSeconds(0.1f);
    }
}

int UiPlayingMission::Target() const
{
    const RaceInfo::Mission& mission = RaceInfo::mission;
    switch (type) {
    case Type::Timebase:
        return mission.isTimebase ? 1 : 0;
    case Type::BeFirst:
        return mission.beTheFirst ? 1 : 0;
    case Type::MaxCrashes:
        return mission.maxCrashs;
    case Type::MaxViraj:
        return mission.maxViraj;
    case Type::MaxOutpace:
        return mission.maxOutpace;
    case Type::MaxOutpacePerfect:
        return mission.maxOutpacePerfect;
    }
    // Reached only when the type holds a value outside the enum; the goal then counts as not set.
    return 0;
}
