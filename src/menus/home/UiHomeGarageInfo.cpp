/*
 * Fills the garage sign once, at start: the shortened player name goes into the title, and a
 * rendered thumbnail replaces the picture if there is a car to draw.
 */
#include "menus/home/UiHomeGarageInfo.h"

#include "core/helpers/CoreEx.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileRacers.h"
#include "data/racers/RacerFactory.h"
#include "engine/base/Text.h"
#include "garage/scene/GarageRacerImager.h"
#include "menus/story/PlayerName.h"

HALVIK_REGISTER(UiHomeGarageInfo)

namespace {

constexpr int LongestName = 10;
constexpr int CutName = 7;

std::string Shortened(const std::string& name)
{
    // A name of 10 characters stays whole. One of 11, such as "abcdefghijk", becomes "abcdefg...",
    // which is 10 again, so the result does not exceed LongestName.
    return Text::Length(name) > LongestName ? CoreEx::SubString(name, 0, CutName) + "..." : name;
}

} // namespace

Task UiHomeGarageInfo::Start()
{
    garageTitle->SetFormatedText(PlayerName::ForLine(Shortened(Profile::Name())));

    // Not GetCurrentProfile, which would give a new player a car ahead of the tutorial's gift.
    const int id = Profile::Racers::CurrentId();
    const Shared<RacerProfile> racer = Profile::Racers::GetById(id);
    // The car needs a positive id, a profile and a config.
    if (id > 0 && racer && RacerFactory::Racer::GetConfig(id)) {
        constexpr Vec2 Size = GarageRacerImager::ThumbnailSize;
        garageImage->sprite = GarageRacerImager::GetImageOpaque(id, racer->Custom(), Size.x, Size.y);
    }
    return {};
}
