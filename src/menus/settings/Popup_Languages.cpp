/*
 * Lets the player pick a language by toggle and leave only through the continue button.
 */
#include "menus/settings/Popup_Languages.h"

#include "core/screens/UiShowHide.h"
#include "data/profile/Profile.h"
#include "ui/localization/LocalKit.h"

namespace LocalKit = Halvik::Localization::LocalKit;

HALVIK_REGISTER(Popup_Languages)

Task Popup_Languages::Start()
{
    // Comes before the listeners are added, so marking the present language does not set it again.
    languageTaggles.at(LocalKit::LanguageIndex())->SetOn(true);
    for (int index = 0; index < std::ssize(languageTaggles); ++index)
        languageTaggles[index]->onValueChanged.Add(
            *this, [index](bool) { LocalKit::SetLanguageIndex(index, index == LocalKit::Persian); });

    continueButton->onClick.Add(*this, [this] {
        Profile::SetNeedLanguage(false);
        // The qualified call is needed because this class's own Back is empty.
        GameState::Back();
    });
    UiShowHide::ShowAll(this);
    return {};
}
