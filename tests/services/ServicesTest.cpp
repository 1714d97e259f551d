/*
 * Runs the services around the game (consent, analytics, adverts, store, notifications, sharing)
 * against a desktop platform and checks what reaches it. ScriptedServices replaces that platform
 * where a test needs scripted consent or a record of what was sent; it is installed before the
 * driver is created, so that start-up already meets it. Other tests use the desktop platform as it
 * is and catch its effects through a launcher callback, the clipboard or the files written. Much
 * of the state is static, so tests set or clear what they depend on. Time is simulated: drivers
 * wait in game time and Time::Advance moves the clock.
 */
#include "app/Services_SpecialEvents.h"
#include "core/storage/Core.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "driver/RaceDriver.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "services/Store.h"
#include "services/ads/AdLogic.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GlobalAnalytics.h"
#include "services/consent/Services_CMP_ATT.h"
#include "services/native/DesktopServices.h"
#include "services/native/Popup_Advert.h"
#include "services/notifications/LocalPush.h"
#include "services/notifications/MobileNotification.h"
#include "services/sharing/SocialAndSharing.h"
#include "ui/popups/Popup_Confirm.h"

#include <gmock/gmock.h>

namespace {

using namespace Halvik;
using namespace Halvik::Services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A platform whose consent dialogue goes as scripted, and which remembers what it was sent.
struct ScriptedServices final : DesktopServices {
    // The defaults describe a platform that agrees to everything and has no form to show, so a
    // test names just the answers that differ.
    struct Consent {
        bool updates = true;
        bool formLoads = true;
        // Counts the forms that must still load before CanRequestAds turns true, which it does at
        // exactly 0.
        int formsUntilAgreed = 0;
        TrackingStatus tracking = TrackingStatus::Authorized;
    };

    static ScriptedServices& Install(Consent consent)
    {
        // Ownership goes to NativeServices. The cast below relies on Get() returning the object
        // installed here.
        NativeServices::Install(std::make_unique<ScriptedServices>());
        auto& services = static_cast<ScriptedServices&>(Get());
        services.consent = consent;
        return services;
    }

    bool CanRequestAds() override { return consent.formsUntilAgreed == 0; }
    // Answers before it returns, as the other scripted calls do, so callers see their callback run
    // inside the request.
    void RequestConsentInfoUpdate(std::function<void(ConsentResult)> answer) override { answer({consent.updates}); }
    TrackingStatus CurrentTracking() override { return consent.tracking; }

    void Send(const AnalyticsEvent& event) override
    {
        sent.push_back(event.id);
        // The frame rate is the one event whose value is kept. It must carry one, as value()
        // throws on an empty optional.
        if (event.id == "AFPS")
            frameRates.push_back(event.value.value());
    }

    void ShowConsentFormIfRequired(std::function<void(ConsentResult)> answer) override
    {
        // The bool counts as 1 or 0: a form that loads takes one off, while one that fails leaves
        // the count, and so CanRequestAds, as it was.
        consent.formsUntilAgreed -= consent.formLoads;
        answer({consent.formLoads});
    }

    void ShowInterstitial(std::string_view, std::function<void(bool)> answer) override
    {
        ++interstitials;
        answer(true);
    }

