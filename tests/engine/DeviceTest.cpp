/*
 * Tests what outlasts a single game and what must not: preferences, folders, the device
 * identifier, links and held input. A Driver stands for one running game, so a restart is an inner
 * scope that ends before a second Driver is made. Drivers given the same folder share what was
 * saved, while those given none have folders of their own.
 */
#include "engine/device/Device.h"

#include "driver/Driver.h"
#include "engine/base/Files.h"
#include "engine/device/Preferences.h"

#include <gmock/gmock.h>

namespace {

// Setting a value writes no file yet, but the values are there once a new game runs on the same
// folder. A name holds one value: the string replaces the integer, so asking for an integer gives
// the fallback of -1.
TEST(Preferences, AreGatheredAndSurviveARestart)
{
    const TemporaryFolder folder;
    {
        const Driver driver{{.folder = folder.Path()}};
        Preferences::SetInt("level", 3);
        Preferences::SetFloat("volume", 0.1f);
        Preferences::SetInt("name", 1);
        Preferences::SetString("name", "سارا");
        EXPECT_FALSE(Files::Exists(Folders::Current().preferencesFile));
    }
    const Driver driver{{.folder = folder.Path()}};
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "سارا");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST(Folders, WhatMustLastLiesOutsideWhatIsWipedAndASecondGameIsRefused)
{
    const Driver driver;
    const Folders& folders = Folders::Current();
    Preferences::SetInt("kept", 1);
    Preferences::Save();
    Files::EmptyFolder(folders.data);
    Files::EmptyFolder(folders.cache);
    EXPECT_TRUE(Files::Exists(folders.preferencesFile));
    EXPECT_EQ(Files::Read(folders.home + "/device-id"), Device::Identifier());
    // The running driver already holds these folders, so a second lock on them must throw.
    EXPECT_THROW(FolderLock{folders}, std::runtime_error);
}

TEST(Device, EachGameHasTheIdentifierOfItsOwnFolders)
{
    std::string first;
    {
        const Driver driver;
        first = Device::Identifier();
        EXPECT_EQ(Files::Read(Folders::Current().home + "/device-id"), first);
    }
    // Games may run one after another in a process, as tests and tools do.
    const Driver driver;
    EXPECT_NE(Device::Identifier(), first);
    EXPECT_EQ(Files::Read(Folders::Current().home + "/device-id"), Device::Identifier());
}

TEST(Device, OpensOnlyWebAndMailLinksAsOneArgument)
{
    std::vector<std::vector<std::string>> launched;
    // Records the command instead of starting a program. The comma expression reports success
    // after recording.
    Device::SetLauncher([&](const std::vector<std::string>& command) { return launched.push_back(command), true; });
    for (const char* link : {"file:///etc/passwd", "--help", "javascript:x", "", "https://a\n-b"})
        EXPECT_FALSE(Device::OpenLink(link)) << link;
    // The semicolon and the space must arrive within one argument, not split into further words or
    // commands. That a single command was recorded also shows that the refused links launched
    // nothing.
    EXPECT_TRUE(Device::OpenLink("https://a.example/; rm x"));
    EXPECT_THAT(launched, testing::ElementsAre(testing::ElementsAre("xdg-open", "https://a.example/; rm x")));
}

TEST(Input, KeysTiltGraduallyAndLosingFocusReleasesEverything)
{
    Driver driver;
    driver.Hold(Key::A);
    Input::Post(TouchEvent{3, TouchEvent::Phase::Began, {5, 5}});
    driver.Step();
    // The tilt after one step. The key tilts to the left, so values are negative: from -0.1 it
    // must fall below -0.2 within a second.
    const float early = Input::Acceleration().x;
    driver.Wait(1);
    EXPECT_LT(Input::Acceleration().x, 2 * early);
    EXPECT_LT(early, 0);
    ASSERT_EQ(Input::Touches().size(), 1u);

    Input::ReleaseAll();
    // The release is looked at after a step, as are the key and the touch above.
    driver.Step();
    EXPECT_FALSE(Input::IsHeld(Key::A));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, WhatOneGameLeftHeldIsNotHeldInTheNext)
{
    {
        Driver driver;
        driver.Hold(Key::A);
        Input::Post(TouchEvent{Input::MouseTouchId, TouchEvent::Phase::Began, {5, 5}});
        driver.Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
    }
    // Input is reached through static calls and not through the driver, so the new game must begin
    // with nothing held.
    Driver driver;
    driver.Step();
    EXPECT_FALSE(Input::IsHeld(Key::A));
    EXPECT_TRUE(Input::Touches().empty());
    Input::Post(TouchEvent{Input::MouseTouchId, TouchEvent::Phase::Began, {7, 7}});
    driver.Step();
    ASSERT_EQ(Input::Touches().size(), 1u) << "a press of the same finger must count again";
    EXPECT_EQ(Input::Touches()[0].position, Vec2(7, 7));
}

} // namespace
