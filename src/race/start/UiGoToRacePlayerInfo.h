#pragma once

#include "core/screens/Base.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "race/RaceInfo.h"
#include "ui/localization/LocalText.h"

class UiAvatarLoader;

/// One participant's card on the start screen: who they are, where they stand and what they drive.
class UiGoToRacePlayerInfo final : public Base {
public:
    /// Also leaves the picture of the racer with the participant, for the result to show again.
    UiGoToRacePlayerInfo& Setup(RaceInfo::PlayerInfo& info);

private:
    void ShowRacer(RaceInfo::PlayerInfo& info);
    void ShowLeague(const PlayerData& data);

    Ref<UiAvatarLoader> playerAvatar;
    Ref<Label> playerName;
    Ref<Image> racerIcon;
    /// Optional.
    Ref<Label> racerName;
    Ref<Halvik::Localization::LocalText> racerPower;
    Ref<Halvik::Localization::LocalText> scoreValue;
    Ref<Image> leagueTinyImage;
    /// Optional.
    Ref<Image> leagueBigImage;
    HALVIK_FIELDS(UiGoToRacePlayerInfo, Base, playerAvatar, playerName, racerIcon, racerName, racerPower, scoreValue,
                  leagueTinyImage, leagueBigImage)
};
