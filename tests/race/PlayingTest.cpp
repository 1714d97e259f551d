/*
 * Plays races through RaceDriver and checks steering, ranks, the HUD, nitro, bots, crashes and
 * timing. A test adjusts GlobalConfig, starts a race, puts cars in place with ReadyToRace or
 * PlaceTraffic, steps frames while keys or touches are held, and reads the outcome. The race lives
 * in shared state such as RaceInfo, so the free helpers need no driver, but a race must be running
 * when they are called. PlayingAtRate repeats its tests at several frame rates, and the last tests
 * build drivers of their own, one of them in a child process.
 */
#include "core/screens/GameManager.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "driver/ChildProcess.h"
#include "driver/RaceDriver.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "garage/missions/DailyMissionsLogic.h"
#include "race/PlayerData.h"
#include "race/camera/RacerCameraConfig.h"
#include "race/car/RacerPresenter.h"
#include "race/hud/PlayerHud.h"
#include "race/modes/RaceLogic_FreeDrive.h"
#include "race/playing/State_Playing.h"
#include "race/playing/UiPlayingNitros.h"
#include "race/racers/BotPresenter.h"
#include "race/start/State_GoToRace.h"
#include "race/traffic/TrafficCar.h"
#include "race/world/GameMap.h"
#include "race/world/road/RoadPresenter.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using Pilot = RaceDriver::Pilot;
using Steering = RaceInfo::SteeringMode;

PlayerPresenter& Car()
{
    return RaceDriver::Car();
}

RaceInfo::Stats& Stats()
{
    return RaceInfo::Player->stats;
}

/// That far ahead of the player.
Ref<TrafficCar> PlaceTraffic(float line, float ahead, int id = 1000)
{
    // The distance counts from the player's position at the moment of the call. The current map is
    // passed as the owner, so a map must be loaded.
    return GlobalFactory::TrafficCars::Create(id, 0, line, RaceInfo::Player->position + ahead,
                                              &GameMap::Current()->Owner(), false);
}

class Playing : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.TakeErrors(), IsEmpty()); }

    /// The player has the wheel, on a road with no traffic but what the test puts there.
    void StartOnEmptyRoad(Steering steering = Steering::Normal, std::uint8_t racers = 1)
    {
        // Further than the 120 second race can reach. It is set before StartRace so that the race
        // begins with it.
        GlobalConfig::Instance().race.traffics.startDistance = 100'000;
        game.StartRace({.seconds = 120, .racers = racers, .steering = steering});
        game.WaitForGreenLight();
        Car().ReadyToRace(0, 0);
    }

    // Keys stay held from one call to the next, so a series of calls builds up a set of held keys.
    // The result is read two frames after the change.
    float SteeringAfter(Key key, bool isDown)
    {
        game.Hold(key, isDown);
        game.Step(2);
        return Car().SteeringValue();
    }

    // Takes fractions of the screen: At(0.3f, 0.5f) on 320 by 180 is the point (96, 90).
    static Vec2 At(float x, float y) { return Vec2{Screen::Size()} * Vec2{x, y}; }

    void Touch(TouchEvent::Phase phase, Vec2 position)
    {
        // The same touch id each time, so an Ended belongs to the Began before it, even when it is
        // posted at another place.
        Input::Post(TouchEvent{Input::MouseTouchId, phase, position});
        game.Step(2);
    }

    RaceDriver game;
};

