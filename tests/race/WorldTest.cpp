/*
 * Runs the race world in a simulated game and compares what it leaves behind: scene objects,
 * shader globals, road layout and rendered pixels. The tests load a map, step or wait on the
 * driver, and then look. Race specs, the player, shader globals and several switches are static,
 * so a test sets them in the order the game would and some deliberately leave them dirty for the
 * next load. Tests that need pixels or compiled shader variants use a second fixture whose driver
 * has graphics.
 */
#include "driver/RaceDriver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "race/RaceInfo.h"
#include "race/StableRandom.h"
#include "race/camera/RacerCamera.h"
#include "race/world/GameMap.h"
#include "race/world/post/MobilePostProcessing.h"
#include "race/world/props/ReflectionProbUpdater.h"
#include "race/world/props/WeatherDrop.h"
#include "race/world/road/RoadDecal.h"
#include "race/world/road/RoadPresenter.h"
#include "race/world/road/RoadSegment.h"
#include "race/world/road/TunnelTriggers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Sky = RaceInfo::Specifications::Sky;
constexpr int Mountains = 4;

class WorldTest : public testing::Test {
protected:
    // The check straight after the call demands that no map is current yet, even when an earlier
    // one was loaded, as in the loops below. Waiting inside this method also keeps `isLoaded`
    // alive until the callback has set it.
    void Load(int mapId, int skyId)
    {
        RaceInfo::specs.skyId = static_cast<std::uint8_t>(skyId);
        bool isLoaded = false;
        GameMap::LoadMapAsync(mapId, skyId, [&] { isLoaded = true; });
        EXPECT_FALSE(GameMap::Current());
        driver.WaitUntil([&] { return isLoaded; }, "the map");
    }

    // Names in child order, so two shuffles can be compared as plain lists.
    std::vector<std::string> PieceOrder() const
    {
        std::vector<std::string> names;
        for (const SceneObject* piece : driver.Find("Road").Children())
            names.push_back(piece->Name());
        return names;
    }

    // An error that no test took on the way fails it here, even if its own expectations held.
    void TearDown() override { EXPECT_EQ(driver.TakeErrors(), std::vector<std::string>{}); }

    Driver driver;
};

TEST_F(WorldTest, EveryMapLoadsUnderEverySkyWithItsOwnWeather)
{
    for (int mapId = 0; mapId < GameMap::RaceMapCount(); ++mapId) {
        // Counting down puts the night skies before the day skies on each map. The keyword, the
        // lanterns and the weather must therefore be taken away again by a later load, not merely
        // added.
        for (int skyId = Sky::SkyCount - 1; skyId >= 0; --skyId) {
            SCOPED_TRACE(testing::Message() << "map " << mapId << ", sky " << skyId);
            Load(mapId, skyId);
            EXPECT_EQ(Scene::Current(), mapId + 2);
            EXPECT_EQ(RaceInfo::specs.nightMode, skyId >= Sky::Night);
            EXPECT_EQ(Shader::IsGlobalKeywordOn("HV_NIGHTMODE"), skyId >= Sky::Night);
            EXPECT_EQ(Shader::IsGlobalKeywordOn("HV_RAIN"), RaceInfo::specs.IsRain());
            // Comparing presence with the flag checks both directions: rain objects must exist
            // under a rainy sky and be absent under the others.
            EXPECT_EQ(driver.TryFind("Weather/Rain") != nullptr, RaceInfo::specs.IsRain());
            EXPECT_EQ(driver.TryFind("Weather/Snow") != nullptr, RaceInfo::specs.IsSnow());
            EXPECT_EQ(driver.TryFind("Lantern") != nullptr, skyId >= Sky::Night);
            // Fog has to be complete before the far plane, or the road would visibly appear out of
            // nothing there.
            EXPECT_LT(RenderSettings::Current().fogEnd, Camera::Main()->farClip);
        }
    }
    // By the rule above, id 99 would ask for scene 101. The load has to end on the last scene
    // instead.
    Load(99, Sky::Day);
    EXPECT_EQ(Scene::Current(), Scene::Count() - 1);
}

