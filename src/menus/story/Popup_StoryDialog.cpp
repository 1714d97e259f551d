/*
 * Shows one line of speech, typed out, and closes it by button. Setup supplies the speaker, the
 * text and what is to follow, while DisplayInBlack only tints the picture.
 */
#include "menus/story/Popup_StoryDialog.h"

#include "core/helpers/CoreEx.h"
#include "core/screens/UiShowHide.h"
#include "data/story/StoryCharacter.h"
#include "menus/story/PlayerName.h"
#include "ui/localization/TextTyper.h"

HALVIK_REGISTER(Popup_StoryDialog)

Popup_StoryDialog& Popup_StoryDialog::Setup(const Shared<StoryCharacter>& character, std::string_view message,
                                            Action onFinished)
{
    title->SetText(character->NickName());
    descLabel->SetText(PlayerName::Into(message));
    characterImage->sprite = character->fullBody;
    // Handlers of an earlier Setup are dropped, so one tap never answers for two messages.
    closeButton->onClick.Clear();
    closeButton->onClick.Add(*this, [this, onFinished = std::move(onFinished)] {
        // A tap during the typing only completes the text, and the handler stays for the next tap.
        // A label without a typer closes at the first.
        if (const Ref<Halvik::TextTyper> typer = descLabel->GetComponent<Halvik::TextTyper>();
            typer && typer->Complete())
            return;
        closeButton->onClick.Clear();
        Back();
        CoreEx::SafeInvoke(onFinished);
    });
    return *this;
}

Popup_StoryDialog& Popup_StoryDialog::DisplayInBlack()
{
    // Setup leaves the colour alone, so the two calls may come in either order.
    characterImage->color = Color::Black;
    return *this;
}

Task Popup_StoryDialog::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}