TEST_F(Playing, AWholeRaceEndsOnTheClockWithFreshRanks)
{
    game.pilot = Pilot::Racer;
    game.StartRace({});
    game.Press(Key::Escape);
    game.WaitForGreenLight();
    // The countdown counts as play time: the clock shows about 4.5 at the green light and 55 at
    // the finish, which makes 27.5 half time.
    EXPECT_NEAR(RaceInfo::Stats::globalPlayTime, 4.5f, 0.2f);
    game.Press(Key::Escape);

    game.WaitUntil([] { return RaceInfo::Stats::globalPlayTime >= 27.5f; }, "half time");
    // Speed does not grow evenly. At half time it has covered 0.646 of the way from the lowest to
    // the highest, not 0.5.
    EXPECT_NEAR(
        InverseLerp(RaceInfo::specs.minForwardSpeed, RaceInfo::specs.maxForwardSpeed, RaceInfo::Stats::globalSpeed),
        0.646f, 0.002f);
    game.WaitForFinish();

    EXPECT_NEAR(RaceInfo::Stats::globalPlayTime, 55, 0.02f);
    const auto isAhead = [](const auto& racer) { return racer->position > RaceInfo::Player->position; };
    // The rank is the number of racers ahead, starting at 0, so rank 0 reads "1/4" on the board.
    // Counting again from the final positions shows that the rank is not left over from an earlier
    // frame.
    EXPECT_EQ(Stats().playerRank, std::ranges::count_if(RaceInfo::players, isAhead));
    EXPECT_EQ(game.TextOf("Board/Place"), fmt::format("{}/4", Stats().playerRank + 1));
    EXPECT_EQ(game.TryFind("Marker/Winner") != nullptr, Stats().IsWinner());
    EXPECT_TRUE(Car().GetComponent<BotPresenter>());
    EXPECT_EQ(RacerCameraConfig::Instance().currentMode, RacerCameraConfig::Mode::Cinematic);
    EXPECT_GT(Stats().totalOutpaces, 15);
    EXPECT_GT(Stats().totalNitroBoosts, 1);
    for (const auto& racer : RaceInfo::players)
        EXPECT_LT(racer->stats.totalCrashes, 8) << racer->data->Name << " hardly avoids the traffic";
}

TEST_F(Playing, AnOvertakeInTheLastFrameCountsForTheResult)
{
    // The last place has no height of its own.
    GlobalConfig::Instance().race.cameraOffsets = {0};
    StartOnEmptyRoad(Steering::Normal, 2);
    // Falls far behind the rival so that the rank is known to be 1 before the jump.
    Car().ReadyToRace(-100, -6);
    game.Wait(0.5f);
    ASSERT_EQ(Stats().playerRank, 1);

    Car().ReadyToRace(100, -6);
    // The clock is already past 1, so the race ends right after the jump. A rank worked out before
    // it would still say 1.
    RaceInfo::specs.playDuration = 1;
    game.WaitForFinish();
    EXPECT_EQ(Stats().playerRank, 0);
    // Nobody is ahead, so there is no distance to report in front.
    EXPECT_EQ(Stats().playerForwardDistance, 0);
    EXPECT_GT(Stats().playerBehindDistance, 50);
}

TEST_F(Playing, TheFinishClearsThePraisesAndStartsNoMore)
{
    const auto praisesInFlight = [&] {
        return std::ranges::count_if(std::array{"Praise1", "Praise2", "Praise3"},
                                     [&](const char* name) { return game.TryFind(name) != nullptr; });
    };
    StartOnEmptyRoad();
    PlayerHud::DisplaySideNitros(PlayerHud::Praise::Perfect, true);
    game.Step();
    // Makes sure that there is a praise for the finish to clear.
    ASSERT_EQ(praisesInFlight(), 1);

    RaceInfo::specs.playDuration = 1;
    game.WaitForFinish();
    EXPECT_EQ(praisesInFlight(), 0);
    // Asked for after the finish, so it must not appear.
    PlayerHud::DisplaySideNitros(PlayerHud::Praise::Good, false);
    game.Step();
    EXPECT_EQ(praisesInFlight(), 0);
}

TEST_F(Playing, TheHudListsOnlyTheGoalsThatAreSet)
{
    RaceInfo::Reset(RaceInfo::Mode::FreeDrive, std::make_shared<RaceLogic_FreeDrive>());
    // Set after Reset and before the start screen opens. The goals left out here must get no entry
    // in the list.
    RaceInfo::mission = {.maxCrashs = 3, .maxOutpace = 12};
    State_GoToRace::Show();
    game.WaitForGreenLight();
    EXPECT_EQ(game.TextOf("MaxCrashes/Label"), "At most 3 crashes");
    EXPECT_EQ(game.TextOf("MaxOutpace/Label"), "12 near misses");
    for (const char* goal : {"Goals/BeFirst", "Goals/MaxViraj", "Goals/MaxOutpacePerfect"})
        EXPECT_FALSE(game.TryFind(goal)) << goal;
}

