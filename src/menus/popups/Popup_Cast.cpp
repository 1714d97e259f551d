/*
 * Builds one row for each character that is not a preview, then scrolls the list from top to
 * bottom and closes. The close button can end it earlier.
 */
#include "menus/popups/Popup_Cast.h"

#include "core/helpers/SceneObjectEx.h"
#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "data/config/GlobalFactory.h"
#include "engine/device/Preferences.h"

HALVIK_REGISTER(Popup_Cast)

void Popup_Cast::FirstDisplay()
{
    constexpr std::string_view ShownKey = "Popup_Cast.FirstDisplay";
    if (Preferences::GetInt(ShownKey) > 0)
        return;
    // Stored before the popup opens, so leaving it early still counts as shown.
    Preferences::SetInt(ShownKey, 1);
    gameManager()->OpenPopup<Popup_Cast>();
}

Task Popup_Cast::Start()
{
    closeButton->onClick.Add(*this, [this] { Back(); });
    AddRows();
    UiShowHide::ShowAll(this);
    co_await Roll();
    Back();
}

void Popup_Cast::AddRows()
{
    for (int index = 0; index < std::ssize(GlobalFactory::Characters::All()); ++index)
        if (const Shared<StoryCharacter> character = GlobalFactory::Characters::Load(index); !character->preview)
            SceneObjectEx::Clone<UiCastItem>(itemTemplate)->Setup(*character);
    SceneObjectEx::DestroyNow(itemTemplate);
}

Task Popup_Cast::Roll()
{
    // Both are fractions of the list, whose top is 1.
    constexpr float Speed = 0.02f;
    // Ending just above 0 spares the loop from having to hit the bottom exactly. From 1 to 0.01 at
    // 0.02 a second takes about 50 seconds, however long the list is.
    constexpr float End = 0.01f;

    scroller->SetNormalizedPosition({0, 1});
    while (scroller->NormalizedPosition().y > End) {
        // Unscaled time keeps the pace even when game time is slowed or stopped.
        scroller->SetNormalizedPosition({0, scroller->NormalizedPosition().y - Speed * Time::UnscaledDelta()});
        co_await NextFrame();
    }
}
