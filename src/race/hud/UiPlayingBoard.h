#pragma once

#include "core/screens/Base.h"
#include "race/RaceInfo.h"

inline namespace Engine {
class Label;
}
class UiPlayingBoardItem;

/// The ranking board: a row for each racer, the leader first, and the player's own place. A racer who leaves keeps its
/// row. While there is no board, the operations do nothing.
class UiPlayingBoard final : public Base {
public:
    static void AddPlayer(const Shared<RaceInfo::PlayerInfo>& player);
    static void RemovePlayer(const Shared<RaceInfo::PlayerInfo>& player);
    static void UpdatePositions();

private:
    void OnCreate() override;
    void OnDestroy() override;
    UiPlayingBoardItem* FindRow(const Shared<RaceInfo::PlayerInfo>& player) const;

    static inline Ref<UiPlayingBoard> instance;

    Ref<Label> ranksLabel;
    Ref<UiPlayingBoardItem> itemTemplate;
    std::vector<Ref<UiPlayingBoardItem>> items;
    HALVIK_FIELDS(UiPlayingBoard, Base, ranksLabel, itemTemplate)
};
