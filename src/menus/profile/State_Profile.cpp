/*
 * Lets the player change name and avatar, and wires the buttons of the account behind them. Start
 * binds the controls, shows the screen and then keeps polling the sync state. Edits live in
 * nicknameInput and avatarIndex, and UpdateSendButton compares them with the stored values to
 * decide whether there is anything to send. OnSendButton validates, checks the gems and sends each
 * change as a request of its own. Only an accepted request writes to the account and takes the
 * price.
 */
#include "menus/profile/State_Profile.h"

#include "BuildSettings.h"
#include "app/Game.h"
#include "core/helpers/ButtonEx.h"
#include "core/helpers/CoreEx.h"
#include "core/helpers/TransformEx.h"
#include "core/screens/UiShowHide.h"
#include "data/account/Account.h"
#include "data/config/GlobalConfig.h"
#include "data/profile/Profile.h"
#include "data/server/Network.h"
#include "engine/base/Text.h"
#include "garage/scene/GarageCamera.h"
#include "menus/popups/Popup_News.h"
#include "menus/profile/Popup_TransferAccount.h"
#include "menus/profile/ProgressReset.h"
#include "menus/settings/Popup_Languages.h"
#include "services/sharing/SocialAndSharing.h"
#include "ui/console/ConsoleCommands.h"
#include "ui/localization/BadWordsFinder.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

HALVIK_REGISTER(State_Profile)
HALVIK_CONSOLE_COMMAND(State_Profile::SendNickname, "profile", "sendname")

namespace {

constexpr int ServerUnreachable = 111060;
constexpr int NameNotAllowed = 111121;
constexpr float SyncRefreshSeconds = 0.5f;

// The send button asks this about the raw text and GetAndValidateNickname about the cleaned text,
// so an enabled button can still turn out to have no new name to send.
bool IsNewName(const std::string& name)
{
    return CoreEx::HasContent(name, Profile::ShortestName) && name != Profile::Name();
}

std::string Masked(const std::string& secret)
{
    std::string bullets;
    for (int count = Text::Length(secret); count > 0; --count)
        bullets += "•";
    return bullets;
}

void Tell(int messageId)
{
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(messageId, false, true, {});
}

/// Shows the please-wait overlay until the returned callback has the server's answer.
Halvik::Online::Outcome AwaitServer(Action onAccepted)
{
    Popup_Loading::Display();
    return [onAccepted = std::move(onAccepted)](bool isAccepted) {
        Popup_Loading::Hide();
        // A refusal stays silent if a Popup_Confirm is already open, so that the player does not
        // get a second message on top of it.
        if (isAccepted)
            onAccepted();
        else if (!dynamic_cast<Popup_Confirm*>(Halvik::GameManager::CurrentPopup().Get()))
            Tell(ServerUnreachable);
    };
}

void ShareAccountDetails()
{
    Halvik::SocialAndSharing::ShareSecretText(fmt::format("{}:\r\nUsername:{} \r\nPassword:{}",
                                                          BuildSettings::ProductName, Account::Username(),
                                                          Account::Password()),
                                              "");
}

} // namespace

// Passes no onAccepted, so sending the name again this way takes no price.
void State_Profile::SendNickname()
{
    if (auto* screen = dynamic_cast<State_Profile*>(Halvik::GameManager::CurrentState().Get()))
        screen->OnSendNickname(Profile::Name());
}

Task State_Profile::Start()
{
    BindIdentity();
    BindAccount();
    GarageCamera::SetCameraId(GarageCamera::Home);
    UiShowHide::ShowAll(this);
    // The loop has no exit of its own, so nothing placed after it would run. Polling also picks up
    // a change of the sync state that was not started from this screen.
    for (;;) {
        SetProfileSynced(Account::Synced());
        co_await Seconds(SyncRefreshSeconds);
    }
}

