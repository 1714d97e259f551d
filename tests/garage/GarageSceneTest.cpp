/*
 * Drives the garage scene and the racer pictures through a Driver, which runs frames, waits and
 * drags. The scene tests choose a rig or load a racer, let frames pass and then look at where the
 * camera or the car ended up. The picture tests ask GarageRacerImager for sprites and compare
 * their identity or their pixels. A picture can come from the cache, from its file or from a new
 * photograph, so those tests first remove the sources they do not want, and let frames pass where
 * a file has to be written.
 */
#include "data/racers/RacerFactory.h"
#include "driver/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Handle.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/scene/GarageRacerImager.h"
#include "garage/scene/RacerPictureFiles.h"
#include "race/car/RacerAudio.h"
#include "race/car/RacerPresenter.h"
#include "race/world/GameMap.h"

#include <gtest/gtest.h>

namespace {

// Loading the map is asynchronous, so frames have to run until a current map exists. Without the
// wait a test would use rigs that are not there yet.
void EnterGarage(Driver& driver)
{
    GameMap::LoadMapAsync(-1, 0, {});
    driver.WaitUntil([] { return GameMap::Current() != nullptr; }, "the garage");
}

Vec3 Eye()
{
    return Camera::Main()->Owner().Position();
}

/// The share of a picture's pixels that are fully opaque, and of those that are clearly green.
std::pair<double, double> OpaqueAndGreen(const Pixels& pixels)
{
    int opaque = 0, green = 0;
    for (std::size_t at = 0; at < pixels.rgba.size(); at += Pixels::Channels) {
        opaque += pixels.rgba[at + 3] == 255;
        // Green counts when it exceeds red by more than 60 and the pixel is opaque: red 40 and
        // green 101 count, red 40 and green 100 do not. Blue is not looked at.
        green += pixels.rgba[at + 3] == 255 && pixels.rgba[at + 1] > pixels.rgba[at] + 60;
    }
    // Both shares are of the whole picture, the green one too, not of its opaque part. A fully
    // opaque picture gives exactly 1, so tests may compare that share for equality.
    const double count = static_cast<double>(pixels.size.x) * pixels.size.y;
    return {opaque / count, green / count};
}

TEST(GarageScene, ARigIsKnownByItsNameAndSqueezesItsOrbit)
{
    Driver driver;
    SceneObject& camera = SceneObject::Create("Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    // The number is found at the start of a name, with or without more text after it. In "Side_5"
    // it stands at the end, so asking for rig 5 below finds nothing.
    for (const auto& [name, position] :
         {std::pair{"3_Front", Vec3{0, 0, 10}}, {"4", {10, 0, 0}}, {"Side_5", {1, 1, 1}}}) {
        SceneObject& rig = SceneObject::Create(name);
        rig.SetPosition(position);
        rig.AddComponent<GarageCamera>();
    }

    GarageCamera::SetCameraId(3);
    driver.Wait(3);
    // The eye does not stop at the rig itself. Rig 3, at 10 along z, puts it at 15, while rig 4,
    // at 10 along x, puts it only at 11.25: the orbit is narrower sideways than lengthwise.
    EXPECT_LT(distance(Eye(), {0, 0, 15}), 0.01f);
    GarageCamera::SetCameraId(4);
    // A failed choice returns null and changes nothing: after the next wait the eye is at the
    // place of rig 4.
    EXPECT_EQ(GarageCamera::SetCameraId(5), nullptr);
    driver.Wait(3);
    EXPECT_LT(distance(Eye(), {11.25f, 0, 0}), 0.01f);
}

TEST(GarageScene, EveryRigKeepsTheCarInView)
{
    Driver driver;
    EnterGarage(driver);
    for (const int racerId : {10, 135, 440}) {
        GarageRacer::LoadRacer(racerId);
        for (const int rig : {0, 1, 2, 5, 6, 7}) {
            ASSERT_NE(GarageCamera::SetCameraId(rig), nullptr);
            driver.Wait(3);
            // The roof's world position is projected to the screen and must fall within its bounds
            // after each change of rig has had three seconds to settle.
            const Vec3 roof = Camera::Main()->WorldToScreen(GarageRacer::racer->bluePrint.roof->Position());
            EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(roof))) << "racer " << racerId << ", rig " << rig;
        }
    }
}

TEST(GarageScene, DraggingOrbitsAboveTheFloorAndTheNextRigDoesNotUnwindIt)
{
    Driver driver;
    EnterGarage(driver);
    driver.Wait(2);
    // Eight long diagonal sweeps push the orbit far round and against its limit in height, so the
    // bounds below test the limit and not just one drag.
    for (int sweep = 0; sweep < 8; ++sweep)
        driver.Drag({1200, 100}, {100, 600});
    driver.Wait(2);
    EXPECT_GT(Eye().y, 0.3f);
    EXPECT_LT(Eye().y, 1.2f);

    GarageCamera::SetCameraId(GarageCamera::Home);
    float turned = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = Eye();
        driver.Step();
        // Adds up the angle covered in each frame. Comparing only the first and last eye positions
        // would hide whole turns, which are what the sweeps could have left to unwind.
        turned += Angle(before, Eye());
    }
    EXPECT_LT(turned, 360);
}

