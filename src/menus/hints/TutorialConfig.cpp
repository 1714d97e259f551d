/*
 * Finds a hint by its id and turns its raw message into the line that is spoken.
 */
#include "menus/hints/TutorialConfig.h"

#include "data/config/GlobalConfig.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "menus/story/PlayerName.h"
#include "ui/localization/LocalKit.h"

namespace LocalKit = Halvik::Localization::LocalKit;

HALVIK_REGISTER(TutorialConfig)

Shared<TutorialConfig> TutorialConfig::Find(const std::string& id)
{
    // With group 2 the id "home_story" is first sought at "Tutorials/2/g2_home_story". Group 0, or
    // a group without that variant, gets the common hint.
    if (const int group = GlobalConfig::RemoteConfig().abTest.journeyGroup.value; group > 0)
        if (auto variant = Resources::Load<TutorialConfig>(fmt::format("Tutorials/{0}/g{0}_{1}", group, id)))
            return variant;
    return Resources::Load<TutorialConfig>("Tutorials/" + id);
}

std::string TutorialConfig::GetMessage()
{
    if (message.empty())
        message = LocalKit::Get(TextKey());

    std::string text = message;
    int slot = 0;
    // The order of this list fixes the slot numbers. A missing character leaves an empty string in
    // place of its slot.
    for (const auto& character : {storyNarrator, narratorTarget, referenceName2, referenceName3})
        text = Text::Replace(text, fmt::format("{{{}}}", slot++), character ? character->NickName() : "");
    // The player's name goes in last, so a name that contains "{0}" is not taken for a slot.
    return PlayerName::Into(text);
}

void TutorialConfig::Validate() const
{
    if (!storyNarrator)
        throw std::runtime_error{"a hint needs a storyNarrator"};
    if (message.empty())
        LocalKit::ValidateKey(TextKey());
}