TEST_F(Playing, LeavingTheApplicationGivesTheRaceUp)
{
    game.StartRace({});
    // Paused and resumed at once, while the countdown still runs.
    game.SetPaused(true);
    game.SetPaused(false);
    // At 4 seconds the countdown is not over, so the race must still be there. It may end within
    // the 3 seconds after that.
    game.Wait(4);
    EXPECT_TRUE(RaceInfo::Player->presenter) << "a pause waits for the end of the countdown";
    game.WaitUntil([] { return !RaceInfo::Player->presenter; }, "the home map", 3);
    game.Settle();
    EXPECT_FALSE(RaceInfo::result.rewards.Exist());
    EXPECT_FALSE(game.TryFind("State_Playing"));
    // Without missions the loop below would check nothing.
    ASSERT_FALSE(DailyMissionsLogic::Missions().empty());
    for (const Shared<DailyMission>& mission : DailyMissionsLogic::Missions())
        EXPECT_EQ(mission->total.races.x, 0) << "a race given up counts for no mission";
}

TEST_F(Playing, ANameBoxBesideTheEdgeStaysClearOfTheSteeringControls)
{
    StartOnEmptyRoad(Steering::Normal, 2);
    // The player may come first or second in the list; this picks the other one.
    PlayerPresenter& rival = *RaceInfo::players.at(RaceInfo::players.at(0)->isPlayer ? 1 : 0)->presenter;
    for (const float side : {-1.0f, 1.0f}) {
        Car().ReadyToRace(0, -side * 6);
        rival.ReadyToRace(10, side * 7);
        game.Wait(0.5f);
        const SceneObject& box = game.Find("Marker/Box");
        // A hidden box could lie anywhere without harm, so the check counts only while the box can
        // be seen.
        ASSERT_GT(box.GetComponent<PanelGroup>()->alpha, 0.5f);
        const Rect boxRect = box.AsRect()->ScreenRect();
        const Rect control = game.Find(side < 0 ? "Normal/Left" : "Normal/Right").AsRect()->ScreenRect();
        // On the left the box must begin beyond the control's right edge; on the right it must end
        // before the control's left edge.
        EXPECT_TRUE(side < 0 ? boxRect.min.x > control.max.x : boxRect.max.x < control.min.x) << side;
    }
}

TEST_F(Playing, ANameBoxLowOnTheScreenStaysClearOfTheSpeedDialAndTheNitroButton)
{
    StartOnEmptyRoad(Steering::Normal, 2);
    PlayerPresenter& rival = *RaceInfo::players.at(RaceInfo::players.at(0)->isPlayer ? 1 : 0)->presenter;
    const SceneObject& box = game.Find("Marker/Box");
    const Rect dial = game.Find("Speedometer").AsRect()->ScreenRect();
    const Rect nitro = game.Find("Nitro/Trigger").AsRect()->ScreenRect();
    int seen = 0;
    for (const float side : {-1.0f, 1.0f})
        for (const float ahead : {-8.0f, -6.0f, -4.0f, -2.0f, 1.0f, 3.0f}) {
            Car().ReadyToRace(0, -side * 2);
            rival.ReadyToRace(ahead, side * 5);
            game.Wait(0.3f);
            // Most of the way faded out, so where it lies does not matter.
            if (box.GetComponent<PanelGroup>()->alpha < 0.2f)
                continue;
            ++seen;
            const Rect boxRect = box.AsRect()->ScreenRect();
            EXPECT_FALSE(boxRect.Overlaps(dial)) << side << " " << ahead;
            EXPECT_FALSE(boxRect.Overlaps(nitro)) << side << " " << ahead;
        }
    // Guards against a pass in which nearly all 12 positions were skipped.
    EXPECT_GT(seen, 2);
}

