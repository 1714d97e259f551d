// Two whole games, each in a process of its own, meet through one real server on loopback. The room server keeps real
// time, so these races do too.

#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "driver/ChildProcess.h"
#include "driver/GameDriver.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "menus/results/Popup_RaceResult_Online.h"
#include "race/LossyRelay.h"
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

/// What a client does in its race. Times are on the race clock, whose countdown ends at 4.5 s.
struct Plan {
    int waitDuration = 12;
    int playDuration = 14;
    /// Spans in which the car keeps its line, rather than steering into the traffic ahead.
    std::vector<std::pair<float, float>> holds;

    bool Holds(float time) const
    {
        return std::ranges::any_of(holds, [&](const auto& span) { return time >= span.first && time < span.second; });
    }
};

/// One frame of the race as one client saw it.
struct Frame {
    float time = 0;
    float ownLine = 0;
    float otherLine = 0;
    int ownCrashes = 0;
    HALVIK_RECORD(Frame, time, ownLine, otherLine, ownCrashes)
};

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
    float lane = 0;
    /// From the first frame of the countdown.
    std::vector<Frame> frames;
    HALVIK_RECORD(Report, track, road, traffic, own, other, bots, lane, frames)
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
    Client(std::string folder, std::string name, Plan plan)
        : GameDriver{{.driver = {.seed = name[0]}, .serverUrl = AwaitFile(folder + "/server-url")}},
          folder{std::move(folder)},
          name{std::move(name)},
          plan{std::move(plan)}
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
        RaceInfo::specs = {.steering = RaceInfo::SteeringMode::Normal,
                           .waitDuration = static_cast<uint8_t>(plan.waitDuration)};
        if (isHost) {
            RaceInfo::specs.mapId = 3;
            RaceInfo::specs.playDuration = static_cast<uint8_t>(plan.playDuration);
        }
        RaceInfo::leagues.racerPower = isHost ? 1000 : 1400;
        RaceInfo::friends = {.isOwner = isHost, .roomKey = 4711};

        State_GoToRace::Show();
        WaitUntil(PlayNetwork::IsJoined, "a room");
        Files::Write(folder + "/" + name + "-joined", "");
        WaitUntil([] { return RaceInfo::Player->presenter != nullptr; }, "the map", 60);
        for (const SceneObject* piece : Scene::FindFirst<RoadPresenter>()->Owner().Children())
            report.road.push_back(piece->Name());
        WaitUntil([] { return dynamic_cast<State_Playing*>(Halvik::GameManager::CurrentState().Get()) != nullptr; },
                  "the countdown", 60);
    }

    /// From the first frame of the countdown, whose popup keeps the race screen from the input until it closes.
    void Race()
    {
        while (!Showing<State_Playing>()) {
            Step();
            RecordFrame();
        }
        Files::Write(folder + "/" + name + "-racing", "");
        const auto& specs = RaceInfo::specs;
        report.track = fmt::format("{} {} {} {}", specs.mapId, specs.skyId, specs.playDuration,
                                   PlayNetwork::StartTimeMilliseconds());
        report.bots = static_cast<int>(std::ranges::count_if(RaceInfo::players, &RaceInfo::PlayerInfo::isBot));
        report.lane = RoadPresenter::Width() * GlobalConfig::Race().traffics.roadWidthFactor;
        RaceInfo::Player->nitrous = 1;
        Press(Key::Space);
        while (!RaceInfo::Stats::GameFinished()) {
            if (plan.Holds(PlayNetwork::PlayTime())) {
                Hold(Key::Left, false);
                Hold(Key::Right, false);
            } else {
                SteerIntoTraffic();
            }
            Step();
            Observe();
            RecordFrame();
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

    void RecordFrame()
    {
        Frame& frame = report.frames.emplace_back(Frame{.time = PlayNetwork::PlayTime()});
        for (const auto& player : RaceInfo::players)
            if (!player->isBot) {
                (player->isPlayer ? frame.ownLine : frame.otherLine) = player->presenter->Line();
                if (player->isPlayer)
                    frame.ownCrashes = player->stats.totalCrashes;
            }
    }

    const std::string folder;
    const std::string name;
    const Plan plan;
    std::chrono::steady_clock::time_point lastFrame;
    Report report;
};

class TwoPlayers : public testing::Test {
protected:
    /// The games are forked before the server and the relay start their threads. With a relay, the game server
    /// names it as the room server.
    void Launch(Mode mode, const Plan& plan = {}, std::optional<LossyRelay::Conditions> link = {})
    {
        host.emplace([&] { return Client{folder.Path(), "Host", plan}.Play(mode, true); });
        guest.emplace([&] { return Client{folder.Path(), "Guest", plan}.Play(mode, false); });
        server.emplace(Server::Options{.dataFolder = folder.Path() + "/server", .contentFolder = Resources::Folder()});
        if (link) {
            // Loses, at either share, the first report of the guest's place on its way to the server.
            constexpr int Seed = 1;
            relay.emplace(server->Rooms().port, *link, Seed);
            std::string config = Files::Read(Resources::Folder() + "/Server/config.txt").value();
            const std::string unwritten = R"("realtime": {"address": "")";
            ASSERT_NE(config.find(unwritten), std::string::npos);
            config.replace(config.find(unwritten), unwritten.size(),
                           fmt::format(R"("realtime": {{"address": "127.0.0.1:{}")", relay->Port()));
            Files::Write(folder.Path() + "/server/config.txt", config);
        }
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
    std::optional<LossyRelay> relay;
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

/// Where one client drew the other's car, against where that car really was on the same race clock.
struct Sighting {
    float time;
    float drawnLine;
    /// From where it was at that instant.
    float error;
    /// From the nearest place that it held while its report of it could still be on the way, and being eased
    /// towards: the link, a report every third frame and the easing keep the drawn car that far behind.
    float astray;
};

constexpr float ReportAge = 0.5f;

std::vector<Sighting> Sightings(const Report& observer, const Report& rival)
{
    std::vector<Sighting> sightings;
    const std::vector<Frame>& real = rival.frames;
    for (const Frame& seen : observer.frames) {
        const auto after = std::ranges::upper_bound(real, seen.time, {}, &Frame::time);
        if (after == real.begin() || after == real.end())
            continue;
        const Frame& before = *std::prev(after);
        const float line =
            Lerp(before.ownLine, after->ownLine, (seen.time - before.time) / (after->time - before.time));
        float astray = std::abs(seen.otherLine - line);
        for (auto held = std::ranges::lower_bound(real, seen.time - ReportAge, {}, &Frame::time); held != after; ++held)
            astray = std::min(astray, std::abs(seen.otherLine - held->ownLine));
        sightings.push_back({seen.time, seen.otherLine, std::abs(seen.otherLine - line), astray});
    }
    return sightings;
}

/// When the car was drawn further from where it was than that for the longest time, and for how long.
std::pair<float, float> LongestAstray(const std::vector<Sighting>& sightings, float distance)
{
    std::pair<float, float> longest;
    std::optional<float> astraySince;
    for (const Sighting& sighting : sightings) {
        if (sighting.astray <= distance)
            astraySince.reset();
        else if (!astraySince)
            astraySince = sighting.time;
        else if (sighting.time - *astraySince > longest.second)
            longest = {*astraySince, sighting.time - *astraySince};
    }
    return longest;
}

/// Times that the drawn car slid across faster than the real one ever moved.
int Jumps(const std::vector<Sighting>& sightings, const Report& rival)
{
    float fastest = 0;
    for (std::size_t index = 1; index < rival.frames.size(); ++index) {
        const Frame& from = rival.frames[index - 1];
        const Frame& to = rival.frames[index];
        if (to.time > from.time)
            fastest = std::max(fastest, std::abs(to.ownLine - from.ownLine) / (to.time - from.time));
    }
    int jumps = 0;
    bool sliding = false;
    for (std::size_t index = 1; index < sightings.size(); ++index) {
        const Sighting& from = sightings[index - 1];
        const Sighting& to = sightings[index];
        const bool fast =
            to.time > from.time && std::abs(to.drawnLine - from.drawnLine) / (to.time - from.time) > 1.5f * fastest;
        jumps += fast && !sliding;
        sliding = fast;
    }
    return jumps;
}

float Median(std::vector<float> values)
{
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

class TwoPlayersOverABadLink : public TwoPlayers, public testing::WithParamInterface<float> {
protected:
    /// Each holds still through the countdown and for several seconds after steering, and for the last seconds, so
    /// that the news of every crash has time to arrive.
    static Plan Holding() { return {.waitDuration = 8, .playDuration = 16, .holds = {{8, 12}, {14, 99}}}; }

    static void ExpectSeenWhereItWas(const Report& observer, const Report& rival)
    {
        const std::vector<Sighting> sightings = Sightings(observer, rival);
        ASSERT_GT(sightings.size(), 300u) << observer.own.name;
        constexpr float Grace = 0.5f;
        const auto [since, astray] = LongestAstray(sightings, rival.lane);
        EXPECT_LT(astray, Grace) << observer.own.name << " lost " << rival.own.name << " at " << since;

        std::vector<float> errors;
        std::ranges::transform(sightings, std::back_inserter(errors), &Sighting::error);
        const float minutes = (sightings.back().time - sightings.front().time) / 60;
        fmt::print(
            "{} saw {} off by {:.2f} m in the median and {:.2f} m at worst, a lane astray for {:.2f} s at longest, "
            "and jump {:.1f} times a minute\n",
            observer.own.name, rival.own.name, Median(errors), std::ranges::max(errors), astray,
            static_cast<float>(Jumps(sightings, rival)) / minutes);
    }

    /// Every crash and nitro, but for a crash whose news may still be on its way when the race ends.
    static void ExpectDeedsSeen(const Report& observer, const Report& rival)
    {
        constexpr float NewsTime = 2;
        const float lastSure = rival.frames.back().time - NewsTime;
        const auto sure =
            std::ranges::find_if(rival.frames, [&](const Frame& frame) { return frame.time >= lastSure; });
        ASSERT_NE(sure, rival.frames.end());
        EXPECT_GT(rival.own.crashes, 0);
        EXPECT_THAT(observer.other.crashes,
                    testing::AllOf(testing::Ge(sure->ownCrashes), testing::Le(rival.own.crashes)));
        EXPECT_EQ(std::pair(observer.other.nitros, rival.own.nitros), std::pair(1, 1));
    }
};

TEST_P(TwoPlayersOverABadLink, SeeEachOtherWhereTheyAre)
{
    Launch(Mode::Friends, Holding(), LossyRelay::Conditions{.loss = GetParam(), .delay = 75ms});
    const bool hostFinished = host->Succeeded();
    ASSERT_TRUE(guest->Succeeded() && hostFinished);
    const Report a = ReportOf("Host");
    const Report b = ReportOf("Guest");
    EXPECT_EQ(a.track, b.track);
    ExpectSeenWhereItWas(a, b);
    ExpectSeenWhereItWas(b, a);
    ExpectDeedsSeen(a, b);
    ExpectDeedsSeen(b, a);
}

INSTANTIATE_TEST_SUITE_P(Losing, TwoPlayersOverABadLink, testing::Values(0.1f, 0.25f), [](const auto& loss) {
    return fmt::format("{}PercentEachWay", std::lround(100 * loss.param));
});

} // namespace
