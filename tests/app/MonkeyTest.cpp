/*
 * Plays the game at random until a wanted number of deeds is done, and fails on a logged error, a
 * negative balance or an overlay that stays open. Each launch runs in a child process on one
 * shared folder, so a later launch goes on from what the earlier one saved. The child sends its
 * tally back through a pipe, and the parent starts another launch while deeds are left. The seeds
 * all derive from the soak seed.
 */
#include "data/profile/Profile.h"
#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "engine/base/Random.h"
#include "engine/canvas/Control.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "support/Soak.h"
#include "ui/popups/Popup_Loading.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <set>

namespace {

/// A player without a plan.
class Monkey {
public:
    Monkey(GameDriver& game, int seed) : game{game}, dice{seed} {}

    /// Says what it did.
    std::string Act()
    {
        // The upper bound is exclusive, so the rolls are 0 to 99 and each band's width is its
        // percentage: 66 for taps, 8 for drags, 10 for Escape, 9 for other keys, 3 for typing, 2
        // for resizing and 2 for leaving.
        const int roll = dice.Int(0, 100);
        std::string deed = roll < 66   ? TapControl()
                           : roll < 74 ? TouchAnywhere()
                           : roll < 84 ? PressKey(Key::Escape)
                           : roll < 93 ? PressKey(Pick(std::array{Key::Left, Key::Right, Key::Space, Key::C, Key::H}))
                           : roll < 96 ? Type()
                           : roll < 98 ? Resize()
                                       : Leave();
        game.Wait(Pick(std::array{0.0f, 0.05f, 0.3f, 0.7f, 1.5f}));
        return deed;
    }

private:
    template <class List>
    List::value_type Pick(const List& list)
    {
        // An empty list has no valid index, so callers must pass at least one item.
        return list[dice.Int(0, std::ssize(list))];
    }

    /// Prefers what it has tapped least, which takes it into every corner of the game.
    std::string TapControl()
    {
        std::vector<Control*> controls = Scene::FindAll<Control>();
        std::erase_if(controls, [](const Control* control) { return !Driver::IsTappable(*control); });
        if (controls.empty())
            return TouchAnywhere();
        SceneObject* choice = &Pick(controls)->Owner();
        // Of two random controls the less tapped wins, and a tie keeps the first. Counts go by
        // path, so a control that is closed and built again keeps its count.
        if (SceneObject* other = &Pick(controls)->Owner(); taps[other->Path()] < taps[choice->Path()])
            choice = other;

        // Path and point are copied before tapping, since a tap may destroy the control. One time
        // in eight the same point is tapped twice, whatever the first tap opened there.
        std::string path = choice->Path();
        const Vec2 point = choice->AsRect()->ScreenRect().Center();
        ++taps[path];
        for (int count = dice.Int(0, 8) == 0 ? 2 : 1; count > 0; --count)
            game.TapAt(point);
        return path;
    }

    std::string TouchAnywhere()
    {
        const auto point = [&] { return Vec2{dice.Float(), dice.Float()} * Vec2{Screen::Size()}; };
        const Vec2 from = point();
        game.Drag(from, point(), dice.Int(0, 6));
        return "drag";
    }

    std::string PressKey(Key key)
    {
        game.Press(key);
        return std::string{EnumName(key)};
    }

    std::string Type()
    {
        game.Type(Pick(std::array{"Roya", "{0}<b>", "رویا ۱۲", "123456", "😀 "}));
        return "type";
    }

    std::string Resize()
    {
        Screen::SetSize({dice.Int(320, 2600), dice.Int(240, 1500)});
        return "resize";
    }

    std::string Leave()
    {
        game.SetPaused(true);
        // The longest absence, 90,000 seconds, is 25 hours, so it always crosses into another day.
        Time::Advance(Pick(std::array{1.0, 400.0, 90'000.0}));
        game.SetPaused(false);
        return "pause";
    }

    GameDriver& game;
    Random dice;
    std::map<std::string, int> taps;
};

/// What one launch of the game did, as its process reports it.
struct Tally {
    // Runs on across launches, while screens counts the distinct names of one launch. The struct
    // crosses the pipe as raw bytes, so it must hold plain values only.
    int deeds = 0;
    int screens = 0;
    int races = 0;
};

/// Plays until the monkey has done its share or has quit the game.
void PlayOneLaunch(const GameDriver::Options& options, int seed, int deedsWanted, Tally& tally)
{
    GameDriver game{options};
    game.frameSeconds = 1.0f / 20;
    Monkey monkey{game, seed};
    std::set<std::string> screens;
    Halvik::GameManager::OnOpenState.Add([&](Halvik::GameState* screen) { screens.insert(screen->Name()); });

    for (; tally.deeds < deedsWanted && !Application::IsQuitRequested(); ++tally.deeds) {
        const std::string deed = monkey.Act();
        SCOPED_TRACE(fmt::format("deed {}: {}", tally.deeds, deed));
        Log::Info("[Monkey] {}", deed);
        if (Popup_Loading::IsOpen())
            game.WaitUntil([] { return !Popup_Loading::IsOpen(); }, "the overlay to close after " + deed, 60);
        ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
        ASSERT_GE(std::min({Profile::Gems(), Profile::Coins(), Profile::Fuel()}), 0);
    }
    // The handler refers to the local set, which is destroyed before the game is.
    Halvik::GameManager::OnOpenState.Clear();
    tally.screens = static_cast<int>(screens.size());
    tally.races = Profile::TotalRaces();
}

class RandomPlay : public testing::TestWithParam<GameDriver::Player> {};

/// The monkey may find its way out of the game; then it starts the game again, as a player would, on what was saved.
TEST_P(RandomPlay, BreaksNothing)
{
    const TemporaryFolder folder;
    const int deedsWanted = Soak::Rounds(1000);
    Random launchDice{Soak::Seed()};
    Tally done;
    for (int launch = 0; done.deeds < deedsWanted; ++launch) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const int seed = launch == 0 ? Soak::Seed() : launchDice.Int(0, 1 << 30);
        const ChildProcess play{[&] {
            close(channel[0]);
            // Only the first launch sets up the player under test; later ones must take the save
            // as it is.
            const GameDriver::Options options{.player = launch == 0 ? GetParam() : GameDriver::Player::AsSaved,
                                              .driver = {.folder = folder.Path(), .seed = seed}};
            // Starts from the deeds already done: if the first launch quits after 300 of 1000, the
            // next counts from 300 to 1000.
            Tally tally{.deeds = done.deeds};
            PlayOneLaunch(options, seed, deedsWanted, tally);
            // A failed ASSERT only returns from PlayOneLaunch, so the failure has to be asked for
            // here.
            return write(channel[1], &tally, sizeof tally) == sizeof tally && !testing::Test::HasFailure();
        }};
        // With the parent's write end closed, the read below ends when the child dies without
        // reporting, instead of blocking forever.
        close(channel[1]);
        const int before = done.deeds;
        const bool reported = read(channel[0], &done, sizeof done) == sizeof done;
        close(channel[0]);
        ASSERT_TRUE(play.Succeeded() && reported) << "launch " << launch << " failed after deed " << before;
        // Without progress in each launch this loop would never end.
        ASSERT_GT(done.deeds, before) << "launch " << launch << " quit before the first deed";
        fmt::print("launch {}: {} deeds, {} screens, {} races\n", launch, done.deeds - before, done.screens,
                   done.races);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, RandomPlay, testing::Values(GameDriver::Player::AsSaved, GameDriver::Player::Veteran),
                         [](const auto& player) { return std::string{EnumName(player.param)}; });

} // namespace
