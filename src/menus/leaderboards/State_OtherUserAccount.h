#pragma once

#include "core/screens/GameState.h"
#include "core/screens/UiShowHide.h"
#include "data/account/UiAvatarLoader.h"
#include "data/server/Network.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// A visit to another player's garage: their racers stand on the stage one at a time, and can be liked. The server
/// hears of the views and likes when the visitor goes back. The record is another player's, so nothing in it is
/// trusted.
class State_OtherUserAccount final : public Halvik::GameState {
public:
    State_OtherUserAccount& Setup(const Halvik::Online::League::Profile& leagueProfile,
                                  Halvik::Network::PlayerInfoResponse netdata);
    void Back() override;

    /// 0 while none of their racers is on show.
    int CurrentRacerId() const;
    static bool LikedOnce();

private:
    using LocalText = Halvik::Localization::LocalText;
    using AssetData = Halvik::Online::Social::AssetData;

    Task Start() override;
    void SelectKnownRacers();
    void Browse(int step);
    void DisplayRacer();
    void UpdateSocialPanel();
    void OnLikeClicked();
    AssetData& CurrentAsset();
    void SendChanges() const;

    Ref<Label> nameLabel;
    Ref<Label> racerNameLabel;
    Ref<LocalText> challengeLabel;
    Ref<LocalText> scoreLabel;
    Ref<LocalText> racerPowerLabel;
    Ref<LocalText> racerLikesLabel;
    /// The views.
    Ref<LocalText> dailyReviewLabel;
    Ref<Image> leagueIcon;
    Ref<UiAvatarLoader> avatarLoader;
    Ref<Button> nextButton;
    Ref<Button> prevButton;
    Ref<UiShowHide> socialPanel;
    Ref<Button> LikeButton;
    Ref<SceneObject> LikeImage;
    Ref<SceneObject> LikedImage;
    Ref<SceneObject> likeTutorialObject;
    Ref<SceneObject> emptyNote;

    std::string playerName;
    int currentRaceIndex = -1;
    std::vector<Shared<RacerProfile>> racers;
    Halvik::Network::PlayerInfoResponse data;
    HALVIK_FIELDS(State_OtherUserAccount, GameState, nameLabel, racerNameLabel, challengeLabel, scoreLabel,
                  racerPowerLabel, racerLikesLabel, dailyReviewLabel, leagueIcon, avatarLoader, nextButton, prevButton,
                  socialPanel, LikeButton, LikeImage, LikedImage, likeTutorialObject, emptyNote)
};
