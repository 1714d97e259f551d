/*
 * Shows the boss of one chapter and lets a single button first finish the typing, then close.
 * Setup fills the labels and adds the click handler, so it is to be called once for each popup.
 */
#include "menus/story/Popup_StoryBossInfo.h"

#include "core/screens/UiShowHide.h"
#include "data/story/ChapterConfig.h"
#include "ui/localization/TextTyper.h"

HALVIK_REGISTER(Popup_StoryBossInfo)

Popup_StoryBossInfo& Popup_StoryBossInfo::Setup(const ChapterConfig& chapter)
{
    const StoryCharacter& boss = *chapter.boss;
    image->sprite = boss.fullBody;
    nameLabel->SetText(boss.NickName());
    specialtiesLabel->SetText(boss.Skills());
    recordsLabel->SetText(boss.Records());
    backButton->onClick.Add(*this, [this] {
        // A tap while the facts are typed shows them whole, and the next one closes the popup.
        bool wasTyping = false;
        // Both labels are visited even when the first was still typing, because |= does not stop
        // early. One tap thus completes them together.
        for (const Ref<Halvik::Localization::LocalText>& label : {specialtiesLabel, recordsLabel})
            if (const Ref<Halvik::TextTyper> typer = label->GetComponent<Halvik::TextTyper>())
                wasTyping |= typer->Complete();
        if (!wasTyping)
            Back();
    });
    return *this;
}

Task Popup_StoryBossInfo::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}
