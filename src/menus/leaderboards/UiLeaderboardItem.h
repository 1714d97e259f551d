#pragma once

#include "data/account/UiAvatarLoader.h"
#include "data/server/OnlineRecords.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// One player of a leaderboard. Tapping another player's row leads to their garage; the player's own is tinted.
class UiLeaderboardItem final : public Base {
public:
    using Entry = Halvik::Online::League::Profile;

    /// The avatar loads after the delay, so that a list does not download all its pictures at once.
    UiLeaderboardItem& Setup(Entry profile, int decisecondDelay);
    UiLeaderboardItem& Setup(Entry profile, int rank, int decisecondDelay);

private:
    void Display(const Entry& profile, int decisecondDelay);

    Ref<Label> nicknameLabel;
    Ref<Label> userIdLabel;
    Ref<Halvik::Localization::LocalText> scoreLabel;
    Ref<Button> garageButton;
    // A row may do without these. cupImages has one child for each of the top ranks.
    Ref<SceneObject> cupImages;
    Ref<UiAvatarLoader> avatarLoader;
    Ref<Halvik::Localization::LocalText> positionLabel;
    Ref<Image> leagueIcon;
    HALVIK_FIELDS(UiLeaderboardItem, Base, nicknameLabel, userIdLabel, scoreLabel, garageButton, cupImages,
                  avatarLoader, positionLabel, leagueIcon)
};
