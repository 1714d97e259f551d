// Feeds the client damaged answers of the game server: configuration, news, profiles and replies. The first byte picks
// a sound text, and each following pair of bytes overwrites one of its characters, so that most inputs get past the
// parser. Whatever is accepted must then be safe to use.

#include "Fuzzing.h"
#include "core/helpers/Utilities.h"
#include "data/config/GlobalConfig.h"
#include "data/config/News.h"
#include "data/profile/Profile.h"
#include "data/server/Network.h"
#include "driver/TemporaryFolder.h"
#include "engine/device/Folders.h"
#include "engine/scene/Task.h"

namespace {

using Fuzzing::Require;

namespace Online = Halvik::Online;

constexpr std::string_view Car = R"({"i":[100,2,1],"l":{"di":[0,1,2,3,4]},"c":{"di":[257,10,0,10,20,230,70]}})";

// A refused text ends the check here. An accepted one is already the configuration that Profile
// works with.
void UseConfiguration(const std::string& text)
{
    if (!GlobalConfig::SetData(text))
        return;
    const Config::Models::RemoteData& remote = GlobalConfig::RemoteConfig();
    // The sample has 1 for the time and the count, and one overwritten digit makes either 0. Such
    // a value has to be refused or replaced before it can be read here.
    Require(remote.fuel.time > 0 && remote.storyRaces.count > 0 && Profile::FuelCapacity() > 0);
    // The drivers are held by pointer, so an accepted list may not contain an empty one, and
    // looking up any index must not crash.
    for (const auto& driver : remote.drivers)
        Profile::GetDriver(driver->index);
    Require(FromJson<Config::Models::RemoteData>(ToJson(remote)).has_value());
}

void UseNews(const std::string& text)
{
    // Nothing is required of the answer: damaged news may be shown or dropped, as long as both
    // calls return.
    News::SetData(text);
    News::Exists();
}

void UseProfile(const std::string& text)
{
    const auto record = FromJson<ProfileData::NetData>(text);
    if (!record)
        return;
    // The record goes into the one global profile, and the calls below work on it there. What they
    // grant or set is then part of the round trip at the end.
    Profile::Data().netdata = *record;
    Profile::Racers::GetCurrentProfile()->Custom().WheelCamber();
    Profile::Racers::CurrentPower();
    Profile::SetSkillOffset(Profile::TotalRaces());
    Profile::Grant("fuzz", "", 10000, 1000000);
    Profile::Data().LifeTime();
    Require(FromJson<ProfileData>(ToJson(Profile::Data())).has_value());
}

// Gives one text to three requests with different readers, so each sample also reaches two readers
// it was not made for.
void UseReply(const std::string& text)
{
    Web::Intercept([&](const WebRequest&) { return WebReply{.status = 200, .body = text}; });
    int answers = 0;
    // Takes any arguments, since the three callbacks have different ones.
    const auto count = [&](const auto&...) { ++answers; };
    Network::GetPlayerInfo("abcdef", count);
    Network::GetTopPlayersAndLegends(count);
    Online::TranserAccount("abcdef", "key", count);
    Time::BeginFrame();
    // The replies are delivered first, and then the tasks that waited for them go on. Asking for
    // the count any earlier could miss an answer.
    Web::Poll();
    Tasks::Resume(Wait::Phase::Update);
    Tasks::ReleaseFinished();
    // The interceptor refers to text, which belongs to the caller, so it must not outlast this
    // call.
    Web::Intercept({});
    // A reply that cannot be read must still be answered, or a screen would wait for it forever.
    Require(answers == 3);
}

struct Sample {
    void (*use)(const std::string&);
    std::string text;
};

std::vector<Sample> Prepare(const std::string& folder)
{
    Log::SetPrintLevel(Log::Level::Error);
    // The folders are redirected before the first sample is used, so that the profile is not kept
    // among the player's own files.
    Folders::Current() = Folders::Locate(folder, "fuzz");
    // The public profile travels compressed inside a string of the reply, so damage can strike the
    // packed text as well as the JSON around it.
    const std::string publicProfile =
        Halvik::Utilities::CompressString(fmt::format(R"({{"i":[100,3],"rp":[{}]}})", Car));
    return {{UseConfiguration, R"({"fuel":{"count":1,"time":1},"storyRaces":{"count":1},"drivers":[{"index":3}],)"
                               R"("specialPackages":[{"discount":99,"racerIds":{"x":10,"y":20,"z":30}}]})"},
            {UseNews, R"({"list":[{"number":2147483647,"reward":1,"message":"\u0622"},{"google":false}]})"},
            {UseProfile, fmt::format(R"({{"v":74,"t":-9223372036854775807,"i":[0,0,100,0,0,0,73,0,0,0],"dr":[1],)"
                                     R"("ci":[{{"k":1,"v":2,"c":3}}],"rp":[{}],"p":["N1"]}})",
                                     Car)},
            {UseReply, fmt::format(R"({{"msg":"ok","data":{{"data":"{}","assets":[{{"asset":"r25"}}],"likes":[]}}}})",
                                   publicProfile)},
            {UseReply, R"({"msg":"ok","data":{"total":[{"username":"abcdef","score":1000,"rank":1}]}})"},
            {UseReply, R"({"msg":"ok","data":"token\u0020text"})"}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size)
{
    // The folder comes first because Prepare needs its path, and at exit it goes last.
    static const TemporaryFolder folder;
    static const std::vector<Sample> samples = Prepare(folder.Path());
    if (size == 0)
        return 0;
    // With six samples, a first byte of 8 picks index 2, the profile. It is a copy, so the sound
    // text survives.
    Sample sample = samples[bytes[0] % samples.size()];
    for (size_t index = 1; index + 1 < size; index += 2)
        sample.text[bytes[index] % sample.text.size()] = static_cast<char>(bytes[index + 1]);
    sample.use(sample.text);
    return 0;
}
