// Two whole games, each in a process of its own, meet through one real server on loopback. The room server keeps real
// time, so these races do too.

#include "data/account/Account.h"
#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "menus/results/Popup_RaceResult_Online.h"
#include "race/modes/RaceLogic_Friends.h"
#include "race/modes/RaceLogic_League.h"
#include "race/playing/State_Playing.h"
#include "race/racers/PlayerPresenter.h"
#include "race/start/State_GoToRace.h"
#include "race/traffic/TrafficCar.h"
#include "race/world/road/RoadPresenter.h"
#include "server/Server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace std::chrono_literals;
using Mode = RaceInfo::Mode;

namespace {

constexpr int PlayDuration = 14;

/// What one client saw one racer do by the end of the race.
struct Deeds {
    std::string name;
    float leftmost = 0;
    float rightmost = 0;
    int crashes = 0;
    int nitros = 0;
    float distance = 0;
    HALVIK_RECORD(Deeds, name, leftmost, rightmost, crashes, nitros, distance)
};

struct Report {
    std::string track;
    std::vector<std::string> road;
    /// The kind and the line of each car, by id.
    std::map<std::string, std::string> traffic;
    Deeds own;
    Deeds other;
    int bots = 0;
    HALVIK_RECORD(Report, track, road, traffic, own, other, bots)
};

/// The processes signal to each other with files.
std::string AwaitFile(const std::string& file)
{
    for (const auto deadline = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < deadline;) {
        if (const auto text = Files::Read(file))
            return *text;
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error{"nobody wrote " + file};
}

class Client final : public GameDriver {
public:
    Client(std::string folder, std::string name)
        : GameDriver{{.driver = {.seed = name[0]}, .serverUrl = AwaitFile(folder + "/server-url")}},
          folder{std::move(folder)},
          name{std::move(name)}
    {
        Account::SetNickname(this->name);
    }

    /// Each frame lasts as long as it really took.
    void Step(int frames = 1) override
    {
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_until(lastFrame + 16ms);
            const auto now = std::chrono::steady_clock::now();
            Time::Advance(std::chrono::duration<double>{now - std::exchange(lastFrame, now)}.count());
            runtime.Frame(Runtime::Drawing::Skip);
        }
    }

    bool Play(Mode mode, bool isHost)
    {
        Files::Write(folder + "/" + name + "-ready", "");
        AwaitFile(folder + (isHost ? "/Guest-ready" : "/Host-joined"));
        lastFrame = std::chrono::steady_clock::now();
        Meet(mode, isHost);
        Race();
        WaitFor<Popup_RaceResult_Online>();
        return Files::Write(folder + "/" + name, ToJson(report)) && TakeErrors().empty();
    }

private:
    void Meet(Mode mode, bool isHost)
    {
        RaceInfo::Reset(mode, mode == Mode::Leagues ? Shared<RaceLogic>{std::make_shared<RaceLogic_League>()}
                                                    : std::make_shared<RaceLogic_Friends>());
        // Only the host's track may count.
        RaceInfo::specs = {.steering = RaceInfo::SteeringMode::Normal, .waitDuration = 12};
        if (isHost) {
            RaceInfo::specs.mapId = 3;
            RaceInfo::specs.playDuration = PlayDuration;
        }
        RaceInfo::leagues.racerPower = isHost ? 1000 : 1400;
        RaceInfo::friends = {.isOwner = isHost, .roomKey = 4711};

        State_GoToRace::Show();
        WaitUntil(PlayNetwork::IsJoined, "a room");
        Files::Write(folder + "/" + name + "-joined", "");
        WaitUntil([] { return RaceInfo::Player->presenter != nullptr; }, "the map", 60);
        for (const SceneObject* piece : Scene::FindFirst<RoadPresenter>()->Owner().Children())
            report.road.push_back(piece->Name());
        WaitUntil([] { return Showing<State_Playing>() != nullptr; }, "the countdown to end", 60);
        Files::Write(folder + "/" + name + "-racing", "");
    }

    void Race()
    {
        const auto& specs = RaceInfo::specs;
        report.track = fmt::format("{} {} {} {}", specs.mapId, specs.skyId, specs.playDuration,
                                   PlayNetwork::StartTimeMilliseconds());
        report.bots = static_cast<int>(std::ranges::count_if(RaceInfo::players, &RaceInfo::PlayerInfo::isBot));
        RaceInfo::Player->nitrous = 1;
        Press(Key::Space);
        while (!RaceInfo::Stats::GameFinished()) {
            SteerIntoTraffic();
            Step();
            Observe();
        }
    }

    void SteerIntoTraffic()
    {
        const PlayerPresenter& me = *RaceInfo::Player->presenter;
        const auto ahead = std::ranges::find_if(TrafficCar::All(), [&](const TrafficCar* car) {
            return car->CanMove() && car->ForwardPosition() > me.Info().position + 5;
        });
        const float gap = ahead == TrafficCar::All().end() ? 0 : (*ahead)->Line() - me.Line();
        Hold(Key::Left, gap < -0.8f);
        Hold(Key::Right, gap > 0.8f);
    }

    void Observe()
    {
        for (const TrafficCar* car : TrafficCar::All())
            report.traffic.try_emplace(std::to_string(car->Id()), fmt::format("{} {}", car->Name(), car->Line()));
        for (const auto& player : RaceInfo::players) {
            if (player->isBot)
                continue;
            Deeds& deeds = player->isPlayer ? report.own : report.other;
            const float line = player->presenter->Line();
            deeds = {player->data->Name,         std::min(deeds.leftmost, line), std::max(deeds.rightmost, line),
                     player->stats.totalCrashes, player->stats.totalNitro,       player->position};
        }
    }

    const std::string folder;
    const std::string name;
    std::chrono::steady_clock::time_point lastFrame;
    Report report;
};

class TwoPlayers : public testing::Test {
protected:
    /// The games are forked before the server starts its threads.
    void Launch(Mode mode)
    {
        host.emplace([&] { return Client{folder.Path(), "Host"}.Play(mode, true); });
        guest.emplace([&] { return Client{folder.Path(), "Guest"}.Play(mode, false); });
        server.emplace(Server::Options{.dataFolder = folder.Path() + "/server", .contentFolder = Resources::Folder()});
        Files::Write(folder.Path() + "/server-url", server->BaseUrl());
    }

