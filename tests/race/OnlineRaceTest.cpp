/*
 * Plays online races through the whole game while the test itself acts as the other members of the
 * room. The fixture drives the local game, and the entries of `remotes` hold links that advance in
 * step with its frames. A test resets RaceInfo, opens the start screen, adds remotes and lets them
 * send raw payloads, whose first byte is the message code. It then compares RaceInfo, PlayNetwork
 * and the screens with what was sent, or looks at what a remote heard.
 */
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "driver/GameDriver.h"
#include "garage/rewards/Popup_Rewards.h"
#include "menus/home/State_Home.h"
#include "menus/results/Popup_RaceResult_Online.h"
#include "race/ChatLogic.h"
#include "race/RemoteDriver.h"
#include "race/modes/RaceLogic_Friends.h"
#include "race/modes/RaceLogic_League.h"
#include "race/network/PlayNetwork.h"
#include "race/network/PlayerPresenterOnline.h"
#include "race/playing/State_Playing.h"
#include "race/racers/PlayerPresenter.h"
#include "race/start/State_GoToRace.h"
#include "race/world/road/RoadPresenter.h"
#include "services/ads/AdLogic.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"

#include <gmock/gmock.h>

using namespace Datagram;
using namespace std::chrono_literals;
using Halvik::Realtime::Radio;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int Power = 1000;
constexpr int RoomKey = 4711;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
const auto Float = RemoteDriver::Float;

/// The whole game, in a room with members whom the test plays.
class OnlineRace : public testing::Test, protected GameDriver {
protected:
    void TearDown() override { EXPECT_THAT(TakeErrors(), IsEmpty()); }

    // Interleaves the two sides: Step(30) runs 30 game frames with one link update after each, so
    // messages travel at the pace of the game instead of in one burst at the end.
    void Step(int frames = 1) override
    {
        for (int frame = 0; frame < frames; ++frame) {
            GameDriver::Step();
            for (RemoteDriver& remote : remotes)
                remote.link.Update(frameSeconds);
        }
    }

    // Call RaceInfo::Reset first, since the specs are written on top of it. The wait must fit in a
    // uint8_t, so 0 to 255.
    void OpenStartScreen(int wait)
    {
        RaceInfo::specs.steering = RaceInfo::SteeringMode::Normal;
        RaceInfo::specs.waitDuration = static_cast<uint8_t>(wait);
        State_GoToRace::Show();
        WaitUntil([] { return Showing<State_GoToRace>() != nullptr; }, "the start screen");
        Step();
    }

    // Returns once the game is in a room, its own or a matching one, so guests added afterwards
    // have something to join.
    void StartLeague(int wait = 15)
    {
        RaceInfo::Reset(RaceInfo::Mode::Leagues, std::make_shared<RaceLogic_League>());
        RaceInfo::leagues.racerPower = Power;
        OpenStartScreen(wait);
        WaitUntil(Radio::IsJoined, "a room");
    }

    // Unlike StartLeague, this does not wait to be in a room, because its callers test what
    // happens while there is none.
    void StartAsGuest(int wait)
    {
        RaceInfo::Reset(RaceInfo::Mode::Friends, std::make_shared<RaceLogic_Friends>());
        RaceInfo::friends.roomKey = RoomKey;
        OpenStartScreen(wait);
    }

    RemoteDriver& AddRemote()
    {
        // The size is read before the element is added, so the first remote gets number 1, the
        // second 2.
        RemoteDriver& remote = remotes.emplace_back(static_cast<uint8_t>(remotes.size() + 1));
        Wait(0.1f);
        return remote;
    }

    RemoteDriver& AddHost(const Halvik::Realtime::MatchmakingParams& keys, Halvik::Realtime::RoomPropertyBytes track)
    {
        RemoteDriver& host = AddRemote();
        host.link.CreateRoom(4, 60, track, keys, {});
        Wait(0.1f);
        return host;
    }

    RemoteDriver& AddGuest()
    {
        RemoteDriver& guest = AddRemote();
        // The callback may run after this method has returned. Its `guest` refers to the deque
        // element, which stays where it is.
        guest.link.JoinRoom({Power, Power, 0, 0, 0, 0, 85, 85}, [&](auto...) { guest.CheckIn(); });
        Wait(0.1f);
        return guest;
    }

    void Hear(RemoteDriver& remote, const Bytes& payload)
    {
        remote.Say(payload);
        // Gives the message time to arrive, so that the caller can check its effect at once.
        Wait(0.1f);
    }

    // The guest has to announce its record within the 5 second wait; a guest that merely joins
    // takes no part in the race.
    RemoteDriver& RaceAgainstGuest(const PlayerData& record = RemoteDriver::Record("Bo"))
    {
        StartLeague(5);
        RemoteDriver& guest = AddGuest();
        Hear(guest, RemoteDriver::Announcement(record));
        WaitFor<State_Playing>();
        return guest;
    }

