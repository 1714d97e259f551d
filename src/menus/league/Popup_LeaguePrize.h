#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

/// What each league asks of a player, and what it pays at the end of a season.
class Popup_LeaguePrize final : public Halvik::GameState {
public:
    void DisplayLeague(int index);

private:
    using LocalText = Halvik::Localization::LocalText;

    Task Start() override;
    void DisplayEntry(int index);
    void DisplayReward(int index);
    /// Where the markers stand for that league.
    float MarkerX(int index) const;

    Ref<LocalText> title;
    Ref<LocalText> scoreLabel;
    Ref<LocalText> topXLabel;
    Ref<LocalText> topOneLabel;
    Ref<LocalText> gemLabel;
    Ref<LocalText> coinLabel;
    Ref<LocalText> cardsLabel;
    Ref<LocalText> cardsGroupLabel;
    Ref<LocalText> descLabel;
    Ref<Image> bigIcon;
    /// A button for each league, whose first child is the icon.
    std::vector<Ref<SceneObject>> smallIcons;
    Ref<RectTransform> selectedIcon;
    Ref<RectTransform> playerPosition;
    HALVIK_FIELDS(Popup_LeaguePrize, GameState, title, scoreLabel, topXLabel, topOneLabel, gemLabel, coinLabel,
                  cardsLabel, cardsGroupLabel, descLabel, bigIcon, smallIcons, selectedIcon, playerPosition)
};
