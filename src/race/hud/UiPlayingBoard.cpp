/*
 * Keeps the rows of the ranking behind one static instance, which OnCreate sets and OnDestroy
 * clears. Adding a racer or marking one as left ends in UpdatePositions, which sorts the rows,
 * brings the sibling order into line and rewrites the places.
 */
#include "race/hud/UiPlayingBoard.h"

#include "core/helpers/SceneObjectEx.h"
#include "engine/canvas/Label.h"
#include "race/hud/UiPlayingBoardItem.h"

#include <algorithm>

HALVIK_REGISTER(UiPlayingBoard)

void UiPlayingBoard::OnCreate()
{
    // Set before the loop, since AddPlayer works through the instance and would otherwise return
    // at once.
    instance = this;
    itemTemplate->SetActive(false);
    for (const auto& player : RaceInfo::players)
        AddPlayer(player);
}

/// The racers may go in the same breath, and must not sort rows that are being destroyed.
void UiPlayingBoard::OnDestroy()
{
    // A newer board may already have taken over the instance, and it must stay.
    if (instance == this)
        instance = nullptr;
}

void UiPlayingBoard::AddPlayer(const Shared<RaceInfo::PlayerInfo>& player)
{
    if (!instance || instance->FindRow(player))
        return;
    UiPlayingBoardItem& row = SceneObjectEx::Clone<UiPlayingBoardItem>(instance->itemTemplate)->Setup(player);
    row.SetActive(true);
    instance->items.emplace_back(row);
    UpdatePositions();
}

void UiPlayingBoard::RemovePlayer(const Shared<RaceInfo::PlayerInfo>& player)
{
    if (UiPlayingBoardItem* row = instance ? instance->FindRow(player) : nullptr) {
        row->SetIsLeft(true);
        UpdatePositions();
    }
}

void UiPlayingBoard::UpdatePositions()
{
    if (!instance)
        return;
    // Positions are whole centimetres, so ties happen. A stable sort keeps tied racers in their
    // former order, and their rows do not flicker.
    std::ranges::stable_sort(instance->items, std::greater{}, &UiPlayingBoardItem::Position);
    int place = 0;
    for (UiPlayingBoardItem* row : instance->items) {
        if (row->Owner().SiblingIndex() != place)
            row->Owner().SetSiblingIndex(place);
        // The sibling index counts from 0 and the shown place from 1, so the step comes between
        // the two uses.
        row->UpdateVisual(++place);
        if (row->IsPlayer())
            instance->ranksLabel->text = fmt::format("{}/{}", place, RaceInfo::specs.maxPlayers);
    }
}

UiPlayingBoardItem* UiPlayingBoard::FindRow(const Shared<RaceInfo::PlayerInfo>& player) const
{
    const auto row = std::ranges::find(items, player, &UiPlayingBoardItem::Player);
    return row == items.end() ? nullptr : row->Get();
}
