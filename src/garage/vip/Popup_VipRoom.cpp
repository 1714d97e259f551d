/*
 * Reads a friend's user name, turns it into a room key and starts a guest's race with it. The
 * button and the field's submit both lead to Enter, and the cleaned name is kept in the
 * preferences for the next visit.
 */
#include "garage/vip/Popup_VipRoom.h"

#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "garage/vip/FriendsRace.h"
#include "garage/vip/State_VipRoom.h"
#include "garage/vip/VipRoom.h"
#include "menus/hints/Popup_Tutorial.h"

namespace {

constexpr std::string_view LastInputKey = "VipRoom.LastKey";
constexpr int ShortestName = 4;

} // namespace

HALVIK_REGISTER(Popup_VipRoom)

std::string Popup_VipRoom::LastInput()
{
    return Preferences::GetString(LastInputKey);
}

void Popup_VipRoom::SetLastInput(std::string_view value)
{
    Preferences::SetString(LastInputKey, value);
}

void Popup_VipRoom::JoinToRoom(int roomKey)
{
    // Only the key is set, so the race keeps a guest's defaults.
    FriendsRace{.roomKey = roomKey}.Start();
}

Task Popup_VipRoom::Start()
{
    Popup_Tutorial::Display("friends_open", true, {});
    enterInput->SetText(LastInput());
    // Set by hand, as the listener that follows is added after the text was restored.
    enterButton->interactable = HasName();
    enterInput->onValueChanged.Add(*this, [this](const std::string&) { enterButton->interactable = HasName(); });
    enterInput->onSubmit.Add(*this, [this](const std::string&) { Enter(); });
    enterButton->onClick.Add(*this, [this] { Enter(); });
    createButton->onClick.Add(*this, [this] {
        Back();
        gameManager()->OpenState<State_VipRoom>();
    });
    UiShowHide::ShowAll(this);
    return {};
}

std::string Popup_VipRoom::TypedName() const
{
    return Text::ToLower(Text::Trim(enterInput->GetText()));
}

bool Popup_VipRoom::HasName() const
{
    // Counts the cleaned name, so " Anna " passes with 4 letters and "Bob " fails with 3.
    return Text::Length(TypedName()) >= ShortestName;
}

void Popup_VipRoom::Enter()
{
    // Submitting from the keyboard does not go through the button, so a short name or a second
    // entry is stopped here.
    if (!enterButton->IsInteractable())
        return;
    enterButton->interactable = false;
    const std::string name = TypedName();
    SetLastInput(name);
    Back();
    JoinToRoom(VipRoom::ConvertUsername(name));
}
