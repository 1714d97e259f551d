/*
 * Puts the profile's name into story lines. Into fetches the name, has ForLine shape it for the
 * present language, and replaces the marks.
 */
#include "menus/story/PlayerName.h"

#include "core/helpers/CoreEx.h"
#include "data/profile/Profile.h"
#include "engine/base/Text.h"
#include "ui/localization/LocalKit.h"

namespace PlayerName {

std::string ForLine(std::string_view name)
{
    return Halvik::Localization::LocalKit::IsRtl() ? std::string{name} : CoreEx::Persian(name);
}

std::string Into(std::string_view line)
{
    return Text::Replace(line, "@", ForLine(Profile::Name()));
}

} // namespace PlayerName
