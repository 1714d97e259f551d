/*
 * Stages the race modes, story, league, leaderboards and race results without driving a race.
 * Bodies write progress into the profile, or fill RaceInfo and a StagedLeague by hand, and then
 * open the screen that shows it. When a second state of the same screen is wanted, the data is
 * changed and the screen opened again. Views on the way are saved here, and the last one is left
 * open for ShowScreen.
 */
#include "data/config/GlobalFactory.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "driver/StagedLeague.h"
#include "gallery/GalleryScreen.h"
#include "garage/scene/GarageRacerImager.h"
#include "menus/leaderboards/State_Leaderboards.h"
#include "menus/league/State_LeagueStart.h"
#include "menus/modes/State_DailyRaces.h"
#include "menus/modes/State_FreeDrive.h"
#include "menus/modes/State_GameTutorial.h"
#include "menus/modes/State_StairyRaces.h"
#include "menus/results/Popup_RaceResult_Offline.h"
#include "menus/results/Popup_RaceResult_Online.h"
#include "menus/story/State_GoToLevel.h"
#include "menus/story/State_Levels.h"
#include "menus/story/State_Story.h"
#include "menus/story/State_StoryChapter.h"
#include "race/ChatLogic.h"
#include "race/PlayerData.h"
#include "race/modes/RaceLogic_Daily.h"

