/*
 * Ten times a second until the race is finished, Start measures the gaps and then refreshes the
 * label. MeasureGaps goes first because Refresh reads the gap back from the player's stats. Update
 * eases the label sideways each frame towards the destination that Refresh last set.
 */
#include "race/hud/UiPlayingBehindDistance.h"

#include "data/config/Tables.h"
#include "race/racers/PlayerPresenter.h"

HALVIK_REGISTER(UiPlayingBehindDistance)

namespace {

/// The racer that many places behind the player; beyond either end of the field, the one at that end.
const RaceInfo::PlayerInfo& Neighbour(int places)
{
    // A neighbour in the list is a neighbour on the road only while the list is in race order,
    // leader first.
    const auto own = std::ranges::find(RaceInfo::players, RaceInfo::Player) - RaceInfo::players.begin();
    return *ClampedAt(RaceInfo::players, static_cast<int>(own) + places);
}

} // namespace

void UiPlayingBehindDistance::MeasureGaps()
{
    RaceInfo::PlayerInfo& player = *RaceInfo::Player;
    // The leader is its own neighbour ahead and gets a gap of 0, as the last racer does behind.
    player.stats.playerForwardDistance = Neighbour(-1).position - player.position;
    player.stats.playerBehindDistance = player.position - Neighbour(1).position;
}

void UiPlayingBehindDistance::OnCreate()
{
    holder->SetActive(false);
    position.speed = positionSpeed;
    position.Setup(AsRect()->AnchoredPosition().x);
}

Task UiPlayingBehindDistance::Start()
{
    while (!RaceInfo::Stats::GameFinished()) {
        MeasureGaps();
        Refresh();
        co_await Seconds(0.1f);
    }
}

void UiPlayingBehindDistance::Refresh()
{
    constexpr float FurthestAside = 500;
    const PlayerPresenter* player = RaceInfo::Player->presenter;
    const PlayerPresenter* behind = Neighbour(1).presenter;
    const float gap = RaceInfo::Player->stats.playerBehindDistance;
    holder->SetActive(player && behind && gap > minDistance);
    if (!holder->IsActiveSelf())
        return;
    label->text = fmt::format("{:.1f}m", gap);
    // With a range of 450, half a metre to the side is 225 units; from about 1.1 metres on the
    // label stays at 500.
    position.destination = Clamp((behind->Line() - player->Line()) * positionRange, -FurthestAside, FurthestAside);
}

void UiPlayingBehindDistance::Update()
{
    if (position.Update(Time::Delta()))
        AsRect()->SetAnchoredPosition({position.current, AsRect()->AnchoredPosition().y});
}