    // Dereferences the search result unchecked, so call it only after a guest's record has been
    // accepted.
    static RaceInfo::PlayerInfo& Person()
    {
        return **std::ranges::find_if(RaceInfo::players, [](const auto& one) { return one->net && !one->isPlayer; });
    }

    static int Bots()
    {
        return static_cast<int>(std::ranges::count_if(RaceInfo::players, &RaceInfo::PlayerInfo::isBot));
    }
    static Bytes StartAt(uint64_t instant) { return Of(1, Little(8, static_cast<int64_t>(instant))); }

    // A deque, because tests keep references to earlier remotes while adding more, and growth at
    // the end leaves those valid.
    std::deque<RemoteDriver> remotes;
};

TEST_F(OnlineRace, TheWaitKeepsItsLengthWhenTheServersClockIsHoursOff)
{
    RoomNetwork().serverClockLead = 3h;
    StartLeague(15);
    EXPECT_TRUE(PlayNetwork::Room()->created);
    // Accepts 12 to 15 seconds, which leaves room for the time spent joining. Mixing the two
    // clocks would be off by 10,800 seconds.
    EXPECT_NEAR(PlayNetwork::WaitTime(), 13.5f, 1.5f);
}

TEST_F(OnlineRace, AJoinerWidensItsSearchAndRacesOnTheCreatorsTrackAndClock)
{
    // The room is keyed at 2900 while the own racer has a power of 1000, so an exact search misses
    // it.
    RemoteDriver& host = AddHost({Power + 1900, 0, 0, 85}, {4, 200, 42});
    StartLeague();
    EXPECT_FALSE(PlayNetwork::Room()->created);
    // Map 4 and duration 42 are taken as offered, while the 200 offered for the sky arrives as 5.
    EXPECT_EQ(std::tuple(RaceInfo::specs.mapId, RaceInfo::specs.skyId, RaceInfo::specs.playDuration),
              std::tuple(4, 5, 42));

    // A member of the room that did not create it, so its start time must not count.
    RemoteDriver& meddler = AddRemote();
    meddler.link.JoinRoom({0, 9999, 0, 0, 0, 0, 85, 85}, [&](auto...) { meddler.CheckIn(); });
    host.CheckIn();
    Wait(0.1f);

    const uint64_t own = PlayNetwork::StartTimeMilliseconds();
    const uint64_t agreed = own - 4321;
    // Zero, an hour too late, and a message cut to 8 of its 9 bytes: each must leave the start
    // time alone.
    for (const Bytes& implausible : {StartAt(0), StartAt(own + 3'600'000), Slice(StartAt(agreed), 0, 8)})
        Hear(host, implausible);
    EXPECT_EQ(PlayNetwork::StartTimeMilliseconds(), own);

    Hear(host, StartAt(agreed));
    Hear(meddler, StartAt(agreed + 1000));
    EXPECT_EQ(PlayNetwork::StartTimeMilliseconds(), agreed);

    WaitFor<State_Playing>();
    // Once the race runs, even the creator can no longer move the start.
    Hear(host, StartAt(agreed + 60'000));
    EXPECT_EQ(PlayNetwork::StartTimeMilliseconds(), agreed);
}

TEST_F(OnlineRace, APersonBuysFiveSecondsAndTakesABotsPlaceUntilTheFieldCloses)
{
    StartLeague();
    RemoteDriver& guest = AddGuest();
    RemoteDriver& latecomer = AddGuest();
    WaitUntil([] { return Bots() == 3; }, "the bots");
    // Taken before the first announcement, so it already includes the five seconds that a person
    // is expected to add.
    const uint64_t start = PlayNetwork::StartTimeMilliseconds() + 5000;

    Hear(guest, RemoteDriver::Announcement(RemoteDriver::Record("Bo")));
    // The second record comes from the same guest: it renames the person, but takes no second bot
    // and adds no further five seconds.
    Hear(guest, RemoteDriver::Announcement(RemoteDriver::Record("Bob")));
    Hear(guest, StartAt(start + 1000));
    EXPECT_EQ(Bots(), 2);
    EXPECT_EQ(TextOf("Third/Name"), "Bob");
    EXPECT_EQ(guest.Heard(1).back(), StartAt(start));
    EXPECT_EQ(guest.Heard(3).back(), RemoteDriver::Announcement(*RaceInfo::Player->data));

    WaitUntil([] { return PlayNetwork::WaitTime() < -0.1f; }, "the end of the wait");
    // The wait is over, so this record neither replaces a bot nor moves the start.
    Hear(latecomer, RemoteDriver::Announcement(RemoteDriver::Record("Late")));
    EXPECT_EQ(Bots(), 2);
    EXPECT_EQ(PlayNetwork::StartTimeMilliseconds(), start);
}

TEST_F(OnlineRace, AnUnsoundRecordAddsNobody)
{
    StartLeague();
    RemoteDriver& guest = AddGuest();
    const Bytes sound = RemoteDriver::Announcement(RemoteDriver::Record("Bo"));
    // Pins the layout first, so that cutting one byte below really shortens the record.
    ASSERT_EQ(sound.size(), 1 + 54 + 2);
    PlayerData unknownRacer = RemoteDriver::Record("Bo");
    unknownRacer.RacerId = 101;
    PlayerData noNumber = RemoteDriver::Record("Bo");
    noNumber.RacerSteering = NaN;

    // A code without a body, a record one byte short, an unknown racer and a number that is not
    // one.
    for (const Bytes& record : {Of(3), Slice(sound, 0, sound.size() - 1), RemoteDriver::Announcement(unknownRacer),
                                RemoteDriver::Announcement(noNumber)})
        Hear(guest, record);
    // Players less bots leaves 1, the local player.
    EXPECT_EQ(std::ssize(RaceInfo::players) - Bots(), 1);
}

TEST_F(OnlineRace, AForgedRecordRacesAsTheBestOfItsKind)
{
    PlayerData forged = RemoteDriver::Record("<size=900>B\no");
    // Finite, so it is no NaN to be turned away; it has to be cut down to the racer's best
    // instead.
    forged.RacerMaxSpeed = 1e30f;
    forged.RacerPower = forged.Score = std::numeric_limits<int>::max();
    forged.Avatar = -128;
    for (int slot = 0; slot < RacerCustomData::WireSize; ++slot)
        forged.RacerCustom.Set(RacerCustomData::Slot{slot}, 1275);
    RaceAgainstGuest(forged);
    Wait(2);

    const RacerConfig& config = *RacerFactory::Racer::GetConfig(forged.RacerId);
    EXPECT_EQ(Person().data->Name, "size=900>Bo");
    EXPECT_EQ(Person().data->RacerMaxSpeed, config.ComputeSpeed(config.MaxUpgradeLevel()));
    EXPECT_EQ(Person().data->RacerPower, config.MaxPower());
    // After two seconds at the claimed speed the racer would be far out of this range.
    EXPECT_NEAR(Person().position, RaceInfo::Player->position, 20);
}

TEST_F(OnlineRace, ARemoteRacerObeysOnlySoundEventsOfItsOwnDriver)
{
    RemoteDriver& guest = RaceAgainstGuest();
    // In the room but never announced, so it drives nobody, and its -2 below must not reach the
    // racer.
    RemoteDriver& stranger = AddGuest();
    const PlayerPresenter& racer = *Person().presenter;

    Hear(guest, Of(4, Float(2), Float(0)));
    Hear(stranger, Of(4, Float(-2), Float(0)));
    // Bodies that are missing, short, not finite or out of range, and an unknown code. The lines
    // say -2, so an accepted one would show against the 2 set before.
    for (const Bytes& unsound : {Of(4, Float(-2)), Of(4, Float(-2), Float(NaN)), Of(7), Of(8, Float(INFINITY)), Of(10),
                                 Of(11, Little(4, -1)), Of(11, Little(4, 1000)), Of(99, Float(1))})
        Hear(guest, unsound);
    EXPECT_NEAR(racer.Line(), 2, 0.01f);
    EXPECT_EQ(Person().stats.totalCrashes, 0);
    EXPECT_FALSE(racer.IsNitrosUsing());
    EXPECT_FALSE(ChatLogic::Peek());

    // The same codes with whole bodies do take effect. The last values are finite but close to the
    // limit of a float, so careless arithmetic would overflow to infinity.
    for (const Bytes& event :
         {Of(7, Float(0)), Of(8, Float(0.9f)), Of(9, Float(0.3f)), Of(10, 1), Of(4, Float(-3e38f), Float(3e38f))})
        Hear(guest, event);
    EXPECT_EQ(Person().stats.totalCrashes, 1);
    EXPECT_TRUE(racer.IsNitrosUsing() && racer.IsNitrosBoost() && racer.PlayingHorn());
    Wait(1);
    EXPECT_EQ(racer.Line(), -RoadPresenter::Width());
    EXPECT_TRUE(std::isfinite(Person().speed.z));

    for (int phrase = 0; phrase < 80; ++phrase)
        Hear(guest, Of(11, Little(4, 1)));
    std::size_t queued = 0;
    // Peek also takes the line out, which is what ends this loop. Of the 80 phrases sent, Capacity
    // remain.
    for (; const auto line = ChatLogic::Peek(); ++queued)
        EXPECT_EQ(line->chat, GlobalConfig::GetChat(1));
    EXPECT_EQ(queued, ChatLogic::Capacity);
}

TEST_F(OnlineRace, TheOwnRacerReportsWhatChangesAndRepeatsItAtRest)
{
    RemoteDriver& guest = RaceAgainstGuest();
    guest.heard.clear();
    Wait(1);
    const std::vector<Bytes> resting = guest.Heard(4);
    ASSERT_NEAR(resting.size(), 1 / PlayerPresenterOnline::RepeatInterval, 1);
    EXPECT_THAT(resting, testing::Each(resting.front()));

    guest.heard.clear();
    Hold(Key::H);
    // Steers towards the centre, so the line keeps changing instead of stopping at the edge of the
    // road.
    Hold(RaceInfo::Player->presenter->Line() > 0 ? Key::Left : Key::Right);
    Step(30);
    Hold(Key::H, false);
    // Too little to light the nitro, so no message 8 may go out.
    RaceInfo::Player->nitrous = 0.1f;
    RaceInfo::Player->presenter->UseNitrous();
    // About ten reports for 30 frames: a changing line is sent roughly every third frame, not each
    // time.
    EXPECT_NEAR(guest.Heard(4).size(), 10, 1);
    Wait(0.2f);
    // The horn is reported when it changes, once on and once off, however long it is held.
    EXPECT_THAT(guest.Heard(10), ElementsAre(Of(10, 1), Of(10, 0)));
    EXPECT_THAT(guest.Heard(8), IsEmpty());
}

TEST_F(OnlineRace, AGuestKeepsKnockingUntilTheRoomOpens)
{
    StartAsGuest(10);
    // Half of the 10 second wait passes without a room, so the first attempts to join must fail
    // and be repeated.
    Wait(5);
    AddHost({RoomKey, RoomKey, RoomKey, 85}, {3, 0, 30});
    WaitFor<State_Playing>();
    EXPECT_EQ(RaceInfo::specs.mapId, 3);
    EXPECT_EQ(Bots(), 0);
}

TEST_F(OnlineRace, APrivateRaceIsPlayedToItsRewards)
{
    AdLogic::SetTurnOffInterstitial(true);
    const int coins = Profile::Coins();
    const int score = Profile::Score();
    RaceInfo::Reset(RaceInfo::Mode::Friends, std::make_shared<RaceLogic_Friends>());
    RaceInfo::friends = {.isOwner = true, .roomKey = RoomKey};
    RaceInfo::specs.playDuration = 10;
    OpenStartScreen(5);

    WaitFor<Popup_RaceResult_Online>(60);
    Tap("Buttons/Next");
    WaitFor<Popup_Rewards>();
    // Without this check, the next one would also pass if the race had paid nothing.
    EXPECT_GT(Profile::Coins(), coins);
    EXPECT_EQ(Profile::Coins(), coins + RaceInfo::result.rewards.TotalCoins());
    EXPECT_EQ(Profile::Score(), score);
}

TEST_F(OnlineRace, AGuestWithoutARoomGoesHomeWithTheFuelUnspent)
{
    const int fuel = Profile::Fuel();
    StartAsGuest(3);
    WaitFor<Popup_Confirm>();
    DismissPopups();
    // Long enough for a race that was still on its way to show itself.
    Wait(10);
    EXPECT_TRUE(Showing<State_Home>());
    EXPECT_EQ(Profile::Fuel(), fuel);
}

TEST_F(OnlineRace, LeavingTheLinkCallsBackOnceEvenWhenTheLinkThenReportsIt)
{
    StartLeague(3);
    WaitUntil([this] { return TryFind("Versus") != nullptr; }, "the end of the wait");
    int calls = 0;
    PlayNetwork::Disconnect([&calls] { ++calls; });
    // Reports the loss of a link that the game has already left; the callback must not run a
    // second time.
    Radio::OnError(Halvik::Realtime::Error::Disconnected);
    Wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(OnlineRace, LosingTheLinkWhileTheMapLoadsStartsNoRace)
{
    const int fuel = Profile::Fuel();
    StartLeague(3);
    WaitUntil([this] { return TryFind("Versus") != nullptr; }, "the end of the wait");
    Radio::OnError(Halvik::Realtime::Error::Disconnected);
    WaitFor<Popup_Confirm>();
    DismissPopups();
    Wait(10);
    EXPECT_TRUE(Showing<State_Home>());
    EXPECT_EQ(Profile::Fuel(), fuel);

    // A second start must work normally, with nothing left over from the race that was lost.
    StartLeague(3);
    WaitFor<State_Playing>();
    EXPECT_EQ(Bots(), 3);
}

} // namespace