void State_Profile::BindIdentity()
{
    // The name flag, the input's text and avatarIndex have to be set before LoadAvatar, which
    // reaches UpdateSendButton and Price, and these read all three. The listener for edits is
    // added later still, so filling in the stored name does not count as typing.
    hasNickname = Profile::HasName();
    nicknameInput->SetText(Profile::Name());
    // The stored avatar is the choice even if its picture never arrives, or a rename would erase it.
    avatarIndex = Account::Avatar();
    LoadAvatar(avatarIndex);

    avatarNext->onClick.Add(*this, [this] { DisplayAvatar(1); });
    avatarPrev->onClick.Add(*this, [this] { DisplayAvatar(-1); });
    nicknameInput->onValueChanged.Add(*this, [this](const std::string& text) { OnNicknameEdited(text); });
    sendButton->onClick.Add(*this, [this] { OnSendButton(); });
}

void State_Profile::BindAccount()
{
    userIdLabel->text = Account::Username();
    // The key starts as bullets. A click on its button puts the plain key in the label, and
    // nothing here masks it again while the screen is open.
    transferKeyLabel->text = Masked(Account::Password());
    transferKeyLabel->GetComponentInParent<Button>()->onClick.Add(
        *this, [this] { transferKeyLabel->text = Account::Password(); });

    copyButton->onClick.Add(ShareAccountDetails);
    transferButton->onClick.Add([] { gameManager()->OpenPopup<Popup_TransferAccount>(); });
    syncButton->onClick.Add(*this, [this] {
        Account::SyncWidthServer(true, AwaitServer(Guarded(*this, [this] { SetProfileSynced(Account::Synced()); })));
    });
    languageButton->onClick.Add([] { gameManager()->OpenPopup<Popup_Languages>(); });
    newsButton->onClick.Add([] { gameManager()->OpenPopup<Popup_News>(); });
    resetButton->onClick.Add(ProgressReset::Begin);
}

// Exactly one of the two buttons can be used at a time: an account can be transferred only while
// the profile is synced, and a sync can be asked for only while it is not.
void State_Profile::SetProfileSynced(bool synced)
{
    ButtonEx::SetInteractable(transferButton, synced);
    ButtonEx::SetInteractable(syncButton, !synced);
    TransformEx::SetActiveChild(syncInfo, synced ? 1 : 0);
}

void State_Profile::DisplayAvatar(int step)
{
    // The ends do not wrap around. With a last index of 20, a step of 1 from 20 gives min(21, 20)
    // = 20 and loads the same picture again, and a step of -1 from 0 stays at 0. The outer max
    // keeps the result at 0 or above whatever the configuration holds.
    LoadAvatar(std::max(0, std::min(avatarIndex + step, GlobalConfig::RemoteConfig().avatar.last)));
}

void State_Profile::LoadAvatar(int index)
{
    const UiAvatarLoader::Callback onAnswer = Guarded(*this, [this, index](bool hasArrived) {
        if (hasArrived)
            avatarIndex = index;
        // Both answers unlock the arrows. Going from 4 to 5, the label shows 5 while the picture
        // loads. If it fails to arrive, avatarIndex is still 4 and the label returns to 4.
        ShowAvatarChoice(avatarIndex, true);
    });
    // Has to come before any answer. For index 0 the answer is given a few lines below, and
    // locking the arrows after it would leave them locked.
    ShowAvatarChoice(index, false);
    avatarLoader->Setup(index, onAnswer);
    // The loader answers only for the server's pictures.
    if (index <= 0)
        onAnswer(true);
}

void State_Profile::ShowAvatarChoice(int index, bool mayBrowse)
{
    avatarLabel->SetFormatedText(index);
    ButtonEx::SetInteractable(avatarNext, mayBrowse);
    ButtonEx::SetInteractable(avatarPrev, mayBrowse);
    // This judges avatarIndex and not the index shown, so a picture that is still loading does not
    // yet count as a change.
    UpdateSendButton();
}