    Consent consent;
    std::vector<std::string> sent;
    std::vector<double> frameRates;
    int interstitials = 0;
};

TEST(Consent, TheWaitEndsHoweverThePlatformAnswers)
{
    // The second case needs three loaded forms, 3 to 2 to 1 to 0, before ads may be requested. The
    // third and fourth never get there, because the update or the form fails. In the last the form
    // succeeds but tracking is denied, which alone is enough to withhold the analytics consent.
    const std::pair<ScriptedServices::Consent, bool> cases[] = {
        {{}, true},
        {{.formsUntilAgreed = 3}, true},
        {{.updates = false, .formsUntilAgreed = 1}, false},
        {{.formLoads = false, .formsUntilAgreed = 1}, false},
        {{.formsUntilAgreed = 1, .tracking = TrackingStatus::Denied}, false},
    };
    Driver driver;
    for (int index = 0; const auto& [consent, mayTrack] : cases) {
        // Both flags are static and keep the result of the case before, so they are put back to
        // the values from which a change can be seen.
        Services_CMP_ATT::Waiting = true;
        Services_CMP_ATT::IsConsentGameAnalytics = false;
        ScriptedServices::Install(consent);
        Services_CMP_ATT::Initialize();
        driver.Wait(3);
        EXPECT_FALSE(Services_CMP_ATT::Waiting) << index;
        EXPECT_EQ(Services_CMP_ATT::IsConsentGameAnalytics, mayTrack) << index++;
    }
}

TEST(GameAnalytics, SendsItsVocabularyAndEachFirstTimeEventOnce)
{
    ScriptedServices& services = ScriptedServices::Install({});
    const GameDriver game;
    // Drops what start-up has sent, so that the list below holds the events of this test alone.
    services.sent.clear();
    GlobalAnalytics::DisplayTutorial("league_test");
    GlobalAnalytics::DisplayTutorial("league_test");
    Analytics::LevelStart({"one", "two", "three", "four"});
    Profile::Grant("news", "reward", 0, 5);
    // The list is exact and in order. The two tutorial calls together leave one pair of ftue ids,
    // the level start leaves nothing, and the grant joins its two names into news_reward.
    EXPECT_THAT(services.sent, ElementsAre("ftue:dialog:leagues:test", "ftue_dialog_leagues_test", "news_reward"));
}

TEST(GameAnalytics, NothingIsSentWithoutConsent)
{
    const ScriptedServices& services = ScriptedServices::Install({.tracking = TrackingStatus::Denied});
    const GameDriver game;
    Profile::Grant("news", "reward", 0, 5);
    EXPECT_THAT(services.sent, IsEmpty());
    // Without consent the caller's own default comes back, here the 7.
    EXPECT_EQ(GlobalAnalytics::GetRemoteConfig("ad_int_delay", 7), 7);
}

TEST(GameAnalytics, LocalRemoteValuesOverrideTheTuning)
{
    // Declared before the game that reads from it, so it is destroyed after it.
    const TemporaryFolder folder;
    Files::Write(folder.Path() + "/remote-values.json", R"({"variant": "2", "values": {"ad_int_delay": 77,
        "bot_crash": "junk", "skill_range": "70|x", "skill_factor": "70"}})");
    const GameDriver game{{.driver = {.folder = folder.Path()}}};
    const auto& remote = GlobalConfig::RemoteConfig();
    // The expected values are read from the packaged file and not written here, so retuning that
    // file does not break the test.
    const Config::Models::ABTest packaged =
        FromJson<Config::Models::RemoteData>(*Files::Read(Files::ContentFolder() + "/Server/config.txt"))->abTest;
    EXPECT_EQ(GlobalAnalytics::variantId, "2");
    EXPECT_EQ(remote.ad.interstiTime, 77);
    // A value that cannot be parsed leaves the packaged one in place, and does not spoil the
    // others in the file.
    EXPECT_EQ(remote.abTest.botCrash.value, packaged.botCrash.value);
    // The halves of "70|x" are taken one by one: 70 replaces the first, and x leaves the second as
    // packaged.
    EXPECT_EQ(remote.abTest.skillRange.valueX, 70);
    EXPECT_EQ(remote.abTest.skillRange.valueY, packaged.skillRange.valueY);
    // "70" has no separator, so it is not taken as a pair and even its readable number is ignored.
    EXPECT_EQ(remote.abTest.skillFactors.valueX, packaged.skillFactors.valueX);
}

TEST(GameAnalytics, TheLocalFileIsBoundedAndHoldsNoCredential)
{
    GameDriver game;
    const std::string file = Folders::Current().home + "/analytics.jsonl";
    // The file is read right after a change of the paused state, here and below, because that is
    // when the events are expected to be in it.
    game.SetPaused(true);
    EXPECT_THAT(Files::Read(file).value(), testing::AllOf(HasSubstr("\"user\""), Not(HasSubstr(Core::DeviceId()))));

    for (int index = 0; index < 5000; ++index)
        Analytics::GameAnalyticsEvent(fmt::format("event{}", index), 1);
    game.SetPaused(false);
    const std::string lines = Files::Read(file).value();
    EXPECT_LE(lines.size(), DesktopServices::LargestEventsFile);
    // A start with {"kind" shows that trimming leaves no half line at the front, and event4999
    // shows that the newest events are the ones kept.
    EXPECT_THAT(lines, testing::AllOf(testing::StartsWith("{\"kind\""), HasSubstr("event4999")));
}