TEST(GarageScene, TheCarOnShowIsRebuiltOnlyWhenNeeded)
{
    Driver driver;
    EnterGarage(driver);
    GarageRacer::LoadRacer(100);
    // The reference turns false once its car is destroyed, which is how the test tells a kept car
    // from a rebuilt one.
    const Ref<RacerPresenter> first = GarageRacer::racer;
    GarageRacer::LoadRacer(100);
    // Neither the same racer again nor id 0 with the flag set replaces the car. The flag rebuilds
    // it only together with a real id, as further down.
    GarageRacer::LoadRacer(0, true);
    driver.Step(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Position(), Vec3{});
    EXPECT_EQ(first->GetComponentInChildren<RacerAudio>(), nullptr);

    GarageRacer::LoadRacer(100, true);
    driver.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(GarageRacer::racer);

    // An id that has no racer clears the show instead of leaving the previous car there.
    GarageRacer::LoadRacer(9999);
    EXPECT_FALSE(GarageRacer::racer);
}

TEST(RacerPictures, OpaqueOnesAreCachedUntilRemoved)
{
    Driver driver;
    const RacerCustomData look = RacerFactory::Racer::GetConfig(100)->DefaultRacerCustom();
    // The sprite is twice the size asked for, in whole pixels: 100.25 by 50 becomes 200.5 by 100
    // and is cut to 200 by 100.
    const auto picture = [&](int id) { return GarageRacerImager::GetImageOpaque(id, look, 100.25f, 50); };
    // Holding both sprites keeps their addresses taken, so a new picture cannot land on an old
    // address and pass for the cached one.
    const Shared<Sprite> first = picture(100), other = picture(10);
    EXPECT_EQ(first->Size(), Vec2(200, 100));
    EXPECT_EQ(picture(100), first);

    GarageRacerImager::RemoveImageOpaque(100);
    EXPECT_NE(picture(100), first);
    EXPECT_EQ(picture(10), other);
    // The car that was loaded for the photograph must not stay behind in the scene.
    EXPECT_EQ(Scene::FindFirst<RacerPresenter>(), nullptr);
}

TEST(RacerPictures, AnOpaqueOneIsTakenAgainUnderANewContext)
{
    RacerCustomData look = RacerFactory::Racer::GetConfig(180)->DefaultRacerCustom();
    look.SetBodyColor(610);
    // Lives outside the block, so the sprite outlasts the first driver and its graphics context.
    Shared<Sprite> picture;
    {
        Driver driver{{.hasGraphics = true}};
        picture = GarageRacerImager::GetImageOpaque(180, look, 100, 70);
        const auto [opaque, green] = OpaqueAndGreen(picture->texture->Read());
        EXPECT_EQ(opaque, 1);
        EXPECT_GT(green, 0.1);
    }

    Driver driver{{.hasGraphics = true}};
    // The empty look does not matter here: a cached picture is found without comparing looks, so
    // the same sprite comes back.
    EXPECT_EQ(GarageRacerImager::GetImageOpaque(180, {}, 100, 70), picture);
    // Taken again once drawn, after that frame.
    picture->texture->Bind(0);
    driver.Step();
    const auto [opaque, green] = OpaqueAndGreen(picture->texture->Read());
    EXPECT_EQ(opaque, 1);
    EXPECT_GT(green, 0.1);
}

// Their key holds the build id: a program without one would take the pictures that another build of the same version
// kept for its own.
TEST(RacerPictures, TheProgramHasTheBuildIdThatKeysThem)
{
    EXPECT_EQ(Application::BuildId().size(), 40u);
}