namespace {

/// Long enough for typed texts and counted figures to be complete.
constexpr float ReadingSeconds = 6;

// Leaves the game where the button led, so callers go back themselves before they tap anything on
// the former screen.
void TapAndSave(GameDriver& game, const Gallery& gallery, std::string_view button, std::string_view view)
{
    game.Tap(button);
    game.Wait(ReadingSeconds);
    gallery.Save(game, view);
}

void GoBack(GameDriver& game)
{
    game.Press(Key::Escape);
    game.Settle();
}

/// A finished race of four, with the player in that place.
void StageResult(RaceInfo::Mode mode, int place)
{
    // Reset comes first, as the rest of the function fills in the race state by hand.
    RaceInfo::Reset(mode, nullptr);
    RaceInfo::players.clear();
    const RacerProfile& racer = *Profile::Racers::GetCurrentProfile();
    for (int rank = 0; rank < 4; ++rank) {
        // The player's shared record goes into the list itself, not a copy, so the stats set below
        // belong to the listed entry. With place 2, ranks 0, 1 and 3 get new records. Place must
        // be 0 to 3, or the player would be missing from the list.
        const auto player = rank == place ? RaceInfo::Player : std::make_shared<RaceInfo::PlayerInfo>();
        const auto car = RacerFactory::Racer::CreateRandomRacerProfile(230 + 10 * rank, 2'500, nullptr);
        // The score falls with the rank, as 1840, 1750, 1660 and 1570, so that it agrees with the
        // finishing order.
        player->data = std::make_shared<PlayerData>(GlobalFactory::GetPlayerName(rank), 0, 1'840 - 90 * rank, 0, *car);
        player->rank = rank;
        RaceInfo::players.push_back(player);
    }
    // Shows the profile's current car, not the random one that the player's data was built from.
    RaceInfo::Player->racerSprite = GarageRacerImager::GetImageTransparent(racer.Id(), racer.Custom(), 420, 280);
    // The forward distance grows with the place: 0 for the winner, 7.5 * 2 = 15 for place 2.
    RaceInfo::Player->stats = {.playerRank = place,
                               .totalCrashes = 2,
                               .totalOutpaces = 31,
                               .totalOutpacesPerfect = 9,
                               .totalNitroBoosts = 4,
                               .playerForwardDistance = 7.5f * static_cast<float>(place),
                               .playerBehindDistance = 18.42f};
    RaceInfo::leagues.startLeague = 2;
    // The winner gains 30 and any other place loses 4, so the two signs can both be pictured.
    RaceInfo::result = {.startScore = 1'840,
                        .rewardScore = place == 0 ? 30 : -4,
                        .rewards = {.gems = 12,
                                    .coins = 4'500,
                                    .handlingCoins = 640,
                                    .upgradeCoins = 300,
                                    .customizationCoins = 150,
                                    .cards = {{290, 1}}}};
}

} // namespace

GALLERY_SCREEN(State_GameTutorial)
{
    game.Open<State_GameTutorial>();
}

GALLERY_SCREEN(State_FreeDrive)
{
    game.Open<State_FreeDrive>();
    gallery.Save(game, "Locked");
    // Raises the level that the "Locked" picture lacked. The screen is opened again to take it up.
    Profile::SetDailyRaceLevel(1);
    game.Open<State_FreeDrive>();
    // A picker listed twice is tapped twice, so Duration and Road move two steps and Sky one.
    for (const char* picker : {"Duration", "Duration", "Road", "Road", "Sky"})
        game.Tap(std::string{picker} + "/Increase");
}

GALLERY_SCREEN(State_DailyRaces)
{
    game.Open<State_DailyRaces>();
    gallery.Save(game, "Open");
    // Marks today's race as driven, so the second opening differs from "Open".
    Profile::SetDailyRaceDay(RaceLogic_Daily::CurrentDay());
    game.Open<State_DailyRaces>();
}

GALLERY_SCREEN(State_StairyRaces)
{
    Profile::SetStairyRaceLevel(1);
    game.Open<State_StairyRaces>();
}

GALLERY_SCREEN(State_StoryChapter)
{
    Profile::SetStoryLevel(17);
    game.Open<State_StoryChapter>();
    game.Wait(ReadingSeconds);
    gallery.Save(game, "Greeting");
    // Escape leaves the greeting, and the chapter's page is under it.
    GoBack(game);
    gallery.Save(game, "Page");
    TapAndSave(game, gallery, "Boss/Selected", "Boss");
    GoBack(game);
    game.Tap("Boss/Unknown");
    game.Wait(ReadingSeconds);
}

GALLERY_SCREEN(State_Story)
{
    // Passes through two neighbouring screens, but must end on State_Story, since the exhibit's
    // name is checked against the last screen.
    game.Open<State_Levels>();
    gallery.Save(game, "Levels");
    game.Open<State_GoToLevel>();
    gallery.Save(game, "GoToLevel");
    game.Open<State_Story>();
}

GALLERY_SCREEN(State_LeagueStart)
{
    StagedLeague league;
    game.Open<State_LeagueStart>();
    gallery.Save(game, "Plain");
    TapAndSave(game, gallery, "Emblem", "Info");
    GoBack(game);
    TapAndSave(game, gallery, "Prizes", "Prizes");
    GoBack(game);

    // Changes the standing after the first views are saved. The screen is then opened again, so
    // that "TopInfo" shows the new figures.
    league.info.score = league.info.end_score = 3'900;
    league.info.end_rank = 40;
    RaceLogic::SetRentRemainCount(0);
    game.Open<State_LeagueStart>();
    TapAndSave(game, gallery, "Emblem", "TopInfo");
    GoBack(game);
}

GALLERY_SCREEN(State_Leaderboards)
{
    StagedLeague league;
    // Takes the staged board out and leaves an empty one in its place, so that "Empty" can be
    // pictured. It is put back before the second opening.
    const auto board = std::exchange(league.board, {});
    game.Open<State_Leaderboards>();
    gallery.Save(game, "Empty");
    GoBack(game);
    league.board = board;
    game.Open<State_Leaderboards>();
    TapAndSave(game, gallery, "TopTab", "Top");
    TapAndSave(game, gallery, "Podium/First", "Garage");
    GoBack(game);
    // Leaves the other tab showing, as "Top" has been saved already.
    game.Tap("NearTab");
}

GALLERY_SCREEN(Popup_RaceResult_Offline)
{
    for (const int place : {2, 0}) {
        // Clears the result of the round before, so that the second popup stands alone. Nothing
        // dismisses the last one, the win, which becomes the final picture.
        game.DismissPopups();
        StageResult(RaceInfo::Mode::Ladder, place);
        Base::gameManager()->OpenPopup<Popup_RaceResult_Offline>()->Setup({});
        game.Wait(ReadingSeconds);
        if (place > 0)
            gallery.Save(game, "Lost");
    }
}

GALLERY_SCREEN(Popup_RaceResult_Online)
{
    StageResult(RaceInfo::Mode::Friends, 2);
    Base::gameManager()->OpenPopup<Popup_RaceResult_Online>()->Setup({});
    game.Settle();
    gallery.Save(game, "Friends");
    game.DismissPopups();

    // The player takes place 0 here, so the names 1 to 3 used for the chat below belong to the
    // three opponents.
    StageResult(RaceInfo::Mode::Leagues, 0);
    for (int phrase = 1; phrase <= 3; ++phrase)
        ChatLogic::Add(GlobalFactory::GetPlayerName(phrase), phrase);
    // Opened after the phrases are added, so they are there from the start.
    Base::gameManager()->OpenPopup<Popup_RaceResult_Online>()->Setup({});
}