TEST_F(WorldTest, TheCurveReachesTheShaders)
{
    RoadPresenter::SetScrewParams({20, 10, 0, 0}, {2, 3, 0, 0});
    const Vec4 frequency = Shader::GetGlobalVector("frequency");
    // Both frequencies are the second vector times about 0.0027199: 2 gives 0.0054398 and 3 gives
    // 0.0081597. The amplitude passes through unscaled.
    EXPECT_NEAR(frequency.x, 0.0054398f, 1e-7f);
    EXPECT_NEAR(frequency.y, 0.0081597f, 1e-7f);
    EXPECT_EQ(Shader::GetGlobalVector("amplitude"), Vec4(20, 10, 0, 0));
    // At 288.75 the x angle is 288.75 * 0.0054398, a quarter turn with sine 1, hence 20. The y
    // angle is 288.75 * 0.0081597, three eighths of a turn above zero with sine 0.7071, hence
    // 7.071.
    EXPECT_LT(distance(RoadPresenter::GetPositionByDistance(288.75f), Vec3(20, 7.071f, 288.75f)), 0.01f);
}

TEST_F(WorldTest, TheSameSeedShufflesTheRoadAlike)
{
    // The seed is set directly before each load, because the shuffle draws from this shared
    // generator and any draw in between would shift the order.
    const auto orderFor = [&](int seed) {
        StableRandom::Initialize(seed);
        Load(0, Sky::Day);
        return PieceOrder();
    };
    EXPECT_EQ(orderFor(7), orderFor(7));
    // Without this second check a road that is not shuffled at all would pass.
    EXPECT_NE(orderFor(7), orderFor(8));
}

TEST_F(WorldTest, TheRoadStaysWholeFromBehindThePlayerToTheFarPlane)
{
    constexpr float Speed = 150;
    Load(1, Sky::Day);
    // A reference to the player's own field, so the loop's increment is what drives the player
    // forward.
    float& position = RaceInfo::Player->position;
    for (; position < 6000; position += Speed * driver.frameSeconds) {
        driver.Step();
        const std::vector<SceneObject*>& pieces = Scene::FindFirst<RoadPresenter>()->Owner().Children();
        float end = pieces.front()->Position().z;
        // The road must reach 200 behind the player, but it starts at 0. At position 150 the limit
        // is therefore 0 and not -50.
        ASSERT_LE(end, std::max(position - 200, 0.0f));
        for (const SceneObject* piece : pieces) {
            // Each piece has to begin exactly where the one before it ended. The comparison is
            // exact, so neither a gap nor an overlap of any size is tolerated, and the children
            // must be kept in road order.
            ASSERT_EQ(piece->Position().z, end);
            end += piece->GetComponent<RoadSegment>()->Lenght();
        }
        ASSERT_GT(end, position + Camera::Main()->farClip);
    }
    // Decals may trail by 50 plus 1.1 seconds of travel: 50 + 150 * 1.1 = 215 behind the player.
    // Anything further back should have been moved on or removed.
    for (const RoadDecal* decal : Scene::FindAll<RoadDecal>())
        EXPECT_GT(decal->Owner().Position().z, position - 50 - Speed * 1.1f);
}

TEST_F(WorldTest, APartThatIsTurnedAroundStandsAtItsFarEnd)
{
    SceneObject& piece = SceneObject::Create("Piece");
    // A part has no length of its own; the z of its `connect_point` child gives it.
    const auto addPart = [&](float length, float yaw) -> SceneObject& {
        SceneObject& part = SceneObject::Create("Part", &piece);
        part.SetLocalEuler({0, yaw, 0});
        SceneObject::Create("connect_point", &part).SetLocalPosition({0, 0, length});
        return part;
    };
    addPart(40, 0);
    // Inactive parts take no room: counting this one would make the piece 590 long.
    addPart(500, 0).SetActive(false);
    const SceneObject& turned = addPart(30, 180);
    const SceneObject& last = addPart(20, 0);
    // The parts run 0 to 40, 40 to 70 and 70 to 90. The turned one extends backwards from its
    // origin, so it stands at 70, its far end, and the last part starts at that same 70.
    EXPECT_EQ(piece.AddComponent<RoadSegment>().Lenght(), 90);
    EXPECT_EQ(turned.LocalPosition().z, 70);
    EXPECT_EQ(last.LocalPosition().z, 70);
}

