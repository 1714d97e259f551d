/*
 * Steps particle systems, sprite sheets, trails, lines and flares through exactly known times and
 * checks what they hold or draw. Most tests need no window and read particles, rectangles or
 * meshes directly; the last one opens it and looks at pixels. Steps and rates are mostly chosen so
 * that births fall on whole numbers.
 */
#include "Stage.h"
#include "engine/render/LensFlare.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

using RenderEffects = Stage;

TEST_F(RenderEffects, ParticlesComeAtTheirRateWhateverTheFrameRateAndThenEnd)
{
    for (const int frames : {4, 64}) {
        auto& system = Add<ParticleSystem>();
        system.loop = false;
        system.burst = 5;
        system.rate = 16;
        system.life = Vec2{2};
        // Either way 1.5 seconds pass, in 6 or in 96 steps that binary fractions hold exactly.
        for (int frame = 0; frame < frames * 3 / 2; ++frame)
            system.Simulate(1.0f / static_cast<float>(frames));
        // The burst of 5 and 16 from one second of emission make 21; without a loop, the last half
        // second adds none. With lives of 2 seconds, none has died yet.
        EXPECT_EQ(system.Particles().size(), 21u) << frames;
        system.Simulate(2);
        EXPECT_FALSE(system.IsPlaying());

        system.maxParticles = 3;
        system.Play();
        system.Simulate(0.5f);
        // The burst alone would bring 5, so the limit has to hold within it.
        EXPECT_EQ(system.Particles().size(), 3u);
    }
}

TEST_F(RenderEffects, ParticlesOfTheWorldStayBehindAndLeaveTheSharedGeneratorAlone)
{
    // A copy taken before any particle is born; both must still give the same next number at the
    // end.
    Random expected = Random::Shared();
    auto& system = Add<ParticleSystem>();
    system.simulation = ParticleSystem::Simulation::World;
    system.startSpeed = {};
    system.rate = 32;
    Step(0.0625);
    system.Owner().SetPosition({0, 0, 8});
    Step(0.0625);

    std::vector<float> places;
    for (const auto& particle : system.Particles())
        places.push_back(particle.position.z);
    // Two are born in each sixteenth of a second. Those of the second step are spread along the
    // move from 0 to 8, at its middle and its end, and the first two stay at 0.
    EXPECT_THAT(places, testing::ElementsAre(0, 0, 4, 8));
    EXPECT_EQ(Random::Shared().Next(), expected.Next());
}

TEST_F(RenderEffects, ASheetPlaysFromItsTopLeft)
{
    ParticleSystem::Sheet sheet{.enabled = true, .columns = 4, .rows = 2};
    EXPECT_EQ(sheet.FrameAt(0), (Rect{{0, 0.5f}, {0.25f, 1}}));
    // 0.99 * 8 frames gives frame 7, the last column of the lower row.
    EXPECT_EQ(sheet.FrameAt(0.99f), (Rect{{0.75f, 0}, {1, 0.5f}}));
    sheet.singleRow = true;
    sheet.row = 1;
    sheet.cycles = 2;
    // Two cycles turn 0.65 into 1.3, whose fraction 0.3 falls in the second of four columns.
    EXPECT_EQ(sheet.FrameAt(0.65f), (Rect{{0.25f, 0}, {0.5f, 0.5f}}));
}

TEST_F(RenderEffects, ATrailBreaksWhereItPausedAndFadesAway)
{
    auto& trail = Add<TrailRenderer>();
    trail.flat = true;
    for (int metre = 0; metre < 7; ++metre) {
        trail.Owner().SetPosition({0, 0, metre});
        trail.emitting = metre != 3;
        Step(0.05);
    }
    const Mesh* mesh = trail.MeshFor(*camera);
    ASSERT_TRUE(mesh);
    // Points 0 to 2 and 4 to 6 make two strips of two segments, each with two triangles. A bridge
    // across the pause would make it 10.
    EXPECT_EQ(mesh->TriangleCount(), 8);
    EXPECT_EQ(mesh->LocalBounds().Size(), Vec3(trail.width, 0, 6));

    trail.emitting = false;
    for (int frame = 0; frame < 21; ++frame)
        Step(0.05);
    EXPECT_EQ(trail.MeshFor(*camera), nullptr);
}

TEST_F(RenderEffects, ParticlesLinesAndFlaresTurnTheirFrontToTheCamera)
{
    Open();
    auto& system = Add<ParticleSystem>({-2, 2, 4});
    system.Owner().SetForward(Axis::Right);
    system.burst = 1;
    system.angle = 0;
    auto& streaks = system.Owner().AddComponent<ParticleRenderer>();
    streaks.SetSharedMaterial(Paint(Color::Red));
    auto& line = Add<LineRenderer>({0, -2, 4});
    line.points = {{-1, 0, 0}, {1, 0, 0}};
    line.SetSharedMaterial(Paint(Color::Green, "Shaders/Particle"));
    auto& flare = Add<LensFlare>({0, 0, 4});
    flare.SetSharedMaterial(Paint(Color::Blue, "Shaders/ParticleAdditive"));
    Step(0.01);

    EXPECT_THAT(See({-0.5f, 0.5f}), Looks(Color::Red));
    EXPECT_THAT(See({0, -0.5f}), Looks(Color::Green));
    EXPECT_THAT(See({-0.2f, 0.5f}), Looks(Color::Black));
    // An unturned flare points away from the camera and stays dark.
    EXPECT_THAT(See(), Looks(Color::Black));

    streaks.stretch = 2;
    // At 120 degrees the flare faces the camera with a cosine of 0.5, hence the half blue below.
    flare.Owner().SetLocalEuler({0, 120, 0});
    EXPECT_THAT(See({-0.2f, 0.5f}), Looks(Color::Red));
    EXPECT_THAT(See(), Looks(Color{0, 0, 0.5f}));
}

} // namespace
