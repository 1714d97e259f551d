/*
 * Draws one link in the chain of bosses and decides what a tap on it opens. A boss with a preview
 * character, outside the current chapter, is blacked out and speaks through that character. The
 * others show their face and open their profile.
 */
#include "menus/story/UiStoryChapterBoss.h"

#include "core/screens/GameManager.h"
#include "data/story/ChapterConfig.h"
#include "menus/story/Popup_StoryBossInfo.h"
#include "menus/story/Popup_StoryDialog.h"

HALVIK_REGISTER(UiStoryChapterBoss)

namespace {

constexpr Color PreviewBackground{0.5f, 0.5f, 0.5f, 1};

} // namespace

UiStoryChapterBoss& UiStoryChapterBoss::Setup(const Shared<ChapterConfig>& info, bool isSelected, bool displayTopLink,
                                              bool displayBottomLink)
{
    // This one pointer settles both the look and the click. It is null for the selected chapter
    // and for a boss without a preview.
    const Shared<StoryCharacter> preview = isSelected ? nullptr : info->boss->preview;
    image->sprite = info->boss->face;
    // Without a preview the colours stay as the template has them.
    if (preview) {
        image->color = Color::Black;
        background->color = PreviewBackground;
    }
    previewMark->SetActive(preview != nullptr);
    selectedObject->SetActive(isSelected);
    linkTop->SetActive(displayTopLink);
    linkBottom->SetActive(displayBottomLink);

    // The handler holds shared pointers to both, so they outlive this call.
    button->onClick.Add(*this, [info, preview] {
        if (preview)
            gameManager()->OpenPopup<Popup_StoryDialog>()->Setup(preview, preview->FirstDialog(), {}).DisplayInBlack();
        else
            gameManager()->OpenPopup<Popup_StoryBossInfo>()->Setup(*info);
    });
    return *this;
}
