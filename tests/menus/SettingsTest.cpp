/*
 * Taps the controls of the settings screen and of several popups, then reads back the setting, the
 * opened link or the answer given to a callback. HubGame records links instead of opening them, so
 * they can be compared as text. Popups that a test opens through the game manager are settled
 * before they are used. Remote configuration, news and stored preferences are put in place before
 * the screen or popup that reads them opens.
 */
#include "core/audio/AudioManager.h"
#include "core/helpers/CoreEx.h"
#include "core/storage/Core.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/config/News.h"
#include "data/profile/Profile.h"
#include "engine/device/Preferences.h"
#include "garage/rewards/Popup_Rewards.h"
#include "menus/HubGame.h"
#include "menus/home/State_Home.h"
#include "menus/popups/Popup_Cast.h"
#include "menus/popups/Popup_ChatPool.h"
#include "menus/popups/Popup_LeagueRacerOffer.h"
#include "menus/popups/Popup_News.h"
#include "menus/popups/Popup_RateUs.h"
#include "menus/settings/GameSettings.h"
#include "menus/settings/Popup_AutoConfig.h"
#include "menus/settings/Popup_Languages.h"
#include "menus/settings/Popup_SteeringMode.h"
#include "menus/settings/State_Settings.h"
#include "race/hud/PlayerHud.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"

#include <gmock/gmock.h>