TEST(RacerPictures, AnOpaqueOneIsReadFromItsFileOnlyWhenTheFileIsWholeAndOfTheSameKey)
{
    Driver driver{{.hasGraphics = true}};
    constexpr int Racer = 180;
    constexpr Vec2i Size{200, 140};
    RacerCustomData look = RacerFactory::Racer::GetConfig(Racer)->DefaultRacerCustom(), otherLook = look;
    look.SetBodyColor(610);
    otherLook.SetVinyl(270);
    // Plain red, which no photograph of the green car gives.
    const RacerPictureFiles::Packed red(static_cast<std::size_t>(Size.x) * Size.y, 0xF800);
    const std::string path = RacerPictureFiles::PathOf(Racer, Size);
    // An empty damage function leaves the file as written. The looks are held by reference, which
    // works because both are locals that outlive the table.
    const struct {
        const char* name;
        const RacerCustomData& keptLook;
        std::function<void(std::string&)> damage;
        bool isRead;
    } cases[] = {
        {"unchanged", look, {}, true},
        {"kept for another look", otherLook, {}, false},
        {"a pixel changed", look, [](std::string& file) { file.back() ^= 1; }, false},
        {"cut short", look, [](std::string& file) { file.pop_back(); }, false},
        {"foreign", look, [](std::string& file) { file.front() = 'X'; }, false},
    };
    for (const auto& kept : cases) {
        SCOPED_TRACE(kept.name);
        RacerPictureFiles::Write(Racer, kept.keptLook, Size, red);
        // Proves that the file is readable under its own look first, so a later refusal can only
        // come from the damage or from the different look.
        ASSERT_TRUE(RacerPictureFiles::Read(Racer, kept.keptLook, Size).has_value());
        if (kept.damage) {
            std::string file = Files::Read(path).value();
            kept.damage(file);
            Files::Write(path, file);
        }
        // Drops the cached sprite so that the next request has to turn to the file. The file
        // itself stays, or the unchanged case could never show red.
        GarageRacerImager::RemoveImageOpaque(Racer);
        const Pixels pixels = GarageRacerImager::GetImageOpaque(Racer, look, 100, 70)->texture->Read();
        EXPECT_EQ(pixels.At({Size.x / 2, Size.y / 2}) == Color::Red, kept.isRead);
        EXPECT_EQ(OpaqueAndGreen(pixels).second > 0.1, !kept.isRead);
        // A picture taken anew replaces the file over the next frames.
        driver.Step(4);
        // Read with the look that was asked for, so in the refused cases this succeeds only if the
        // new picture has replaced the bad file.
        EXPECT_TRUE(RacerPictureFiles::Read(Racer, look, Size).has_value());
    }
}

TEST(RacerPictures, AnOpaqueOneThatTheDeviceForgotIsReadAgainWhenDrawnOrTakenAgainWithoutItsFile)
{
    Driver driver{{.hasGraphics = true}};
    RacerCustomData look = RacerFactory::Racer::GetConfig(180)->DefaultRacerCustom();
    look.SetBodyColor(610);
    GarageRacerImager::RemoveImageOpaque(180);
    const Shared<Sprite> picture = GarageRacerImager::GetImageOpaque(180, look, 100, 70);
    // A cast to a reference throws when the type is wrong, so the test stops here if the picture
    // is not a render texture.
    const auto& texture = dynamic_cast<const RenderTexture&>(*picture->texture);
    const std::size_t budget = Texture::DeviceBudget();
    // Lets 601 frames go by without drawing the picture, then binds another texture under a budget
    // of zero, which makes the device drop the idle one. The budget is put back at once, and the
    // last check proves that the picture is really gone. The frames also give its file time to be
    // written.
    const auto forget = [&] {
        driver.Step(601);
        Texture::SetDeviceBudget(0);
        Texture::Create(Pixels::Filled({1, 1}, Color::White))->Bind(0);
        Texture::SetDeviceBudget(budget);
        EXPECT_FALSE(texture.IsOnDevice());
    };
    const auto isGreen = [&] {
        const auto [opaque, green] = OpaqueAndGreen(texture.Read());
        return opaque == 1 && green > 0.1;
    };

    // Copied before the texture is dropped, as the reference for the comparison to the bit.
    const std::vector<std::uint8_t> taken = texture.Read().rgba;
    forget();
    // Written whole from its file, it needs no frame buffer, nor the software renderer's wait for one.
    const int framebuffers = Gl::Handle::Count(Gl::Handle::Kind::Framebuffer);
    texture.Bind(0);
    EXPECT_EQ(Gl::Handle::Count(Gl::Handle::Kind::Framebuffer), framebuffers);
    // Exactly as it was taken, to the bit.
    EXPECT_EQ(texture.Read().rgba, taken);

    forget();
    // With the file gone, a bind can only have the car photographed again, and that takes a frame.
    // Green shows that the look of the first request was kept for it.
    Files::Remove(RacerPictureFiles::PathOf(180, {200, 140}));
    texture.Bind(0);
    driver.Step();
    EXPECT_TRUE(isGreen());
    EXPECT_EQ(GarageRacerImager::GetImageOpaque(180, {}, 100, 70), picture);
}