TEST_F(Playing, NameBoxesThatWouldLieOverOneAnotherAreStacked)
{
    StartOnEmptyRoad(Steering::Normal, 4);
    float ahead = 6;
    for (const auto& racer : RaceInfo::players)
        if (!racer->isPlayer)
            racer->presenter->ReadyToRace(ahead += 1.5f, -7);
    Car().ReadyToRace(0, 5);
    game.Wait(0.5f);
    std::vector<Rect> boxes;
    for (PanelGroup* box : Scene::FindAll<PanelGroup>())
        if (box->Owner().Name() == "Box" && box->alpha > 0.05f)
            boxes.push_back(box->Owner().AsRect()->ScreenRect());
    // With one box missing there would be fewer than three pairs to compare.
    ASSERT_EQ(boxes.size(), 3);
    for (std::size_t one = 0; one < boxes.size(); ++one)
        for (std::size_t other = one + 1; other < boxes.size(); ++other)
            EXPECT_FALSE(boxes[one].Overlaps(boxes[other])) << one << " " << other;
}

TEST_F(Playing, TheNewestHeldSideSteers)
{
    StartOnEmptyRoad();
    EXPECT_EQ(SteeringAfter(Key::Left, true), -1);
    EXPECT_EQ(SteeringAfter(Key::Right, true), 1);
    // Left has been held all along, so letting go of Right goes back to it instead of to straight
    // ahead.
    EXPECT_EQ(SteeringAfter(Key::Right, false), -1);
    EXPECT_EQ(SteeringAfter(Key::D, true), 1);
    // Letting go of the older key changes nothing while the newer one is held.
    EXPECT_EQ(SteeringAfter(Key::Left, false), 1);
    EXPECT_EQ(SteeringAfter(Key::D, false), 0);

    // So near the middle that the touch belongs to neither side.
    Touch(TouchEvent::Phase::Began, At(0.52f, 0.5f));
    EXPECT_EQ(Car().SteeringValue(), 0);
    Touch(TouchEvent::Phase::Ended, At(0.52f, 0.5f));
    Touch(TouchEvent::Phase::Began, At(0.3f, 0.5f));
    game.Wait(2);
    // The line is the middle of the car, so it stops half a car's width before the edge: a car 2
    // wide rests at -6.5.
    EXPECT_FLOAT_EQ(Car().Line(), Car().Racer()->Size().x / 2 - 7.5f);
    // Lifted on the other side of the screen. The touch must end the steering, not turn it round.
    Touch(TouchEvent::Phase::Ended, At(0.7f, 0.5f));
    EXPECT_EQ(Car().SteeringValue(), 0);
}

TEST_F(Playing, EasySteeringCountsLanesFromTheCarAndSettlesWithoutOvershooting)
{
    StartOnEmptyRoad(Steering::Easy);
    const float lane = RoadPresenter::Width() / 2;
    // Off the lanes of a grid that starts at the centre.
    const float start = lane * 0.4f;
    Car().ReadyToRace(0, start);
    game.Press(Key::Right);
    // The target is one lane from where the car is, not the next lane of a fixed grid. With a road
    // Width() of 7.5, a lane is 3.75, the start 1.5 and the target 5.25; the car may pass it by at
    // most 0.4.
    for (int frame = 0; frame < 50; ++frame, game.Step())
        ASSERT_LT(Car().Line(), start + lane + 0.4f);
    EXPECT_NEAR(Car().Line(), start + lane, 0.15f);

    // Two lanes either side of the centre, and the car stays on the road.
    for (int tap = 0; tap < 5; ++tap)
        game.TapAt(At(0.2f, 0.6f));
    game.Wait(2);
    // Two lanes equal Width(), so the term with half the car is the greater one and decides. On
    // that same road a car 2 wide stops at -6.5, not at -7.5.
    EXPECT_NEAR(Car().Line(), std::max(-2 * lane, Car().Racer()->Size().x / 2 - RoadPresenter::Width()), 0.15f);
}

