/*
 * Fills the card from one participant's data in a single call, which has to be repeated when the
 * data changes, since nothing here watches it.
 */
#include "race/start/UiGoToRacePlayerInfo.h"

#include "core/helpers/CoreEx.h"
#include "data/account/UiAvatarLoader.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/racers/RacerFactory.h"
#include "garage/scene/GarageRacerImager.h"
#include "race/PlayerData.h"

HALVIK_REGISTER(UiGoToRacePlayerInfo)

UiGoToRacePlayerInfo& UiGoToRacePlayerInfo::Setup(RaceInfo::PlayerInfo& info)
{
    playerAvatar->Setup(info.data->Avatar);
    playerName->text = CoreEx::Persian(info.data->Name, true);
    ShowRacer(info);
    ShowLeague(*info.data);
    return *this;
}

void UiGoToRacePlayerInfo::ShowRacer(RaceInfo::PlayerInfo& info)
{
    constexpr int CameraPose = 1;
    const PlayerData& data = *info.data;
    // The picture is asked for in the size of the icon's own rectangle, so it needs no scaling to
    // fit.
    const Vec2 size = racerIcon->AsRect()->Size();
    info.racerSprite =
        GarageRacerImager::GetImageTransparentTemporary(data.RacerId, data.RacerCustom, size.x, size.y, CameraPose);
    racerIcon->sprite = info.racerSprite;
    racerPower->SetFormatedText(data.RacerPower);
    if (racerName)
        racerName->text = RacerFactory::Racer::GetConfig(data.RacerId)->Name();
}

void UiGoToRacePlayerInfo::ShowLeague(const PlayerData& data)
{
    // The league is worked out from score and rank on each call. The one index picks both icons,
    // so the small and the big one cannot disagree.
    const int league = GlobalConfig::Leagues::GetIndex(data.Score, data.LeagueRank);
    leagueTinyImage->sprite = GlobalFactory::League::GetSmallIcon(league);
    if (leagueBigImage)
        leagueBigImage->sprite = GlobalFactory::League::GetBigIcon(league);
    scoreValue->SetText(std::to_string(data.Score));
}