TEST(RacerPictures, AnOpaqueOneIsOpaqueEvenWhereNothingWasDrawn)
{
    Driver driver{{.hasGraphics = true}};
    // Switches the backdrop off in the template, so the pixels around the car are drawn by nothing
    // and show what the picture was cleared to.
    Resources::LoadTemplate("Templates/RacerImager_opaque")->Find("Backdrop")->SetActive(false);
    GarageRacerImager::RemoveImageOpaque(180);
    const Pixels pixels =
        GarageRacerImager::GetImageOpaque(180, RacerFactory::Racer::GetConfig(180)->DefaultRacerCustom(), 100, 70)
            ->texture->Read();
    EXPECT_EQ(OpaqueAndGreen(pixels).first, 1);
    EXPECT_EQ(pixels.At({0, 0}), Color::Black);
}

TEST(RacerPictures, TheLoginPassCachesEveryThumbnail)
{
    Driver driver{{.hasGraphics = true}};
    bool isDone = false;
    // Each thumbnail is finished on the device by the time the pass is over, and none is taken again.
    std::vector<double> opaque;
    // Holds the count at the start of the callback, then the difference. Both are read inside the
    // callback, so only draws caused by its own loop are counted.
    int draws = 0;
    GarageRacerImager::LoadCache([&] {
        isDone = true;
        draws = Graphics::FrameStatistics().draws;
        for (const Ref<RacerConfig>& config : RacerFactory::Racer::All())
            opaque.push_back(
                OpaqueAndGreen(GarageRacerImager::GetImageOpaque(config->Id(), {}, 250, 175)->texture->Read()).first);
        draws = Graphics::FrameStatistics().draws - draws;
    });
    driver.WaitUntil([&] { return isDone; }, "the thumbnails");
    EXPECT_EQ(opaque, std::vector<double>(RacerFactory::Racer::All().size(), 1));
    EXPECT_EQ(draws, 0);

    const int filesRead = Resources::FilesRead();
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All()) {
        // A different look for a cached racer must still be answered from the cache, so no
        // resource file may be opened for it.
        RacerCustomData otherLook = config->DefaultRacerCustom();
        otherLook.SetVinyl(270);
        GarageRacerImager::GetImageOpaque(config->Id(), otherLook, 250, 175);
    }
    EXPECT_EQ(Resources::FilesRead(), filesRead);

    // As at a next launch: every picture comes from its file, to the bit, and no car is loaded to be taken again.
    driver.Step(4);
    std::vector<std::vector<std::uint8_t>> taken;
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All()) {
        taken.push_back(GarageRacerImager::GetImageOpaque(config->Id(), {}, 250, 175)->texture->Read().rgba);
        // The bytes are copied first, then the cache entry goes, which leaves the picture files as
        // the quick source for the second pass.
        GarageRacerImager::RemoveImageOpaque(config->Id());
    }
    isDone = false;
    GarageRacerImager::LoadCache([&] { isDone = true; });
    driver.WaitUntil([&] { return isDone; }, "the thumbnails from their files");
    EXPECT_EQ(Resources::FilesRead(), filesRead);
    std::vector<std::vector<std::uint8_t>> read;
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All())
        read.push_back(GarageRacerImager::GetImageOpaque(config->Id(), {}, 250, 175)->texture->Read().rgba);
    // Compares to a bool, so a failure does not print the pixel bytes.
    EXPECT_TRUE(read == taken);
}

TEST(RacerPictures, ATransparentOneShowsThePaintOnNothing)
{
    Driver driver{{.hasGraphics = true}};
    RacerCustomData look = RacerFactory::Racer::GetConfig(180)->DefaultRacerCustom();
    look.SetBodyColor(610);
    const Pixels pixels = GarageRacerImager::GetImageTransparent(180, look, 100, 70)->texture->Read();

    int green = 0, clear = 0;
    for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) {
        green += pixels.rgba[at + 3] == 255 && pixels.rgba[at + 1] > pixels.rgba[at] + 60;
        clear += pixels.rgba[at + 3] == 0;
    }
    // The picture has 200 by 140, or 28,000 pixels: more than 2,800 must be green and more than
    // 14,000 fully clear.
    EXPECT_GT(green, 200 * 140 / 10);
    EXPECT_GT(clear, 200 * 140 / 2);

    // Filtered as it is drawn, a see-through pixel beside the car lends its colour, which must not be black.
    int rim = 0, blackRim = 0;
    for (int y = 0; y < pixels.size.y; ++y)
        for (int x = 1; x < pixels.size.x; ++x) {
            const Color left = pixels.At({x - 1, y}), right = pixels.At({x, y});
            // Only a pair with exactly one fully clear pixel lies on the rim. Rows alone are
            // walked, starting at x = 1 so that a left neighbour exists.
            if ((left.a == 0) == (right.a == 0))
                continue;
            const Color outside = left.a == 0 ? left : right;
            ++rim;
            blackRim += outside.r == 0 && outside.g == 0 && outside.b == 0;
        }
    // Requires a real rim first. With none at all, the share of black ones would say nothing.
    EXPECT_GT(rim, 100);
    EXPECT_LT(blackRim, rim / 10);
}

} // namespace
