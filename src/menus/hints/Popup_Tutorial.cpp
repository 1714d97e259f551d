/*
 * Shows a hint as a chain of pages, told by a narrator, in a single popup. One Display queues the
 * hint, and the other opens it at once and reports the outcome to a callback. Setup fills a page
 * and binds the buttons to the next one, until Finish closes the popup. Hints that show once leave
 * a mark in the preferences.
 */
#include "menus/hints/Popup_Tutorial.h"

#include "core/screens/GameManager.h"
#include "core/screens/PopupQueue.h"
#include "core/screens/UiShowHide.h"
#include "engine/device/Preferences.h"
#include "menus/hints/TutorialConfig.h"
#include "services/analytics/GlobalAnalytics.h"

HALVIK_REGISTER(Popup_Tutorial)

namespace {

constexpr float QueueDelay = 0.5f;

/// Marks the hint as shown, and answers whether it was new.
bool TakeFirstShowing(const std::string& id)
{
    const std::string key = "Popup_Tutorial.Displayed." + id;
    if (Preferences::GetInt(key) > 0)
        return false;
    Preferences::SetInt(key, 1);
    return true;
}

} // namespace

void Popup_Tutorial::Display(const std::string& id, bool showOnce)
{
    // The check for an earlier showing runs when the queue reaches the hint, not when it is added.
    Halvik::PopupQueue::Add(QueueDelay, [id, showOnce] { Display(id, showOnce, {}); });
}

Ref<Popup_Tutorial> Popup_Tutorial::Display(const std::string& id, bool showOnce, const Callback& onFinished,
                                            const std::string& overrideMessage)
{
    // A hint that may repeat never touches the mark. One already shown returns null without
    // calling back, unlike a missing or empty one below, which reports false.
    if (showOnce && !TakeFirstShowing(id))
        return nullptr;

    const Shared<TutorialConfig> config = TutorialConfig::Find(id);
    if (!config || config->GetMessage().empty()) {
        if (onFinished)
            onFinished(false);
        return nullptr;
    }

    GlobalAnalytics::DisplayTutorial(id);
    if (!overrideMessage.empty())
        config->SetMessage(overrideMessage);
    return gameManager()->OpenPopup<Popup_Tutorial>()->Setup(config, onFinished);
}

// Runs again for each page of the same popup, so it clears the old handlers first, or one click
// would act for earlier pages too.
Popup_Tutorial& Popup_Tutorial::Setup(const Shared<TutorialConfig>& config, const Callback& onFinished)
{
    descText->SetText(config->GetMessage());
    ShowCharacters(*config);

    nextButton->onClick.Clear();
    nextButton->onClick.Add(*this, [this, next = config->next, onFinished] {
        // While the text is still being typed, a click only completes it; the next click turns the
        // page.
        if (descTextTyper->Complete())
            return;
        if (next)
            Setup(next, onFinished);
        else
            Finish(true, onFinished);
    });

    cancelButton->SetActive(config->displayNoButton);
    cancelButton->onClick.Clear();
    // Cancelling on any page ends the whole chain with false.
    cancelButton->onClick.Add(*this, [this, onFinished] { Finish(false, onFinished); });
    return *this;
}

void Popup_Tutorial::OnCreate()
{
    // Starts hidden, so a first page without a second character has nothing to slide out.
    TargetPanel().SetActive(false);
}

Task Popup_Tutorial::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}

void Popup_Tutorial::ShowCharacters(const TutorialConfig& config)
{
    narrator->sprite = config.storyNarrator->fullBody;
    narratorName->SetText(config.storyNarrator->NickName());

    if (config.narratorTarget) {
        TargetPanel().SetActive(true);
        targetOfNarrator->sprite = config.narratorTarget->fullBody;
        // The panel must be active before this, as it was switched off in OnCreate.
        UiShowHide::ShowAll(TargetPanel());
    } else if (TargetPanel().IsActiveSelf()) {
        UiShowHide::HideAll(TargetPanel());
    }
}

void Popup_Tutorial::Finish(bool isOk, const Callback& onFinished)
{
    nextButton->onClick.Clear();
    cancelButton->onClick.Clear();
    // Closes before the callback runs, so a screen that the callback opens is not the one closed.
    GameState::Back();
    if (onFinished)
        onFinished(isOk);
}