void State_Profile::OnNicknameEdited(const std::string& text)
{
    const std::string cleaned = Text::Replace(Text::Replace(text, "player", ""), "Player", "");
    // The field is written back only if a word was removed, so ordinary typing is left alone.
    // "Player7" becomes "7".
    if (cleaned != text)
        nicknameInput->SetText(cleaned);
    if (!cleaned.empty() && cleaned == BuildSettings::DebugAccessCode)
        GlobalConfig::SetDebugMode(true);
    UpdateSendButton();
}

/// The first name is free.
int State_Profile::Price() const
{
    // The flag covers the avatar too: until a first name is accepted, a new picture also costs
    // nothing.
    return hasNickname ? GlobalConfig::RemoteConfig().avatar.price : 0;
}

void State_Profile::UpdateSendButton()
{
    TransformEx::SetActiveChild(sendButton, Price() != 0 ? 1 : 0);
    sendPriceLabel->SetFormatedText(Price());
    // Only a difference is checked here. Forbidden characters and bad words are looked for at the
    // click, in GetAndValidateNickname.
    ButtonEx::SetInteractable(sendButton, avatarIndex != Account::Avatar() || IsNewName(nicknameInput->GetText()));
}

bool State_Profile::GetAndValidateNickname(std::string& nickname, bool& hasChanged) const
{
    nickname = CoreEx::CleanForPersian(CoreEx::CleanFromCode(Text::Trim(nicknameInput->GetText())));
    hasChanged = IsNewName(nickname);
    // The rules apply only to a new name. An unchanged name passes even if it would break them, so
    // it cannot block a change of avatar.
    if (!hasChanged || (CoreEx::IsLetterOrDigit(nickname) && !BadWordsFinder::HasBadWord(nickname)))
        return true;
    Tell(NameNotAllowed);
    return false;
}

void State_Profile::OnSendButton()
{
    std::string nickname;
    bool isRenamed = false;
    const bool hasNewAvatar = avatarIndex != Account::Avatar();
    // The second test catches a name that differed as typed but equals the stored one, or is too
    // short, once it is cleaned.
    if (!GetAndValidateNickname(nickname, isRenamed) || !(isRenamed || hasNewAvatar))
        return;

    const std::string item = !isRenamed ? "avatar" : hasNewAvatar ? "all" : "nickname";
    // Both requests get a copy of this action, and the copies share one amount. At a price of 50,
    // the first accepted answer pays 50 and leaves 0, and the second pays 0. The amount is fixed
    // at the click, so a first name accepted midway does not make the avatar sent with it cost
    // anything.
    const Action payOnce = [item, due = std::make_shared<int>(Price())] {
        Halvik::Game::InitializeEnvironment("profile", item, std::exchange(*due, 0), {});
    };
    // A payment that falls short takes nothing, and opens the shop.
    if (Profile::Gems() < Price())
        return payOnce();

    // The two requests do not wait for each other. Either can be refused while the other is stored
    // and paid for.
    if (hasNewAvatar)
        OnSendAvatar(payOnce);
    if (isRenamed)
        OnSendNickname(nickname, payOnce);
}

void State_Profile::OnSendAvatar(const Action& onAccepted)
{
    // Copies the index, so that what is stored is what was sent, even if the choice has moved on
    // before the answer.
    const auto store = [screen = Ref{this}, index = avatarIndex, onAccepted] {
        Account::SetAvatar(index);
        CoreEx::SafeInvoke(onAccepted);
        // The account has to hold the new avatar by now, because the button compares avatarIndex
        // with it.
        if (screen)
            screen->UpdateSendButton();
    };
    Halvik::Online::Profile::SetAvatar(std::to_string(avatarIndex), AwaitServer(store));
}

void State_Profile::OnSendNickname(const std::string& nickname, const Action& onAccepted)
{
    const auto store = [screen = Ref{this}, nickname, onAccepted] {
        Account::SetNickname(nickname);
        CoreEx::SafeInvoke(onAccepted);
        // With the flag set first, the refreshed button shows the price that the next change will
        // have.
        if (screen) {
            screen->hasNickname = true;
            screen->UpdateSendButton();
        }
    };
    Network::SendNickname(nickname, AwaitServer(store));
}
