/*
 * Looks up a character's texts by asset name and lists its pictures for the editor tools.
 */
#include "data/story/StoryCharacter.h"

#include "ui/localization/LocalKit.h"

HALVIK_REGISTER(StoryCharacter)

std::string StoryCharacter::Line(std::string_view kind) const
{
    return Halvik::Localization::LocalKit::Get(fmt::format("{}_{}", Name(), kind));
}

std::vector<EditorTools::ObjectInfo> StoryCharacter::GetInfo() const
{
    std::vector<EditorTools::ObjectInfo> references;
    // A picture that is not set is listed too, as a null reference.
    for (const Shared<Sprite>& picture : {face, fullBody, cardBody})
        references.emplace_back("Character", picture).anywhere = true;
    return references;
}
