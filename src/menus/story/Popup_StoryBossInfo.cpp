#include "menus/story/Popup_StoryBossInfo.h"

#include "core/screens/UiShowHide.h"
#include "data/story/ChapterConfig.h"

HALVIK_REGISTER(Popup_StoryBossInfo)

Popup_StoryBossInfo& Popup_StoryBossInfo::Setup(const ChapterConfig& chapter)
{
    const StoryCharacter& boss = *chapter.boss;
    image->sprite = boss.fullBody;
    nameLabel->SetText(boss.NickName());
    specialtiesLabel->SetText(boss.Skills());
    recordsLabel->SetText(boss.Records());
    backButton->onClick.Add(*this, [this] { Back(); });
    return *this;
}

Task Popup_StoryBossInfo::Start()
{
    UiShowHide::ShowAll(this);
    return {};
}
