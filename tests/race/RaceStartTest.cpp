/*
 * Takes free drive races through the waiting screen, and in one test on into the race, and checks
 * what the player sees. Begin resets RaceInfo, puts in the test's specs and only then shows the
 * screen, so that Reset cannot undo them. Tests that start several races leave each one through
 * ExitToMainMenu and Settle before the next Begin.
 */
#include "data/profile/Profile.h"
#include "driver/GameDriver.h"
#include "race/modes/RaceLogic_FreeDrive.h"
#include "race/playing/State_Playing.h"
#include "race/start/State_GoToRace.h"
#include "ui/localization/LocalKit.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

class RaceStart : public testing::Test, protected GameDriver {
protected:
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    void Begin(const RaceInfo::Specifications& specs)
    {
        RaceInfo::Reset(RaceInfo::Mode::FreeDrive, std::make_shared<RaceLogic_FreeDrive>());
        RaceInfo::specs = specs;
        State_GoToRace::Show();
        WaitFor<State_GoToRace>();
    }
};

TEST_F(RaceStart, EveryPlaceGetsACardAndARacerHoweverFastTheMapLoads)
{
    for (const uint8_t places : {1, 2, 3, 4}) {
        Begin({.maxPlayers = places});
        EXPECT_EQ(FindAll("State_GoToRace/Card").size(), places);
        EXPECT_FALSE(TryFind("Waiting"));

        WaitFor<State_Playing>();
        ASSERT_EQ(RaceInfo::players.size(), places);
        for (const auto& player : RaceInfo::players)
            EXPECT_TRUE(player->presenter && player->racerSprite);
        dynamic_cast<IExitToMainMenu&>(*Showing<State_Playing>()).ExitToMainMenu(false, {});
        Settle();
    }
}

TEST_F(RaceStart, TipsRotateAndTheBackKeyDoesNothing)
{
    // Eleven tips have the texts 111020 to 111030. 21 % 11 = 10 names the last, and the next wraps
    // round to the first. The 15 seconds stay within the wait of 20.
    State_GoToRace::SetTipsNumber(21);
    Begin({.waitDuration = 20});
    EXPECT_THAT(TextOf("Advice/Tip"), testing::HasSubstr(Halvik::Localization::LocalKit::Get(111030)));
    Press(Key::Escape);
    Wait(15);
    EXPECT_THAT(TextOf("Advice/Tip"), testing::HasSubstr(Halvik::Localization::LocalKit::Get(111020)));
}

TEST_F(RaceStart, AStoredTipNumberThatCannotCountOnStillNamesTipsInTurn)
{
    namespace LocalKit = Halvik::Localization::LocalKit;
    // Remainders must not be negative: -1 and -23 both give 10. The largest int gives 1, and the
    // tip after it must be 2 although the number itself cannot grow.
    const std::pair<int, int> cases[] = {{-1, 10}, {-23, 10}, {std::numeric_limits<int>::max(), 1}};
    for (const auto& [stored, first] : cases) {
        State_GoToRace::SetTipsNumber(stored);
        Begin({.waitDuration = 20});
        EXPECT_THAT(TextOf("Advice/Tip"), testing::HasSubstr(LocalKit::Get(111020 + first))) << stored;
        Wait(15);
        EXPECT_THAT(TextOf("Advice/Tip"), testing::HasSubstr(LocalKit::Get(111020 + (first + 1) % 11))) << stored;
        dynamic_cast<IExitToMainMenu&>(*Showing<State_GoToRace>()).ExitToMainMenu(false, {});
        Settle();
    }
}

TEST_F(RaceStart, ANewcomerKeepsTheNightButIsSparedTheSnow)
{
    // Must be stored before Begin, as the sky is replaced while the screen opens.
    Profile::SetTutorials(1);
    Begin({.skyId = RaceInfo::Specifications::NightSnow});
    EXPECT_EQ(RaceInfo::specs.skyId, RaceInfo::Specifications::Night);
    EXPECT_EQ(TextOf("Facts/Sky"), "Clear night");
}

} // namespace