TEST(GameAnalytics, TheFrameRateCountsOnlyItsOwnWindowsPausesAndNeedsConsent)
{
    const ScriptedServices& services = ScriptedServices::Install({});
    RaceDriver game;
    game.frameSeconds = 1.0f / 30;
    // The clock moves while the game is paused, so no frames are drawn for that time.
    const auto stayAway = [&](double seconds) {
        game.SetPaused(true);
        Time::Advance(seconds);
        game.SetPaused(false);
    };

    // One absence lies before the race and one of 4 seconds inside it; neither may lower the
    // measured rate.
    stayAway(8);
    game.StartRace({.seconds = 90, .racers = 1});
    game.Wait(5);
    stayAway(4);
    game.Wait(15);
    // Withdrawn before the last submission, so that this one must send nothing and the list stays
    // at one value.
    Services_CMP_ATT::IsConsentGameAnalytics = false;
    game.Wait(2);
    Services_SpecialEvents::SubmitFPS();
    // Twenty seconds of play at 30 frames a second are 600 frames. Spread over 24 seconds, with
    // the absence counted, they would give 25 and miss the tolerance of 1.
    EXPECT_THAT(services.frameRates, ElementsAre(testing::DoubleNear(30, 1)));
}

TEST(Adverts, InterstitialsKeepTheirDistanceAndAlwaysCallBack)
{
    const ScriptedServices& services = ScriptedServices::Install({});
    GameDriver game;
    GlobalConfig::RemoteConfig().ad.interstiTime = 2;
    int callbacks = 0;
    // With a distance of 2 seconds the first advert shows at once, the second request comes after
    // 1 second and is skipped, and the third comes 2.5 seconds after the first and shows. Were the
    // skipped request to restart the count, the third would be only 1.5 seconds away and fail.
    for (const float pause : {0.0f, 1.0f, 1.5f}) {
        game.Wait(pause);
        AdLogic::ShowInterstitial([&] { ++callbacks; });
    }
    AdLogic::SetTurnOffInterstitial(true);
    // Longer than the distance, so that the switch alone holds this advert back.
    game.Wait(3);
    AdLogic::ShowInterstitial([&] { ++callbacks; });
    EXPECT_EQ(services.interstitials, 2);
    // Skipped and switched-off requests call back too: four requests, four callbacks, two adverts.
    // A caller that waits for the callback would otherwise hang.
    EXPECT_EQ(callbacks, 4);
}

