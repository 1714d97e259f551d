/*
 * Adds a row with a chime for each phrase that ChatLogic hands over, and sends the phrase the
 * player picks in Popup_ChatPool through the player's presenter. After an offline race the object
 * removes itself before anything is wired.
 */
#include "menus/results/UiRaceResultChat.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/SceneObjectEx.h"
#include "core/screens/GameManager.h"
#include "data/config/GlobalFactory.h"
#include "menus/popups/Popup_ChatPool.h"
#include "race/ChatLogic.h"
#include "race/RaceInfo.h"
#include "race/racers/PlayerPresenter.h"

HALVIK_REGISTER(UiRaceResultChat)

namespace {

constexpr float ChimePitch = 1.5f;
constexpr float ChimeVolume = 0.5f;

void Send(int chatIndex)
{
    // Without a presenter the picked phrase is dropped silently.
    if (const Ref<PlayerPresenter> presenter = RaceInfo::Player->presenter)
        presenter->SendChat(chatIndex);
}

} // namespace

void UiRaceResultChat::OnCreate()
{
    if (RaceInfo::IsOffline())
        return DestroySceneObject();
    itemTemplate->SetActive(false);
    sendButton->onClick.Add(*this, [] { gameManager()->OpenPopup<Popup_ChatPool>()->Setup(Send); });
}

void UiRaceResultChat::Update()
{
    const auto line = ChatLogic::Peek();
    if (!line)
        return;
    UiRaceResultChatItem& item = *SceneObjectEx::Clone<UiRaceResultChatItem>(itemTemplate);
    // The template was switched off in OnCreate, so its clone has to be switched on.
    item.SetActive(true);
    item.Setup(line->name, line->chat);
    AudioManager::PlaySound(GlobalFactory::Sounds().messageRecieved, ChimePitch, ChimeVolume);
}