TEST_F(Playing, TiltFollowsTheKeysAndTheMouse)
{
    StartOnEmptyRoad(Steering::Tilt);
    // A key tilts gradually: after two frames the steering has left 0 but has not yet reached -1.
    EXPECT_THAT(SteeringAfter(Key::Left, true), testing::AllOf(testing::Lt(0), testing::Gt(-1)));
    game.Wait(0.5f);
    EXPECT_LT(Car().SteeringValue(), -0.95f);
    game.Hold(Key::Left, false);
    // Lets the tilt from the key die away, so that it does not mix with the mouse below.
    game.Wait(1);

    Touch(TouchEvent::Phase::Began, At(0.6f, 0.5f));
    EXPECT_NEAR(Car().SteeringValue(), 0.43f, 0.01f);
    Touch(TouchEvent::Phase::Moved, At(0.1f, 0.5f));
    // So far to the left that the value is held at its limit of -1.
    EXPECT_EQ(Car().SteeringValue(), -1);
}

TEST_F(Playing, HornAndCameraKeys)
{
    StartOnEmptyRoad();
    game.Hold(Key::H);
    game.Step(2);
    EXPECT_TRUE(Car().PlayingHorn());
    game.Hold(Key::H, false);

    std::vector<float> distances;
    // Each press moves on by one mode, and after 2 comes 0.
    for (const int mode : {2, 0, 1}) {
        game.Press(Key::C);
        // The camera needs time to reach its new place before the distance is measured.
        game.Wait(2);
        EXPECT_EQ(State_Playing::SavedCameraMode(), mode);
        distances.push_back(distance(Camera::Main()->Owner().Position(), Car().Owner().Position()));
    }
    // In the order of the presses, index 0 is mode 2, index 1 is mode 0 and index 2 is mode 1. So
    // mode 2 is the furthest from the car and mode 0 the nearest.
    EXPECT_GT(distances[0], distances[2]);
    EXPECT_GT(distances[2], distances[1]);
    EXPECT_FALSE(Car().PlayingHorn());
}

TEST_F(Playing, NitroWaitsForTheCountdownAndBoostsOnceInsideTheZone)
{
    GlobalConfig::Instance().race.traffics.startDistance = 100'000;
    game.StartRace({.racers = 1});
    RaceInfo::Player->nitrous = 1;
    // Still within the countdown, so a full tank must not light.
    game.Wait(2);
    game.Press(Key::Space);
    EXPECT_FALSE(Car().IsNitrosUsing());

    game.WaitForGreenLight();
    const float start = Time::Now();
    game.Press(Key::Space);
    game.WaitUntil(UiPlayingNitros::IsBoostInRange, "the zone");
    // Read before the tap, which changes the tank. The boost adds at most 0.5 and never fills
    // beyond 1: with 0.3 left it adds 0.5, with 0.8 left only 0.2.
    const float gain = std::min(0.5f, 1 - RaceInfo::Player->nitrous);
    game.Tap("NitroButton");
    EXPECT_TRUE(Car().IsNitrosBoost());
    game.WaitUntil([] { return !Car().IsNitrosUsing(); }, "the end of the burn");
    const float stat = Car().Info().data->RacerNitrous;
    // For a stat of 3 and a gain of 0.5, the burn lasts (3 + 2) * 0.7 * 1.5 = 5.25 seconds.
    EXPECT_NEAR(Time::Now() - start, (stat + 2) * 0.7f * (1 + gain), 0.1f);
    // The burn carries the car forward by the stat for each second: 3 for 5.25 seconds gives
    // 15.75.
    EXPECT_NEAR(Car().NitrousPosition(), stat * (Time::Now() - start), 0.1f);

    RaceInfo::Player->nitrous = 0.1f;
    game.Press(Key::Space);
    EXPECT_FALSE(Car().IsNitrosUsing());

    // A swipe lights it too, and a press too early spends the try.
    RaceInfo::Player->nitrous = 1;
    game.Drag(At(0.5f, 0.4f), At(0.5f, 0.5f));
    EXPECT_TRUE(Car().IsNitrosUsing());
    // Comes straight after lighting, before the zone. The presses that follow pass through the
    // zone too, yet must not boost.
    game.Press(Key::Space);
    while (Car().IsNitrosUsing())
        game.Press(Key::Space);
    // Counts the two burns; the presses that were refused add nothing.
    EXPECT_EQ(Stats().totalNitro, 2);
    EXPECT_EQ(Stats().totalNitroBoosts, 1);
    EXPECT_FALSE(Stats().WasLastNitroBoosts);
}