TEST(Adverts, TheCardRewardsOnlyThoseWhoSitItOutAndAnswersOnce)
{
    GameDriver game;
    std::vector<bool> answers;
    // The first ending does nothing, so the card runs its full time. The others close it by its
    // button, by Escape and from outside through the game manager, which bypasses the card's own
    // controls.
    const Action endings[] = {[] {}, [&] { game.Tap("Popup_Advert/Close"); }, [&] { game.Press(Key::Escape); },
                              [] { Base::gameManager()->ClosePopup(true); }};
    for (const Action& ending : endings) {
        AdLogic::ShowRewarded([&](bool earned) { answers.push_back(earned); });
        // Stops 0.3 seconds short of the end, so each early close is just too early to earn the
        // reward. The 2 seconds after it pass the end and would bring out a second answer.
        game.Wait(Popup_Advert::Duration - 0.3f);
        ending();
        game.Wait(2);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
}

TEST(Store, GrantsOnlyAfterAConfirmationAndOnlyOnTheBuiltInServer)
{
    GameDriver game;
    int grants = 0;
    const auto ask = [&] { Store::Purchase({"gems_1", "Gems", "$0.99", 99}, [&] { ++grants; }); };
    ask();
    // A second request while the first is still being asked must not stack another popup.
    ask();
    game.Settle();
    EXPECT_EQ(game.FindAll("Popup_Confirm").size(), 1u);
    game.Press(Key::Escape);
    EXPECT_EQ(grants, 0);

    // The open store takes the count from 0 to 1. The closed one still asks and is confirmed, but
    // the count has to stay at 1.
    for (const bool isOpen : {true, false}) {
        DesktopServices::isStoreOpen = isOpen;
        ask();
        game.WaitFor<Popup_Confirm>();
        game.Tap("Popup_Confirm/Ok");
        EXPECT_EQ(grants, 1);
    }
}

TEST(Notifications, ThoseDueWhileMinimisedAppearAndReturningCancelsTheRest)
{
    GameDriver game;
    std::vector<std::string> shown;
    // Records the last argument of each command, which is the message text here, and reports
    // success through the comma operator.
    Device::SetLauncher([&](const std::vector<std::string>& command) { return shown.push_back(command.back()), true; });
    // Removes the game's own handlers, so that the three delays below are the whole schedule.
    MobileNotification::OnScheduleNotification.Clear();
    MobileNotification::OnScheduleNotification.Add([] {
        for (const int delay : {9, 20, 500})
            MobileNotification::SendNotification(delay, "Title", std::to_string(delay), "app_icon");
    });
    game.SetPaused(true);
    // After 30 seconds the delays of 9 and 20 have passed and 500 has not. Only "20" is expected
    // to appear; the 9 second one is not shown.
    Time::Advance(30);
    Application::OnPausedTick()();
    game.SetPaused(false);
    // Goes beyond the 500 seconds, so the last notification would appear now if returning to the
    // game had not cancelled it.
    Time::Advance(600);
    Application::OnPausedTick()();
    EXPECT_THAT(shown, ElementsAre("20"));
}

TEST(Notifications, APlugInScheduleReachesOnlyAnInjectedPlatform)
{
    struct Plugin final : ILocalPush {
        std::string LastNotificationUserdata() const override { return "opened"; }
        void Schedule(int delaySeconds, const std::string&, const std::string& message, const std::string&,
                      const std::string&) override
        {
            scheduled->push_back(std::to_string(delaySeconds) + " " + message);
        }
        std::vector<std::string>* scheduled;
    };
    std::vector<std::string> scheduled;
    // Injecting null takes away whatever an earlier test left, and puts LocalPush back to dropping
    // schedules and reporting no userdata.
    LocalPush::InjectService(nullptr);
    LocalPush::Schedule(5, "Title", "early", "", "");
    EXPECT_EQ(LocalPush::LastNotificationUserdata(), std::nullopt);

    auto plugin = std::make_unique<Plugin>();
    // Set before the injection, because the plugin then belongs to LocalPush.
    plugin->scheduled = &scheduled;
    LocalPush::InjectService(std::move(plugin));
    LocalPush::Schedule(60, "Title", "fuel", "", "app_icon");
    EXPECT_EQ(LocalPush::LastNotificationUserdata(), "opened");
    // Releases the plugin while the vector it points to still exists.
    LocalPush::InjectService(nullptr);
    EXPECT_THAT(scheduled, ElementsAre("60 fuel"));
}

TEST(Sharing, SavesWhatIsSharedAndKeepsSecretsOffTheClipboard)
{
    const GameDriver game;
    SocialAndSharing::ShareText("room 1234", "");
    SocialAndSharing::ShareSecretText("key abcd", "Account");
    // The secret was shared second, yet the clipboard still holds the first text; the secret is
    // shown in a popup instead.
    EXPECT_EQ(Device::Clipboard(), "room 1234");
    EXPECT_TRUE(game.Showing<Popup_Confirm>());

    const std::string& folder = Folders::Current().pictures;
    std::vector<std::string> texts;
    for (const std::string& file : Files::List(folder))
        texts.push_back(*Files::Read(folder + '/' + file));
    // A title stands above the text with an empty line between, and an empty title leaves no gap.
    // The order is left open because the test does not depend on the file names.
    EXPECT_THAT(texts, testing::UnorderedElementsAre("room 1234\n", "Account\n\nkey abcd\n"));
}

TEST(Sharing, NamesAndAddressesCannotChangeTheirLink)
{
    std::vector<std::string> links;
    Device::SetLauncher([&](const std::vector<std::string>& command) { return links.push_back(command.back()), true; });
    // The question mark and the equals sign must arrive as %3F and %3D. Left raw, they would end
    // the address and add a bcc field to the mail.
    SocialAndSharing::SendEmail("a@b.c?bcc=x", "Hi", "Text");
    // An address that ends in a dot opens nothing, which is why three calls give two links.
    SocialAndSharing::SendEmail("a@b.", "Hi", "Text");
    // An encoded slash keeps the name a single path segment, so the dots cannot climb to another
    // page.
    SocialAndSharing::OpenTelegram("x/../y");
    EXPECT_THAT(links, ElementsAre("mailto:a@b.c%3Fbcc%3Dx?subject=Hi&body=Text", testing::EndsWith("/x%2F..%2Fy")));
}

} // namespace