TEST_F(WorldTest, NoRainFallsInATunnelWhoseLampsLightTheCarsAndBothReturnWithTheNextMap)
{
    const auto shelter = [] { return Shader::GetGlobalVector(ShaderName{"uShelter"}).y; };
    Load(Mountains, Sky::DayRain);
    SceneObject& car = SceneObject::Create("Car");
    car.tag = "Player";
    car.layer = 10;
    car.AddComponent<RigidBody>();
    car.AddComponent<BoxCollider>();
    // Moves two metres per frame rather than in one jump, so that the car spends frames inside
    // whatever trigger it passes.
    const auto drive = [&](float from, float to) {
        for (int metres = 0; metres < RoundToInt(to - from); metres += 2) {
            car.SetPosition(RoadPresenter::GetPositionByDistance(from + static_cast<float>(metres)));
            driver.Step();
        }
    };
    const float entrance = driver.Find("TunnelEntrance").Position().z, exit = driver.Find("TunnelExit").Position().z;
    // Stops short of the exit, so the checks that follow see the car still inside.
    drive(entrance - 20, exit - 20);
    EXPECT_FALSE(driver.TryFind("Rain/Emitter"));
    EXPECT_EQ(shelter(), 1);
    drive(exit - 20, exit + 20);
    EXPECT_TRUE(driver.TryFind("Rain/Emitter"));
    EXPECT_EQ(shelter(), 0);

    // Leaves the static state as if a race had ended inside a tunnel: weather off and shelter
    // entered. The next load has to undo both by itself.
    WeatherDrop::Activated = false;
    TunnelShelter::Enter();
    RaceInfo::Player->speed.z = 100;
    Load(0, Sky::DayRain);
    driver.Wait(0.1f);
    // Finding the emitter shows that the rain is back, and its angle shows that it is updated from
    // the player's speed.
    EXPECT_NEAR(driver.Find("Rain/Emitter").LocalEuler().x, 70, 0.01f);
    EXPECT_EQ(Shader::GetGlobalVector(ShaderName{"uShelter"}), Vec4(0));
}

TEST_F(WorldTest, TheProbeFollowsTheFrameRate)
{
    SceneObject& object = SceneObject::Create("Probe");
    const ReflectionProbe& probe = object.AddComponent<ReflectionProbe>();
    ReflectionProbUpdater& updater = object.AddComponent<ReflectionProbUpdater>();
    using Refresh = ReflectionProbe::Refresh;
    // The rows depend on each other, as the updater keeps its state. 40 halves the resolution, 57
    // does not give it back, 53 ends the refresh on every frame, 19 switches the probe off and 52
    // does not switch it on again.
    const std::tuple<float, bool, int, Refresh> steps[] = {
        {60, true, 512, Refresh::EveryFrame}, {40, true, 512, Refresh::EveryFrame},
        {57, true, 256, Refresh::EveryFrame}, {53, true, 256, Refresh::OnRequest},
        {19, false, 256, Refresh::OnRequest}, {52, false, 256, Refresh::OnRequest},
    };
    for (const auto& [fps, isEnabled, resolution, refresh] : steps) {
        updater.Adapt(fps);
        EXPECT_EQ(std::tuple(probe.IsEnabled(), probe.resolution, probe.refresh),
                  std::tuple(isEnabled, resolution, refresh))
            << fps;
    }
}

TEST_F(WorldTest, ThePictureFadesInAndThenBlursOnlyWithNitro)
{
    Load(0, Sky::Day);
    const MobilePostProcessing& effect = *Scene::FindFirst<MobilePostProcessing>();
    // Nitro is on from the start, to show that the blur holds back while the opening vignette is
    // still at work.
    RacerCamera::isUsingNitors = true;
    driver.Wait(2.5f);
    EXPECT_EQ(effect.VignetteAmount, 1);
    EXPECT_EQ(effect.BlurAmount, 0);

    driver.Wait(3);
    // 5.5 seconds in, the vignette has handed over to blur and distortion.
    EXPECT_TRUE(effect.Blur && effect.Distortion && !effect.Vignette);
    EXPECT_EQ(effect.BlurAmount, 0.6f);
    RacerCamera::isUsingNitors = false;
    driver.Wait(1.1f);
    // With nitro off the effect must come fully to rest, not just fade to a small amount.
    EXPECT_FALSE(effect.HasWork());
}

TEST(RoadBoundTest, OnlyThePlayerIsWarnedAndOnlyAtTheNearerEdge)
{
    RaceDriver driver;
    driver.StartRace({});
    driver.WaitForGreenLight();
    // The search covers the whole scene, so a second car carrying a warning would raise the count.
    ASSERT_EQ(driver.FindAll("RoadBound").size(), 1u);
    const SceneObject& stripes = driver.Find("RoadBound/Stripes");
    // Keeps the key held for another 0.25 seconds after the car arrives, giving the stripes time
    // to fade in or out before their alpha is read.
    const auto alphaAfterSteering = [&](Key key, const std::function<bool(float)>& hasArrived) {
        driver.Hold(key);
        driver.WaitUntil([&] { return hasArrived(RaceDriver::Car().Line()); }, "the lane");
        driver.Wait(0.25f);
        driver.Hold(key, false);
        return stripes.GetComponent<Renderer>()->GetMaterial()->MainColor().a;
    };
    EXPECT_GT(alphaAfterSteering(Key::Right, [](float line) { return line > 6.4f; }), 0.1f);
    EXPECT_EQ(stripes.LocalPosition().x, 8);
    // Back towards the middle the alpha must be exactly 0. The next step goes on to the left edge,
    // where the same stripes reappear on the other side.
    EXPECT_EQ(alphaAfterSteering(Key::Left, [](float line) { return line < 2; }), 0);
    EXPECT_GT(alphaAfterSteering(Key::Left, [](float line) { return line < -6.4f; }), 0.1f);
    EXPECT_EQ(stripes.LocalPosition().x, -8);
}