TEST_F(Playing, BotsSteerForTheFreeSide)
{
    StartOnEmptyRoad(Steering::Normal, 2);
    game.Wait(1);
    // Moves the player back and aside, so that the bot has just the placed cars to react to.
    Car().ReadyToRace(-60, -6);
    PlayerPresenter& bot = **std::ranges::find_if(PlayerPresenter::All(), [](auto* it) { return it->Info().isBot; });
    // The bot's line, the lines of the cars ahead and the steering expected. With {0.5f} the car
    // ahead is slightly to the right, so the bot goes left. With {6} seen from 6.4 it is slightly
    // to the left, but the edge of the road leaves no room on the right, so the bot goes left as
    // well.
    const struct {
        float line;
        std::vector<float> traffic;
        float steering;
    } cases[] = {
        {0, {}, 0},      {0, {0, 3}, -1}, {0, {0, -3}, 1},  {0, {0.5f}, -1},
        {0, {-0.5f}, 1}, {6.4f, {6}, -1}, {-6.4f, {-6}, 1},
    };
    for (const auto& [line, traffic, steering] : cases) {
        bot.ReadyToRace(0, line);
        std::vector<Ref<TrafficCar>> cars;
        for (const float trafficLine : traffic)
            cars.push_back(PlaceTraffic(trafficLine, bot.Info().position - RaceInfo::Player->position + 22,
                                        1000 + static_cast<int>(cars.size())));
        game.Step(2);
        EXPECT_EQ(bot.SteeringValue(), steering) << line << " with " << testing::PrintToString(traffic);
        for (const TrafficCar* car : cars)
            DestroyImmediately(car->Owner());
    }
}

TEST_F(Playing, ACrashWithoutAPointOfContactPushesWithoutSpin)
{
    StartOnEmptyRoad();
    const Ref<TrafficCar> traffic = PlaceTraffic(3, 40);
    // Reports the crash directly, without a point of contact, instead of driving into the car.
    traffic->OnCrashed({}, std::nullopt);
    const RigidBody& body = *traffic->Body()->GetComponent<RigidBody>();
    EXPECT_GT(body.Velocity().z, 0);
    EXPECT_LT(body.Velocity().x, 0);
    // Taken before any step, so that a turn within the next five frames would show.
    const Vec3 heading = body.Owner().Forward();
    game.Step(5);
    EXPECT_LT(distance(body.Owner().Forward(), heading), 0.01f);
}