    Report ReportOf(const std::string& name) const
    {
        return FromJson<Report>(AwaitFile(folder.Path() + "/" + name)).value();
    }

    static void ExpectSeenAsDone(const Deeds& seen, const Deeds& done)
    {
        EXPECT_EQ(seen.name, done.name);
        EXPECT_GT(done.rightmost - done.leftmost, 1) << done.name;
        // The other's car trails its reports by a tenth of a second, and they come only every third frame. So it cuts
        // a sharp turn short, though by less than a lane, and never goes further than the real one did.
        constexpr float Trail = 2.5f;
        constexpr float Slack = 0.5f;
        EXPECT_GT(seen.rightmost - seen.leftmost, 0.5f * (done.rightmost - done.leftmost));
        EXPECT_THAT(seen.leftmost - done.leftmost, testing::AllOf(testing::Gt(-Slack), testing::Lt(Trail)));
        EXPECT_THAT(done.rightmost - seen.rightmost, testing::AllOf(testing::Gt(-Slack), testing::Lt(Trail)));
        EXPECT_EQ(std::pair(seen.nitros, done.nitros), std::pair(1, 1));
        // The news of a crash in the very last frames may still be on its way.
        EXPECT_GT(seen.crashes, 0);
        EXPECT_NEAR(seen.crashes, done.crashes, 1);
    }

    void ExpectOneRace(int bots)
    {
        const bool hostFinished = host->Succeeded();
        ASSERT_TRUE(guest->Succeeded() && hostFinished);
        const Report a = ReportOf("Host");
        const Report b = ReportOf("Guest");
        EXPECT_EQ(a.track, b.track);
        EXPECT_EQ(a.road, b.road);
        EXPECT_EQ(std::pair(a.bots, b.bots), std::pair(bots, bots));
        ExpectSeenAsDone(a.other, b.own);
        ExpectSeenAsDone(b.other, a.own);
        EXPECT_NEAR(a.own.distance - a.other.distance, b.other.distance - b.own.distance, 2);

        int sharedCars = 0;
        for (const auto& [id, car] : a.traffic)
            if (const auto same = b.traffic.find(id); same != b.traffic.end()) {
                EXPECT_EQ(car, same->second) << "car " << id;
                ++sharedCars;
            }
        EXPECT_GT(sharedCars, 10);
    }

    TemporaryFolder folder;
    std::optional<ChildProcess> host;
    std::optional<ChildProcess> guest;
    std::optional<Server> server;
};

TEST_F(TwoPlayers, RaceEachOtherInALeague)
{
    Launch(Mode::Leagues);
    ExpectOneRace(2);
}

TEST_F(TwoPlayers, RaceEachOtherInAPrivateRoom)
{
    Launch(Mode::Friends);
    ExpectOneRace(0);
}

TEST_F(TwoPlayers, TheGuestFinishesWhenTheHostIsKilled)
{
    Launch(Mode::Leagues);
    AwaitFile(folder.Path() + "/Host-racing");
    std::this_thread::sleep_for(2s);
    kill(host->id, SIGKILL);

    EXPECT_FALSE(host->Succeeded());
    ASSERT_TRUE(guest->Succeeded());
    EXPECT_EQ(ReportOf("Guest").other.name, "Host");
}

} // namespace
