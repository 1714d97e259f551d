/*
 * Stages a finished race in the static RaceInfo and checks what the offline and online result
 * popups show, pay and lead to. Stage has to run before Show, which opens a popup with a callback
 * that counts exits. RaceInfo stays as it is between two calls of Show, so a test can change one
 * field and show the result again.
 */
#include "data/config/GlobalConfig.h"
#include "data/profile/ProfileRacers.h"
#include "menus/modes/ModesGame.h"
#include "menus/popups/Popup_ChatPool.h"
#include "menus/results/Popup_RaceResult_Offline.h"
#include "menus/results/Popup_RaceResult_Online.h"
#include "race/ChatLogic.h"
#include "race/PlayerData.h"

namespace {

class RaceResults : public ModesGame {
protected:
    /// The player is second of three, and the last drives a racer that the catalogue lacks.
    static void Stage(RaceInfo::Mode mode)
    {
        RaceInfo::Reset(mode, nullptr);
        RaceInfo::players = {std::make_shared<RaceInfo::PlayerInfo>(), RaceInfo::Player,
                             std::make_shared<RaceInfo::PlayerInfo>()};
        // Ranks count from 0, so the player in the middle gets rank 1, which agrees with
        // playerRank below and is shown as second place.
        for (int rank = 0; const auto& player : RaceInfo::players) {
            player->data = std::make_shared<PlayerData>("Ann", 0, 1'000, 0, *Profile::Racers::GetCurrentProfile());
            player->rank = rank++;
        }
        RaceInfo::players.back()->data->RacerId = 1;
        RaceInfo::Player->stats = {.playerRank = 1, .playerForwardDistance = 7.5f, .playerBehindDistance = 20};
        RaceInfo::result = {.rewardScore = -4, .rewards = {.coins = 60, .handlingCoins = 40}};
    }

    template <class Result>
    void Show()
    {
        game.DismissPopups();
        Base::gameManager()->OpenPopup<Result>()->Setup([this] { ++exits; });
        game.Settle();
    }

    int exits = 0;
};

TEST_F(RaceResults, AnAdvertTriplesTheCoinsOnce)
{
    const int coins = Profile::Coins();
    Stage(RaceInfo::Mode::Ladder);
    Show<Popup_RaceResult_Offline>();
    EXPECT_EQ(game.TextOf("Gap/Value"), "7.5 m");
    EXPECT_TRUE(Shows("Places/Second") && Shows("Outcome/Lose"));

    game.Tap("Buttons/Advert");
    game.Wait(10);
    game.WaitFor<Popup_RaceResult_Offline>();
    TapTo<Popup_RaceResult_Offline>("Buttons/Advert");
    game.Wait(5);
    // The reward is 60 + 40 = 100 coins. Tripled, the total reads 300, but the profile grows by
    // 200, the share that the advert adds. The second tap on the button must add nothing.
    EXPECT_EQ(Profile::Coins(), coins + 200);
    EXPECT_EQ(game.TextOf("Total/Value"), "300");
    BackTo<State_Home>();
    EXPECT_EQ(exits, 1);

    GlobalConfig::RemoteConfig().abTest.raceResultAd.value = 0;
    Show<Popup_RaceResult_Offline>();
    EXPECT_FALSE(Shows("Buttons/Advert"));
}

TEST_F(RaceResults, LeaguesAndPointsShowOnlyWhereTheyApply)
{
    // The flags come in this order: league below, league above, change of the player's score,
    // change in the row.
    const auto shown = [this] {
        return std::array{Shows("Leagues/Below"), Shows("Leagues/Above"), Shows("Current/Change"), Shows("Row/Change")};
    };
    Stage(RaceInfo::Mode::Leagues);
    Show<Popup_RaceResult_Online>();
    EXPECT_EQ(game.FindAll("Table/Row").size(), 2);
    EXPECT_EQ(game.TextOf("Row/Change"), "-4");
    EXPECT_EQ(shown(), (std::array{false, true, true, true}));

    RaceInfo::leagues.startLeague = 10;
    Show<Popup_RaceResult_Online>();
    EXPECT_EQ(game.TextOf("Current/Score"), "-");
    EXPECT_EQ(shown(), (std::array{true, false, false, true}));

    Stage(RaceInfo::Mode::Friends);
    Show<Popup_RaceResult_Online>();
    EXPECT_EQ(shown(), (std::array{false, false, false, false}));
}

TEST_F(RaceResults, TheChatShowsOnePhraseAFrame)
{
    Stage(RaceInfo::Mode::Friends);
    Show<Popup_RaceResult_Online>();
    ChatLogic::Add("Ann", 1);
    ChatLogic::Add("Bob", 2);
    // Both phrases are queued within one frame, so each needs a step of its own to appear, in the
    // order they were added.
    game.Step();
    EXPECT_EQ(game.TextOf("Phrase/Name"), "Ann");
    game.Step();
    EXPECT_EQ(game.TextOf("Phrase/Text"), GlobalConfig::GetChat(2));
    TapTo<Popup_ChatPool>("Chat/Say");
    BackTo<Popup_RaceResult_Online>();
    TapTo<State_Home>("Buttons/Next");
    EXPECT_EQ(exits, 1);
}

} // namespace