TEST_F(Playing, TheTutorialTeachesInSlowMotion)
{
    game.StartRace({.mode = RaceInfo::Mode::Tutorial, .mapId = 2, .seconds = 75, .racers = 2});
    game.Wait(7);
    EXPECT_TRUE(game.TryFind("Tutorial/Steering"));
    EXPECT_EQ(Time::Scale(), 0.01f);
    // The hint slows time to a hundredth until the player steers; the key brings back full speed.
    game.Press(Key::Left);
    EXPECT_EQ(Time::Scale(), 1);

    game.pilot = Pilot::Racer;
    // Waits for each hint in turn, so they must appear in this order.
    for (const char* hint : {"Tutorial/NitroIsFull", "Tutorial/NearMiss", "Tutorial/HalfFull", "Tutorial/Boost"})
        game.WaitUntil([&] { return game.TryFind(hint) != nullptr; }, hint);
    game.Wait(0.2f);
    EXPECT_FALSE(game.TryFind("State_Playing/Tutorial"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Car().IsNitrosBoost());
}

TEST_F(Playing, SlowMotionEndsWithTheRace)
{
    game.StartRace({.mode = RaceInfo::Mode::Tutorial, .seconds = 8, .racers = 2});
    game.Wait(7.5f);
    // Half a second before the end, time is still slowed, so the finish itself has to restore it.
    EXPECT_LT(Time::Scale(), 1);
    game.WaitForFinish();
    game.Step();
    EXPECT_EQ(Time::Scale(), 1);
}

class PlayingAtRate : public Playing, public testing::WithParamInterface<float> {
protected:
    /// At the top class's final speed.
    void SetUp() override
    {
        // The speeds must be set before the race starts.
        GlobalConfig::Instance().race.startSpeed = 115;
        GlobalConfig::Instance().race.groupMaxSpeed = {116};
        StartOnEmptyRoad();
        // Set last, so that the start and the countdown run at the driver's own frame length. At
        // 12 frames a second and a speed of 115, the car moves about 9.6 each frame and could jump
        // over an obstacle.
        game.frameSeconds = 1 / GetParam();
    }
};

TEST_P(PlayingAtRate, EveryCarInTheWayIsHitOnceAndThrown)
{
    for (int count = 1; count <= 8; ++count) {
        const float owed = Car().NitrousPosition();
        // Each round puts the car 0.9 further away, from 40.9 to 47.2, so that the hits fall at
        // different moments within a frame. The sides alternate.
        const Ref<TrafficCar> traffic = PlaceTraffic(count % 2 ? 1 : -1.5f, 40 + 0.9f * static_cast<float>(count));
        game.WaitUntil([&] { return !traffic->CanMove(); }, "the crash", 1);
        EXPECT_LT(Car().NitrousPosition(), owed);
        // The wreck must fly off faster than the player drives, or the player would run into it
        // again.
        EXPECT_GT(traffic->Body()->GetComponent<RigidBody>()->Velocity().z, RaceInfo::Player->speed.z);
        game.WaitUntil([&] { return !traffic; }, "the wreck to be left behind", 10);
        // One crash for each car: a miss or a double hit shows in the round where it happens.
        ASSERT_EQ(Stats().totalCrashes, count);
    }
}

TEST_P(PlayingAtRate, EveryNearMissIsScoredByItsGap)
{
    const Config::Models::Race& race = GlobalConfig::Race();
    const auto pass = [&](float side, float gap, float ahead) {
        // Placed far away, measured and removed, merely to learn its width.
        const Ref<TrafficCar> probe = PlaceTraffic(0, 1000);
        const float reach = probe->HalfSize().x + Car().Racer()->Size().x / 2;
        DestroyImmediately(probe->Owner());
        PlaceTraffic(side * (reach + gap), ahead);
        // Emptied first, so that the value returned is what this one pass earned.
        RaceInfo::Player->nitrous = 0;
        // At a speed of 115, this covers about 92, well past a car that stands at most 35.5 ahead.
        game.Wait(0.8f);
        return RaceInfo::Player->nitrous;
    };
    for (int round = 0; round < 6; ++round) {
        const float ahead = 30 + 1.1f * static_cast<float>(round);
        // One gap just inside the closest limit, one a little beyond it, and one just outside the
        // range that scores.
        const float close = pass(1, race.nosTrafficMinDistance - 0.05f, ahead);
        const float fair = pass(-1, race.nosTrafficMinDistance + 0.3f, ahead);
        const float wide = pass(1, race.nosTrafficMaxDistance + 0.05f, ahead);
        EXPECT_GT(close, fair);
        EXPECT_GT(fair, wide);
    }
    // Six rounds with two scoring passes each make 12. The close ones are the 6 perfect ones, and
    // the wide ones add nothing.
    EXPECT_EQ(Stats().totalOutpaces, 12);
    EXPECT_EQ(Stats().totalOutpacesPerfect, 6);
    EXPECT_EQ(Stats().totalCrashes, 0);
}

TEST_P(PlayingAtRate, UnevenFramesDoNotShakeThePicture)
{
    const auto carInView = [] { return Camera::Main()->WorldToScreen(Car().Racer()->bodyTransform->Position()); };
    game.Wait(4);
    // A fixed seed, so that the uneven frames are the same in each run.
    Random unevenness{7};
    for (int frame = 0; frame < 200; ++frame) {
        const Vec3 seen = carInView();
        const float position = RaceInfo::Player->position;
        // Frames last from 0.6 to 1.4 times the nominal length: at 60 a second, from 10 to about
        // 23 milliseconds.
        game.frameSeconds = unevenness.Float(0.6f, 1.4f) / GetParam();
        game.Step();
        // The distance covered must match the length of this frame, not that of the one before.
        ASSERT_NEAR((RaceInfo::Player->position - position) / game.frameSeconds, RaceInfo::Player->speed.z, 1);
        // Longer frames may move the picture more: about 1.5 pixels at 60 a second and 5.5 at 12.
        ASSERT_LT(distance(Vec2{carInView()}, Vec2{seen}), 0.5f + 60 * game.frameSeconds);
        ASSERT_NEAR(Car().Racer()->rearWheels[0]->rotationSpeed, RaceInfo::Player->speed.z, 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, PlayingAtRate, testing::Values(12.0f, 30.0f, 60.0f, 240.0f));

/// Every racer's course, sampled once a second, in a process of its own.
std::string RecordRace(std::int64_t utcSeconds)
{
    const TemporaryFolder folder;
    // The child shares no variables with this process, so the course comes back through a file.
    // The folder must live until that file has been read.
    const std::string file = folder.Path() + "/course.txt";
    const ChildProcess race{[&] {
        RaceDriver game{{.driver = {.utcSeconds = utcSeconds}}};
        game.pilot = Pilot::Racer;
        game.StartRace({});
        std::string course;
        // Takes 54 samples, at seconds 0 to 53, so that the sampling ends before a race of 55
        // seconds does.
        for (int second = 0; second < 54; ++second, game.Wait(1))
            for (const PlayerPresenter* racer : PlayerPresenter::All())
                course += fmt::format("{} {} {}\n", racer->Info().position, racer->Line(), racer->Info().nitrous);
        return Files::Write(file, course);
    }};
    EXPECT_TRUE(race.Succeeded());
    // A file that cannot be read gives an empty course; a failed child is reported by the check
    // above.
    return Files::Read(file).value_or("");
}

TEST(PlayingTwice, TheSameSeedAndInputsGiveTheSameRace)
{
    constexpr std::int64_t Noon = 1'799'150'400;
    const std::string course = RecordRace(Noon);
    EXPECT_EQ(course, RecordRace(Noon));
    // A start one minute later must give another course, or the equality above would prove little.
    EXPECT_NE(course, RecordRace(Noon + 60));
}

TEST(PlayingDrawn, NoFrameOfARaceReadsAFileOrCompilesAShader)
{
    RaceDriver game{{.driver = {.hasGraphics = true, .size = {320, 180}}}};
    game.frameSeconds = 1.0f / 10;
    game.drawsEveryFrame = true;
    game.StartRace({.mapId = 2, .skyId = RaceInfo::Specifications::NightRain, .seconds = 20});
    // Counted after the race has been loaded, since reading and compiling are allowed until then.
    const int files = Resources::FilesRead();
    const int shaders = Shader::VariantsCompiled();

    game.pilot = Pilot::Racer;
    game.WaitForGreenLight();
    RaceInfo::Player->nitrous = 1;
    game.WaitUntil([] { return Stats().totalNitroBoosts > 0; }, "a boost");
    // First a boost, then crashes, so that what both of them draw is part of the frames that are
    // checked.
    game.pilot = Pilot::Wrecker;
    // Stops just before the 20 seconds are over, so that nothing loaded after the finish is
    // counted.
    game.WaitUntil([] { return RaceInfo::Stats::globalPlayTime > 19.7f; }, "the last moment");
    EXPECT_GT(Stats().totalCrashes, 0);
    EXPECT_EQ(Resources::FilesRead(), files);
    EXPECT_EQ(Shader::VariantsCompiled(), shaders);
    // This test has no fixture, so it checks for errors itself.
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

} // namespace
