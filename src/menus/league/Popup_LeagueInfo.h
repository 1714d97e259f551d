#pragma once

#include "core/screens/GameState.h"
#include "ui/localization/LocalText.h"

/// Explains how a player rises: by score through the first leagues, and from there by rank.
class Popup_LeagueInfo final : public Halvik::GameState {
public:
    /// The leagues that a score alone admits to.
    static constexpr int ScoreLeagueCount = 5;

private:
    Task Start() override;

    Ref<SceneObject> panelScore;
    Ref<SceneObject> panelTop;
    std::array<Ref<Halvik::Localization::LocalText>, ScoreLeagueCount> leagueScore;
    HALVIK_FIELDS(Popup_LeagueInfo, GameState, panelScore, panelTop, leagueScore)
};
