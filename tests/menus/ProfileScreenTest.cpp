/*
 * Drives the profile screen by taps and typing, then compares the stored name, avatar, gems and
 * account state with what the player should end up with. Tests begin by building a HubGame, whose
 * destructor also checks that no errors were left in the log. Baselines such as gems or coins are
 * read before the screen opens. Online::SetStop acts outside the game object, so tests that stop
 * the service start it again themselves.
 */
#include "BuildSettings.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "engine/device/Application.h"
#include "menus/HubGame.h"
#include "menus/home/State_Home.h"
#include "menus/popups/Popup_News.h"
#include "menus/profile/Popup_AccountSelection.h"
#include "menus/profile/Popup_TransferAccount.h"
#include "menus/profile/State_Profile.h"
#include "menus/settings/Popup_Languages.h"
#include "ui/localization/LocalKit.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_InputText.h"
#include "ui/popups/Popup_Loading.h"

namespace {

namespace Online = Halvik::Online;
namespace LocalKit = Halvik::Localization::LocalKit;

// Settles after the tap, so that the checks which follow read the state after the save and not
// during it.
void Save(HubGame& game)
{
    game.Tap("State_Profile/Save");
    game.Settle();
}

// Waits until the arrow can be tapped again, so that a following tap or check does not meet a
// picture still on its way.
void PickNextAvatar(HubGame& game)
{
    game.Tap("Faces/Increase");
    game.WaitUntil([&] { return game.CanTap("Faces/Increase"); }, "the picture");
}

TEST(ProfileScreen, TheFirstNameIsFreeAndLaterChangesCostOnePrice)
{
    HubGame game;
    const int gems = Profile::Gems();
    game.Open<State_Profile>();
    EXPECT_FALSE(game.CanTap("State_Profile/Save"));

    // The stored name loses both the leading word and the trailing space: "Player Ace " becomes
    // "Ace". The gems stay equal because this is the first name.
    game.Enter("State_Profile/Nickname", "Player Ace ");
    Save(game);
    EXPECT_EQ(Profile::Name(), "Ace");
    EXPECT_EQ(Profile::Gems(), gems);

    // The text has 30 letters and spaces, of which the first 16 are kept. Name and picture change
    // in the same save, so the price is taken once and not twice.
    game.Enter("State_Profile/Nickname", "A name of far too many letters");
    EXPECT_EQ(game.TextOf("Faces/Label"), "Default picture");
    PickNextAvatar(game);
    EXPECT_EQ(game.TextOf("Faces/Label"), "Picture 1");
    Save(game);
    EXPECT_EQ(Profile::Name(), "A name of far to");
    EXPECT_EQ(Account::Avatar(), 1);
    EXPECT_EQ(Profile::Gems(), gems - GlobalConfig::RemoteConfig().avatar.price);
}

TEST(ProfileScreen, AChangeThatIsNotMadeCostsNothing)
{
    HubGame game;
    // Names the account before the screen opens, so that the attempts below count as later, paid
    // changes and not as the free first name.
    Account::SetNickname("Ace");
    const int gems = Profile::Gems();
    game.Open<State_Profile>();

    game.Enter("State_Profile/Nickname", "<b>Bold");
    game.TapInto<Popup_Confirm>("State_Profile/Save");
    game.TapInto<State_Profile>("Popup_Confirm/Cancel");

    game.Enter("State_Profile/Nickname", "Comet");
    PickNextAvatar(game);
    // Here the name itself is acceptable, and it is the stopped service that leads to the message.
    Online::SetStop(true);
    game.TapInto<Popup_Confirm>("State_Profile/Save");
    game.TapInto<State_Profile>("Popup_Confirm/Cancel");
    Online::SetStop(false);

    // The price is now one gem more than the player owns, so this save fails on cost alone. The
    // checks come after the three attempts and would show a change or a payment made by any of
    // them.
    GlobalConfig::RemoteConfig().avatar.price = gems + 1;
    Save(game);
    EXPECT_EQ(Profile::Name(), "Ace");
    EXPECT_EQ(Account::Avatar(), 0);
    EXPECT_EQ(Profile::Gems(), gems);
}

TEST(ProfileScreen, ARenameKeepsAnAvatarWhosePictureIsMissing)
{
    HubGame game;
    // The picker has no picture for this id. A save that wrote back what the picker shows would
    // replace 77, although the player changed nothing but the name.
    constexpr int Unpictured = 77;
    Account::SetAvatar(Unpictured);
    game.Open<State_Profile>();
    game.Enter("State_Profile/Nickname", "Comet");
    Save(game);
    EXPECT_EQ(Profile::Name(), "Comet");
    EXPECT_EQ(Account::Avatar(), Unpictured);
}

TEST(ProfileScreen, OnlyTheAccessCodeSwitchesDebuggingOn)
{
    HubGame game;
    game.Open<State_Profile>();
    game.Enter("State_Profile/Nickname", "player");
    EXPECT_FALSE(GlobalConfig::DebugMode());
    // Neither entry is followed by a save, so typing alone must trigger the switch. The
    // expectation follows the build: with an empty code debugging has to stay off.
    const std::string code{BuildSettings::DebugAccessCode};
    game.Enter("State_Profile/Nickname", code);
    EXPECT_EQ(GlobalConfig::DebugMode(), !code.empty());
}

TEST(ProfileScreen, TheKeyIsMaskedUntilTappedAndStaysOffTheClipboard)
{
    HubGame game;
    game.Open<State_Profile>();
    EXPECT_TRUE(game.TextOf("Key/Value").starts_with("•••"));
    game.Tap("State_Profile/Key");
    EXPECT_EQ(game.TextOf("Key/Value"), Account::Password());

    // Puts a known text on the clipboard first, so that a key copied by Share would show up as a
    // difference.
    Device::SetClipboard("before");
    game.Tap("State_Profile/Share");
    EXPECT_EQ(Device::Clipboard(), "before");
}

TEST(ProfileScreen, OnlyASyncedProfileMayMakeWayForAnother)
{
    HubGame game;
    // The grant gives the profile a change that is not yet synced, which blocks Transfer until
    // Sync has run.
    Profile::Grant("test", "test", 1, 0);
    Account::SaveToLocal();
    game.Open<State_Profile>();
    EXPECT_FALSE(game.CanTap("State_Profile/Transfer"));
    game.TapInto<State_Profile>("State_Profile/Sync");
    EXPECT_FALSE(game.CanTap("State_Profile/Sync"));

    game.TapInto<Popup_TransferAccount>("State_Profile/Transfer");
    game.Enter("Popup_TransferAccount/User", "nobody");
    // The two attempts differ in the key alone: "no" leaves the transfer popup open, while the
    // longer wrong key gets as far as a Popup_Confirm.
    game.Enter("Popup_TransferAccount/Key", "no");
    game.TapInto<Popup_TransferAccount>("Popup_TransferAccount/Transfer");
    EXPECT_TRUE(GameDriver::Showing<Popup_TransferAccount>());
    game.Enter("Popup_TransferAccount/Key", "not the key");
    game.TapInto<Popup_Confirm>("Popup_TransferAccount/Transfer");
}

TEST(ProfileScreen, ItsLanguageAndNewsButtonsOpenTheirPopupsAndComeBack)
{
    HubGame game;
    game.Open<State_Profile>();
    game.TapInto<Popup_Languages>("State_Profile/Language");
    game.TapInto<State_Profile>("Popup_Languages/Continue");
    game.TapInto<Popup_News>("State_Profile/News");
    // Escape names no target screen, so the return to the profile has to be awaited separately.
    game.Press(Key::Escape);
    game.WaitFor<State_Profile>();
}

TEST(ProfileScreen, AServerThatIsDownIsToldAndLeavesNoOverlay)
{
    HubGame game;
    Profile::Grant("test", "test", 1, 0);
    game.Open<State_Profile>();
    Online::SetStop(true);
    // Used for both failures: the text must be the one stored under the given id, and the loading
    // overlay must be gone by the time the message shows.
    const auto expectMessage = [&](int id) {
        EXPECT_EQ(game.TextOf("Popup_Confirm/Message"), LocalKit::Get(id));
        EXPECT_FALSE(Popup_Loading::IsOpen());
    };

    game.TapInto<Popup_Confirm>("State_Profile/Sync");
    expectMessage(111060);
    game.TapInto<State_Profile>("Popup_Confirm/Cancel");
    // A failed sync leaves the button usable, so the player can try again.
    EXPECT_TRUE(game.CanTap("State_Profile/Sync"));

    // Opened directly, because the profile is still unsynced and the screen's own Transfer button
    // is blocked in that state.
    Base::gameManager()->OpenPopup<Popup_TransferAccount>();
    game.Settle();
    game.Enter("Popup_TransferAccount/User", "somebody");
    game.Enter("Popup_TransferAccount/Key", "their key");
    game.TapInto<Popup_Confirm>("Popup_TransferAccount/Transfer");
    expectMessage(111149);
    Online::SetStop(false);
}

TEST(ProfileScreen, ErasingTakesTheUserNameAndAYes)
{
    HubGame game;
    const int coins = Profile::Coins();
    game.Open<State_Profile>();
    game.TapInto<Popup_InputText>("State_Profile/Erase");
    game.Enter("Popup_InputText/Input", "somebody else");
    game.TapInto<State_Profile>("Popup_InputText/Ok");
    EXPECT_EQ(Profile::Coins(), coins);

    game.TapInto<Popup_InputText>("State_Profile/Erase");
    // The leading space must not matter when the typed name is compared with the user name.
    game.Enter("Popup_InputText/Input", " " + Account::Username());
    game.TapInto<Popup_Confirm>("Popup_InputText/Ok");
    game.Tap("Popup_Confirm/Ok");
    // Erasing ends with a request to quit, so the emptied profile is checked after that point.
    game.WaitUntil(Application::IsQuitRequested, "the game to quit");
    EXPECT_TRUE(Profile::Data().Racers().empty());
    EXPECT_EQ(Profile::Tutorials(), 0);
    EXPECT_TRUE(Account::Synced());
}

TEST(ProfileScreen, AChoiceOfProgressMustBeConfirmed)
{
    HubGame game;
    std::vector<bool> answers;
    for (const char* choice : {"Popup_AccountSelection/Load", "Popup_AccountSelection/Close"}) {
        Base::gameManager()->OpenPopup<Popup_AccountSelection>()->Setup(
            {}, [&](bool answer) { answers.push_back(answer); });
        game.Settle();
        game.TapInto<Popup_Confirm>(choice);
        game.TapInto<Popup_AccountSelection>("Popup_Confirm/Cancel");
        game.TapInto<Popup_Confirm>(choice);
        game.TapInto<State_Home>("Popup_Confirm/Ok");
    }
    // Four taps on a choice yield two answers: a question that is cancelled reports nothing, and a
    // confirmed one reports true for Load and false for Close.
    EXPECT_EQ(answers, (std::vector{true, false}));
}

} // namespace
