/*
 * Walks through a pack's numbered lines, keeping the position in the preferences.
 */
#include "data/story/StoryDialogPack.h"

#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "ui/localization/LocalKit.h"

#include <fmt/core.h>

namespace LocalKit = Halvik::Localization::LocalKit;

HALVIK_REGISTER(StoryDialogPack)

std::string StoryDialogPack::GetNewOne() const
{
    const std::string preference = fmt::format("Story.Dialogs.{}.Index", Name());
    const int stored = Preferences::GetInt(preference);
    const int index = LocalKit::Exist(Key(stored)) ? stored : 0;
    Preferences::SetInt(preference, index + 1);
    return LocalKit::Get(Key(index));
}

std::string StoryDialogPack::Key(int index) const
{
    return fmt::format("story_dialog_{}_{}", Text::ToLower(Name()), index);
}
