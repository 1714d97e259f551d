#pragma once

#include "engine/canvas/Label.h"
#include "race/RaceInfo.h"

/// One row of the ranking board.
class UiPlayingBoardItem final : public Component {
public:
    UiPlayingBoardItem& Setup(Shared<RaceInfo::PlayerInfo> player);
    /// The place counts from 1.
    UiPlayingBoardItem& UpdateVisual(int playerRank);

    const Shared<RaceInfo::PlayerInfo>& Player() const { return info; }
    bool IsPlayer() const { return info && info->isPlayer; }
    /// Centimetres along the road.
    int Position() const { return RoundToInt((info ? info->position : -1) * 100); }
    /// Whether the racer has left the race.
    bool IsLeft() const { return isLeft; }
    void SetIsLeft(bool value) { isLeft = value; }

private:
    Ref<Label> nameLabel;
    Ref<Label> rankLabel;
    /// Shown on the player's own row.
    Ref<SceneObject> highlight;
    HALVIK_FIELDS(UiPlayingBoardItem, Component, nameLabel, rankLabel, highlight)

    Shared<RaceInfo::PlayerInfo> info;
    bool isLeft = false;
};
