/*
 * Leads the player through the hints as one sequence of waits, with the hint for a full tank on a
 * task of its own beside it. HoldTime shows a hint, slows the game, and puts both back when its
 * condition holds or its time is up. The waits count real seconds because game time hardly moves
 * while a hint is shown.
 */
#include "race/playing/UiPlayingTutorial.h"

#include "app/Game.h"
#include "core/helpers/TransformEx.h"
#include "race/playing/UiPlayingGesture.h"
#include "race/playing/UiPlayingNitros.h"
#include "race/racers/PlayerPresenter.h"

HALVIK_REGISTER(UiPlayingTutorial)

namespace {

// Ten real seconds at this scale move the game on by 0.1 second.
constexpr float SlowMotion = 0.01f;
/// Real seconds for doing what a hint asks, and for reading one that asks nothing.
constexpr float ActingTime = 10;
constexpr float ReadingTime = 4;

bool Never()
{
    return false;
}

/// False once the racer has gone with its map.
bool PlayerIs(bool (PlayerPresenter::*state)() const)
{
    const PlayerPresenter* player = RaceInfo::Player->presenter;
    return player && (player->*state)();
}

} // namespace

Task UiPlayingTutorial::Start()
{
    TransformEx::SetChilderenActive(this, false);
    if (RaceInfo::IsTutorial()) {
        Halvik::Game::Events::OnRaceFinished.Add(*this, [this] { Destroy(Owner()); });
        co_await RealSeconds(5);
        co_await HoldTime(Hint::Steering, [] { return std::abs(UiPlayingGesture::Steering()) > 0.1f; }, ActingTime);
        StartTask(ParallelNitroIsFull());
        co_await RealSeconds(3);
        co_await TeachNearMisses();
        co_await RealSeconds(5);
        co_await Until(UiPlayingNitros::IsBoostInRange);
        // The hint goes when the tank has drained past the zone and also when a press clears the
        // zone, since IsBoostInRange is false in both cases.
        co_await HoldTime(Hint::Boost, std::not_fn(UiPlayingNitros::IsBoostInRange), ActingTime);
    }
    Destroy(Owner());
}

void UiPlayingTutorial::OnDisable()
{
    // The overlay can be removed at the finish with a hint still up, and the game must not stay
    // slow.
    if (TransformEx::GetActiveChild(this) >= 0 && RaceInfo::IsTutorial())
        Time::SetScale(1);
}

Task UiPlayingTutorial::TeachNearMisses()
{
    co_await Until([] { return RaceInfo::Player->nitrous < 0.01f; });
    co_await RealSeconds(1);
    co_await Until([] { return RaceInfo::Player->nitrousOfDodging > 0.01f; });
    // With Never as its condition, only the timeout ends this hint.
    co_await HoldTime(Hint::NearMiss, Never, ReadingTime);
    co_await Until([] { return RaceInfo::Player->nitrous > 0.5f; });
    co_await RealSeconds(1);
    co_await HoldTime(Hint::HalfFull, Never, ReadingTime);
}

Task UiPlayingTutorial::ParallelNitroIsFull()
{
    co_await RealSeconds(3);
    co_await Until([] { return PlayerIs(&PlayerPresenter::IsNitrosFull); });
    co_await HoldTime(Hint::NitroIsFull, [] { return PlayerIs(&PlayerPresenter::IsNitrosUsing); }, ActingTime);
}

Task UiPlayingTutorial::HoldTime(Hint hint, std::function<bool()> waitUntil, float timeout)
{
    const float start = Time::Unscaled();
    Show(hint);
    co_await Until([&] { return waitUntil() || Time::Unscaled() - start > timeout; });
    Show(Hint::None);
}

void UiPlayingTutorial::Show(Hint hint)
{
    // None is -1, an index that no child has.
    TransformEx::SetActiveChild(this, static_cast<int>(hint));
    Time::SetScale(hint == Hint::None ? 1 : SlowMotion);
}