/// A race's map with its camera's own effect at rest, and further effects of the same material on that camera.
class PostProcessingTest : public testing::Test {
protected:
    using Effect = MobilePostProcessing;

    // Six seconds outlast the opening fade. Setting the frame time to 0 then freezes the scene, so
    // two pictures can differ only through the effect a test adds.
    PostProcessingTest()
    {
        GameMap::LoadMapAsync(1, Sky::Day, {});
        driver.Wait(6);
        driver.frameSeconds = 0;
        original = Scene::FindFirst<Effect>();
    }

    void TearDown() override { EXPECT_EQ(driver.TakeErrors(), std::vector<std::string>{}); }

    Effect& AddEffect()
    {
        Effect& effect = original->Owner().AddComponent<Effect>();
        effect.material = original->material;
        return effect;
    }

    Driver driver{{.hasGraphics = true, .size = {320, 180}}};
    Effect* original = nullptr;
};

TEST_F(PostProcessingTest, EveryEffectChangesThePictureAndNoneLeavesItAlone)
{
    ASSERT_FALSE(original->HasWork());
    // Destroys the added effect at once, so each picture shows a single change and the next starts
    // from the resting camera.
    const auto pictureWith = [&](void (*change)(Effect&)) {
        Effect& effect = AddEffect();
        change(effect);
        const Pixels picture = driver.Screenshot();
        DestroyImmediately(effect);
        return picture.rgba;
    };
    void (*const changes[])(Effect&) = {
        [](Effect&) {},
        [](Effect& effect) { effect.Blur = true, effect.BlurAmount = 0.3f; },
        [](Effect& effect) { effect.Bloom = true; },
        [](Effect& effect) { effect.Bloom = effect.hvBloom = true; },
        [](Effect& effect) { effect.ImageFiltering = true, effect.Saturation = -1; },
        [](Effect& effect) { effect.ImageFiltering = true, effect.Sharpness = 1; },
        [](Effect& effect) { effect.ChromaticAberration = true, effect.Offset = 0.3f; },
        [](Effect& effect) { effect.Distortion = true, effect.LensDistortion = 1; },
        [](Effect& effect) { effect.Vignette = true, effect.VignetteSoftness = 0.8f; },
    };
    std::set<std::vector<std::uint8_t>> pictures;
    for (const auto change : changes)
        pictures.insert(pictureWith(change));
    // Equal pictures collapse in the set, so nine entries mean that each change differs from the
    // untouched picture and from every other change.
    EXPECT_EQ(pictures.size(), std::size(changes));
    // Taken again at the end, the untouched picture must match byte for byte, which shows that no
    // change outlived its effect.
    EXPECT_TRUE(pictures.contains(pictureWith(changes[0])));
}

TEST_F(PostProcessingTest, WhatOnlyTheFinishedPictureReadsMakesNoOtherProgramOfTheBlur)
{
    Effect& effect = AddEffect();
    // As nitro blurs: a step and a double step, and the finished picture.
    effect.Blur = true, effect.BlurAmount = 0.6f;
    // Compiles whatever the blur itself needs, so that the counts below start after it.
    driver.Screenshot();
    // The unary plus turns both lambdas into plain function pointers, giving the list a single
    // element type. The second change is added on top of the first.
    for (const auto change : {+[](Effect& on) { on.ChromaticAberration = true, on.Offset = 0.3f; },
                              +[](Effect& on) { on.ImageFiltering = true, on.Saturation = -1; }}) {
        const int compiled = Shader::VariantsCompiled();
        change(effect);
        driver.Screenshot();
        // One new variant belongs to the final pass. If the blur steps also depended on the
        // setting, they would be compiled anew and the count would rise further.
        EXPECT_EQ(Shader::VariantsCompiled(), compiled + 1);
    }
}

} // namespace
