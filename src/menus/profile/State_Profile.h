#pragma once

#include "core/screens/GameState.h"
#include "data/account/UiAvatarLoader.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// The player's name and avatar, and the account behind them: its transfer key, its copy on the server, and the way to
/// erase it.
class State_Profile final : public Halvik::GameState {
public:
    /// Console command: sends the stored name again, while this screen is open.
    static void SendNickname();

    /// Moves that many pictures on. The choice changes only once the picture has arrived.
    void DisplayAvatar(int step);
    void UpdateSendButton();
    /// Sends what has changed. The price is taken once, when the server accepts a change.
    void OnSendButton();
    /// False, after telling the player, for a name that is not allowed. A name that is too short is no change.
    bool GetAndValidateNickname(std::string& nickname, bool& hasChanged) const;
    // onAccepted runs even when the screen has closed by then, and may be empty.
    void OnSendAvatar(const Action& onAccepted = {});
    void OnSendNickname(const std::string& nickname, const Action& onAccepted = {});
    void SetProfileSynced(bool synced);

private:
    Task Start() override;
    void BindIdentity();
    void BindAccount();
    void LoadAvatar(int index);
    void ShowAvatarChoice(int index, bool mayBrowse);
    void OnNicknameEdited(const std::string& text);
    int Price() const;

    Ref<UiAvatarLoader> avatarLoader;
    Ref<Halvik::Localization::LocalText> avatarLabel;
    Ref<Button> avatarNext;
    Ref<Button> avatarPrev;
    Ref<InputField> nicknameInput;
    /// Its first child is shown when the change is free, its second when it has a price.
    Ref<Button> sendButton;
    Ref<Halvik::Localization::LocalText> sendPriceLabel;
    /// Inside the button that reveals it.
    Ref<Label> transferKeyLabel;
    Ref<Label> userIdLabel;
    Ref<Button> copyButton;
    Ref<Button> transferButton;
    Ref<Button> syncButton;
    /// Its first child says that the profile is not synced, its second that it is.
    Ref<SceneObject> syncInfo;
    Ref<Button> newsButton;
    Ref<Button> resetButton;
    Ref<Button> languageButton;

    int avatarIndex = 0;
    bool hasNickname = true;
    HALVIK_FIELDS(State_Profile, GameState, avatarLoader, avatarLabel, avatarNext, avatarPrev, nicknameInput,
                  sendButton, sendPriceLabel, transferKeyLabel, userIdLabel, copyButton, transferButton, syncButton,
                  syncInfo, newsButton, resetButton, languageButton)
};