namespace {

namespace LocalKit = Halvik::Localization::LocalKit;
using testing::HasSubstr;
using testing::Not;

TEST(SettingsScreen, EachSwitchWritesItsOwnSetting)
{
    using namespace GameSettings;
    HubGame game;
    game.Open<State_Settings>();
    // A row holds the tab, the control, the getter that reports the setting and the value expected
    // before the tap. Because the default is checked first, a switch that also flipped the setting
    // of a later row would make that later row fail.
    const std::tuple<std::string, std::string, bool (*)(), bool> switches[] = {
        {"GameTab", "WaitMore", WaitMore, false},
        {"GameTab", "NameTags", PlayerHud::DisplayBox, true},
        {"NoticesTab", "FullFuel", IsFullFuelActiveNotificationActive, true},
        {"NoticesTab", "FreeBox", IsFreePackageNotificationActive, true},
        {"NoticesTab", "NewSeason", IsNewLeagueNotificationActive, true},
        {"NoticesTab", "BlackMarket", IsBlackMarketActive, true},
        {"NoticesTab", "Reminders", IsCommonsNotificationActive, true},
    };
    for (const auto& [tab, row, isOn, byDefault] : switches) {
        game.Tap(tab);
        EXPECT_EQ(isOn(), byDefault) << row;
        game.Tap("State_Settings/" + row + "/Switch");
        EXPECT_NE(isOn(), byDefault) << row;
    }

    game.Tap("GameTab");
    // The tap is expected to land at the middle of the slider, which gives a volume of 0.5 with
    // 0.02 to spare on either side.
    game.Tap("Music/Slider");
    EXPECT_NEAR(AudioManager::MusicVolume(), 0.5, 0.02);
}

TEST(SettingsScreen, ReopensOnTheLastTabOrElseTheFirst)
{
    HubGame game;
    game.Open<State_Settings>();
    game.Tap("AboutTab");
    game.Open<State_Settings>();
    EXPECT_TRUE(game.TextOf("AboutSection/Version").starts_with("v:"));
    EXPECT_FALSE(game.TryFind("GameSection"));

    // Index 7 belongs to no tab, so the screen must fall back to the first one and not open
    // without a section.
    State_Settings::SetLastSelectedSecionIndex(7);
    game.Open<State_Settings>();
    EXPECT_TRUE(game.TryFind("GameSection"));
}

TEST(SettingsScreen, OffersOnlyTheLinksThatHaveAnAddress)
{
    HubGame game;
    // Replaces the whole group of addresses. Members that are not named here take their defaults,
    // which leaves the survey as the link to be offered.
    GlobalConfig::RemoteConfig().socials = {.contactSurveyUrl = "https://example.org/survey"};
    game.Open<State_Settings>();
    game.Tap("AboutTab");
    EXPECT_FALSE(game.TryFind("Links/GroupChat"));
    game.Tap("Links/Survey");
    EXPECT_EQ(game.links, std::vector<std::string>{"https://example.org/survey"});
}

TEST(SettingsScreen, TheSupportMailNamesTheAccountButOnlyPartOfTheDevice)
{
    HubGame game;
    State_Settings::SendEmail("a@bc");
    State_Settings::SendEmail("help@example.org");
    // Two mails were asked for and one link is expected, so "a@bc" was turned down as an address.
    // This has to be an ASSERT, because the next line reads the first element.
    ASSERT_EQ(game.links.size(), 1);
    const std::string& mail = game.links[0];
    const std::string& device = Halvik::Core::DeviceId();
    EXPECT_TRUE(mail.starts_with("mailto:help@example.org?subject=" + CoreEx::EscapeURL("Support - "))) << mail;
    // The expected parts are escaped in the same way as the mail, separators and line breaks
    // included, or they would not be found in the link.
    EXPECT_THAT(mail, HasSubstr(CoreEx::EscapeURL("|\r\nUsername:" + Account::Username() + "|")));
    EXPECT_THAT(mail, HasSubstr(CoreEx::EscapeURL("|\r\nDeviceId:" + device.substr(0, 8) + "|")));
    // Eight characters of the device id are present and nine are not, which pins the cut at
    // exactly eight.
    EXPECT_THAT(mail, Not(HasSubstr(device.substr(0, 9))));
}

TEST(SettingsScreen, ItsPopupsChangeTheSteeringTheGraphicsAndTheLanguage)
{
    HubGame game;
    game.Open<State_Settings>();
    game.TapInto<Popup_SteeringMode>("Steering/Change");
    game.TapInto<State_Settings>("Popup_SteeringMode/Easy");
    EXPECT_EQ(GameSettings::SteeringMode(), RaceInfo::SteeringMode::Easy);
    EXPECT_EQ(game.Find("Steering/Mode").GetComponent<Image>()->sprite->Name(), "Easy");

    // No button is tapped to leave this popup: it has to close by itself and give way to the
    // settings.
    game.TapInto<Popup_AutoConfig>("Graphics/Test");
    game.WaitFor<State_Settings>();

    game.TapInto<Popup_Languages>("Language/Change");
    game.Tap("Popup_Languages/Persian");
    game.TapInto<State_Settings>("Popup_Languages/Continue");
    // Persian is written from right to left, so the language and the direction of the text must
    // change together.
    EXPECT_TRUE(LocalKit::IsPersian() && LocalKit::IsRtl());
}

TEST(SettingsScreen, AStoredSteeringOfNoKnownModeIsTheNormalOne)
{
    HubGame game;
    // None of these numbers is a known mode. They are written straight to the preferences, and the
    // screen is reopened for each so that its picture is chosen anew.
    for (const int stored : {0, 4, -1}) {
        Preferences::SetInt("Settings.SteeringMode", stored);
        EXPECT_EQ(GameSettings::SteeringMode(), RaceInfo::SteeringMode::Normal) << stored;
        game.Open<State_Settings>();
        EXPECT_EQ(game.Find("Steering/Mode").GetComponent<Image>()->sprite->Name(), "Normal") << stored;
    }
}

TEST(Rating, ComesWithEnoughFunAndOnlyFiveStarsLeadToTheStore)
{
    HubGame game;
    // A value of 30 is enough for the home screen to bring up the popup. Leaving it by Escape
    // lowers the value to 15, which is too little, so the next visit stays on the home screen.
    Popup_RateUs::SetPlayerInjoy(true, 30);
    game.Open<State_Home>();
    game.WaitFor<Popup_RateUs>();
    EXPECT_FALSE(game.CanTap("Popup_RateUs/Send"));
    game.Press(Key::Escape);
    EXPECT_EQ(Popup_RateUs::PlayerInjoyed(), 15);
    game.Open<State_Home>();
    EXPECT_TRUE(GameDriver::Showing<State_Home>());

    for (const int stars : {4, 5}) {
        Popup_RateUs::Test();
        game.WaitFor<Popup_RateUs>();
        game.Tap(fmt::format("Star{}", stars));
        game.TapInto<Popup_Confirm>("Popup_RateUs/Send");
        EXPECT_EQ(Popup_RateUs::RateUsValue(), stars);
        // Both ratings end in a Popup_Confirm, but the Ok button exists for five stars alone.
        // Cancel is there in both cases, so the loop can leave the same way.
        EXPECT_EQ(game.TryFind("Popup_Confirm/Ok") != nullptr, stars == 5);
        game.TapInto<State_Home>("Popup_Confirm/Cancel");
    }
}

TEST(NewsPopup, MarksEveryUnreadItemAndPaysARewardOnce)
{
    HubGame game;
    GlobalConfig::RemoteConfig().socials.store_google = "https://example.org/store";
    News::SetData(R"({"list": [{"number": 3, "message": "three"}, {"number": 5, "message": "five"},
        {"number": 7, "message": "seven", "actionTitle": "Take", "reward": 2000000, "actionUrlGoogle": "UPDATE"}]})");
    // Items numbered above 4 count as unread, so 5 and 7 get the mark and 3 does not.
    Profile::SetNews(4);
    const int coins = Profile::Coins();

    Base::gameManager()->OpenPopup<Popup_News>();
    game.Settle();
    // Joins the rows into one string, with a star after an unread message. A single comparison
    // then covers the marks, the number of rows and their order, highest number first.
    std::string rows;
    for (SceneObject* row : game.FindAll("Popup_News/Item"))
        rows += row->Find("Message")->GetComponent<Label>()->text + (row->Find("Mark/New")->IsActive() ? "* " : " ");
    EXPECT_EQ(rows, "seven* five* three ");
    // Opening the popup is enough to mark the items as read.
    EXPECT_FALSE(News::Exists());

    game.TapInto<Popup_Rewards>("Popup_News/Action");
    EXPECT_EQ(Profile::Coins(), coins + 2'000'000);
    EXPECT_EQ(game.links, std::vector<std::string>{"https://example.org/store"});

    game.DismissPopups();
    Base::gameManager()->OpenPopup<Popup_News>();
    game.Settle();
    // The reward was taken on the first visit, so on reopening the button is still there but
    // cannot be tapped for a second payment.
    EXPECT_FALSE(game.CanTap("Popup_News/Action"));
}

