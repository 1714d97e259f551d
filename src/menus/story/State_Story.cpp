/*
 * Opens the chapter page from the first button, while the other two only explain why they are
 * locked. The explanation depends on the player's story level at the moment of the click.
 */
#include "menus/story/State_Story.h"

#include "core/screens/GameManager.h"
#include "core/screens/UiShowHide.h"
#include "data/profile/Profile.h"
#include "menus/story/State_StoryChapter.h"
#include "ui/popups/Popup_Confirm.h"

HALVIK_REGISTER(State_Story)

namespace {

constexpr int LevelsOfFirstBook = 42;
constexpr int FinishPreviousMessage = 111175;
constexpr int NotOpenYetMessage = 111142;

void ExplainLock()
{
    const Ref<Popup_Confirm> popup = Base::gameManager()->OpenPopup<Popup_Confirm>();
    // The level counts finished duels from 0: at 41 the player is told to finish the first book,
    // and from 42 on that the next is not open yet.
    if (Profile::StoryLevel() < LevelsOfFirstBook)
        popup->Setup(FinishPreviousMessage, true, false, {});
    else
        popup->Setup(NotOpenYetMessage, false, true, {});
}

} // namespace

Task State_Story::Start()
{
    chapter1Button->onClick.Add(*this, [] { gameManager()->OpenState<State_StoryChapter>(); });
    chapter2Button->onClick.Add(*this, ExplainLock);
    chapter3Button->onClick.Add(*this, ExplainLock);
    UiShowHide::ShowAll(this);
    return {};
}
