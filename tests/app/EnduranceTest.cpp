#include "data/config/GlobalConfig.h"
#include "driver/RaceDriver.h"
#include "engine/device/Device.h"
#include "engine/render/gl/Handle.h"
#include "engine/scene/World.h"
#include "race/world/GameMap.h"
#include "services/ads/AdLogic.h"
#include "support/Soak.h"

#include <gmock/gmock.h>
#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

using Kind = Gl::Handle::Kind;

/// The sanitizer holds freed memory back for a while, so that resident memory says little there.
#if __has_feature(address_sanitizer)
constexpr bool IsSanitized = true;
#else
constexpr bool IsSanitized = false;
#endif

/// What the game holds at home between two races.
struct Census {
    std::size_t worldObjects = 0;
    int sceneObjects = 0;
    int components = 0;
    std::array<int, static_cast<int>(Kind::Program) + 1> device{};
    std::size_t heapKiB = 0;
    int residentMiB = 0;

    static Census Take()
    {
        Census census{.worldObjects = World::Get().ObjectCount(), .residentMiB = Device::UsedMemoryMegabytes()};
        for (SceneObject* root : Scene::Roots())
            root->ForEachInTree([&](const SceneObject& object) {
                ++census.sceneObjects;
                census.components += static_cast<int>(object.Components().size());
            });
        for (int kind = 0; kind < std::ssize(census.device); ++kind)
            census.device[kind] = Gl::Handle::Count(static_cast<Kind>(kind));
        census.heapKiB = HeapBytes() >> 10;
        return census;
    }

    /// The allocator's own count of the bytes in use: of all threads under the sanitizer, else of the main arena, where
    /// the game's thread allocates, and of the large blocks mapped apart. Resident memory also keeps what was freed,
    /// and so is a coarse witness.
    static std::size_t HeapBytes()
    {
#if __has_feature(address_sanitizer)
        return __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
#endif
    }

    std::string Row(int race) const
    {
        return fmt::format("{:>5} {:>8} {:>7} {:>10} {:>8} {:>7} {:>9} {:>11} {:>12} {:>8} {:>9} {:>8}", race,
                           worldObjects, sceneObjects, components, device[0], device[1], device[2], device[3],
                           device[4], device[5], heapKiB, residentMiB);
    }

    static std::string Header()
    {
        return "race  objects  in-scene  components textures buffers vertex-arrays framebuffers renderbuffers "
               "programs heap-KiB RSS-MiB";
    }
};

/// Draws one frame in a few, which makes and uses the same resources as drawing them all, in a fraction of the time.
class SparselyDrawn : public RaceDriver {
public:
    using RaceDriver::RaceDriver;

    void Step(int frames = 1) override
    {
        constexpr int DrawnFrame = 6;
        for (int frame = 0; frame < frames; ++frame) {
            drawsEveryFrame = ++count % DrawnFrame == 0;
            RaceDriver::Step();
        }
    }

private:
    int count = 0;
};

class Endurance : public testing::Test {
protected:
    Endurance()
    {
        AdLogic::SetTurnOffInterstitial(true);
        GlobalConfig::RemoteConfig().freeDrive.duration = RaceSeconds;
        game.frameSeconds = 1.0f / 15;
        game.pilot = RaceDriver::Pilot::Racer;
    }

    static constexpr int RaceSeconds = 8;

    SparselyDrawn game{{.driver = {.hasGraphics = true, .size = {320, 180}}}};
};

TEST_F(Endurance, RacesInARowLeaveNothingBehind)
{
    // A turn of the maps loads what races need, but content that seldom comes, such as a rare traffic car or shader,
    // may still be loaded for the first time much later. These bounds hold that, and a leak of a few objects or a mesh
    // a race, or of half a megabyte, outgrows them within the long form.
    constexpr Census Allowance{
        .worldObjects = 48, .device = {12, 48, 24, 4, 2, 16}, .heapKiB = 48 << 10, .residentMiB = 128};
    // Memory is judged by the least of the last few races, since a census may catch a large block in passing.
    constexpr int Judged = 3;
    const int warmUp = GameMap::RaceMapCount();
    const int races = std::max(Soak::Rounds(10), warmUp + Judged);
    std::vector<Census> censuses;
    fmt::print("{}\n", Census::Header());
    for (int race = 1; race <= races; ++race) {
        game.PlayFreeDrive();
        ASSERT_THAT(game.TakeErrors(), testing::IsEmpty()) << "race " << race;
        const Census& census = censuses.emplace_back(Census::Take());
        fmt::print("{}\n", census.Row(race));
        std::fflush(stdout);
        if (race <= warmUp)
            continue;

        const Census& settled = censuses[warmUp - 1];
        SCOPED_TRACE(fmt::format("race {}", race));
        EXPECT_EQ(census.sceneObjects, settled.sceneObjects);
        EXPECT_EQ(census.components, settled.components);
        EXPECT_LE(census.worldObjects, settled.worldObjects + Allowance.worldObjects);
        for (std::size_t kind = 0; kind < census.device.size(); ++kind)
            EXPECT_LE(census.device[kind], settled.device[kind] + Allowance.device[kind]) << "GL object kind " << kind;
    }

    const std::span last = std::span{censuses}.last(Judged);
    const Census& settled = censuses[warmUp - 1];
    EXPECT_LE(std::ranges::min(last, {}, &Census::heapKiB).heapKiB, settled.heapKiB + Allowance.heapKiB);
    if (!IsSanitized)
        EXPECT_LE(std::ranges::min(last, {}, &Census::residentMiB).residentMiB,
                  settled.residentMiB + Allowance.residentMiB);
}

} // namespace
