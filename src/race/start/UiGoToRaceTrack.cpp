/*
 * Compares the race's map, sky and duration with the last ones shown on each update, and rewrites
 * the whole panel when one of the three has changed.
 */
#include "race/start/UiGoToRaceTrack.h"

#include "race/RaceInfo.h"
#include "race/start/State_GoToRace.h"
#include "race/world/GameMap.h"
#include "ui/localization/LocalKit.h"
#include "ui/widgets/UiMapImage.h"

namespace LocalKit = Halvik::Localization::LocalKit;

HALVIK_REGISTER(UiGoToRaceTrack)

void UiGoToRaceTrack::Update()
{
    const int mapId = RaceInfo::specs.mapId;
    const int skyId = State_GoToRace::SkyToRaceUnder();
    const int duration = RaceInfo::specs.playDuration;
    // The exchange stores the new values and hands back the old. `shown` starts empty, which
    // equals no tuple, so the first update fills the panel.
    if (const std::tuple track{mapId, skyId, duration}; std::exchange(shown, track) == track)
        return;

    modeLabel->SetText(LocalKit::Get(fmt::format("race_mode_{}", EnumName(RaceInfo::mode))));
    mapLabel->SetText(LocalKit::Get(GameMap::NameKey(mapId)));
    skyLabel->SetText(LocalKit::Get(fmt::format("sky_{}", skyId)));
    skyIcon->sprite = skyIcons.at(skyId);
    durationLabel->SetFormatedText(duration);
    for (const Ref<UiMapImage>& image : mapImages)
        image->Setup(mapId, skyId);
}
