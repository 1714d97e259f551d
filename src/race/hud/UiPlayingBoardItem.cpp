/*
 * Setup ties a row to its racer, and UpdateVisual then renumbers and recolours it; both return the
 * row so that calls can be chained.
 */
#include "race/hud/UiPlayingBoardItem.h"

#include "race/PlayerData.h"
#include "ui/localization/TextEx.h"

HALVIK_REGISTER(UiPlayingBoardItem)

UiPlayingBoardItem& UiPlayingBoardItem::Setup(Shared<RaceInfo::PlayerInfo> player)
{
    info = std::move(player);
    TextEx::SetText(nameLabel, info->data->Name);
    highlight->SetActive(IsPlayer());
    return *this;
}

UiPlayingBoardItem& UiPlayingBoardItem::UpdateVisual(int playerRank)
{
    constexpr Color Green{0, 1, 0};
    constexpr Color Grey{0.5f, 0.5f, 0.5f};
    rankLabel->text = std::to_string(playerRank);
    // The player's green goes before the grey of a racer who has left.
    if (info)
        nameLabel->color = IsPlayer() ? Green : isLeft ? Grey : Color::White;
    return *this;
}