TEST(SmallPopups, CloseAndThenAnswer)
{
    HubGame game;
    // No phrase has the index -1, so a callback that is not made would fail the check below.
    int phrase = -1;
    Base::gameManager()->OpenPopup<Popup_ChatPool>()->Setup([&](int index) { phrase = index; });
    game.Settle();
    game.TapInto<State_Home>("Popup_ChatPool/Phrase");
    EXPECT_EQ(phrase, std::ssize(GlobalConfig::Chats()) - 1);

    std::vector<bool> answers;
    // Three buttons yield two answers, false and then true, so one of them returns to the home
    // screen without calling back.
    for (const std::string button : {"Offer", "Close", "Resume"}) {
        Base::gameManager()->OpenPopup<Popup_LeagueRacerOffer>()->Setup(
            2, [&](bool answer) { answers.push_back(answer); });
        game.Settle();
        game.TapInto<State_Home>("Popup_LeagueRacerOffer/" + button);
    }
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST(SmallPopups, TheCastRollsByOnce)
{
    HubGame game;
    Popup_Cast::FirstDisplay();
    // The cast must still be showing after a wait of 48 and be gone within 3 more. The second call
    // then has to do nothing.
    game.Wait(48);
    EXPECT_TRUE(GameDriver::Showing<Popup_Cast>());
    game.WaitFor<State_Home>(3);
    Popup_Cast::FirstDisplay();
    EXPECT_FALSE(GameDriver::Showing<Popup_Cast>());
}

} // namespace
