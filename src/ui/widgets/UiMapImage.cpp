/*
 * Fills a row of pictures at creation, one child for each map, and later shows one by its index
 * and switches the sky overlays. Child index and map id must stay equal, as SetActiveChild picks
 * by index.
 */
#include "ui/widgets/UiMapImage.h"

#include "core/helpers/TransformEx.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"

HALVIK_REGISTER(UiMapImage)

namespace {

constexpr std::string_view Pictures = "Maps/Pictures/";

} // namespace

void UiMapImage::OnCreate()
{
    if (!mapImages || mapImages->ChildCount() == 0)
        return;
    const SceneObject& first = mapImages->Child(0);
    // Starts after the children that the template already has and stops at the first id without a
    // picture, so a gap in the numbers hides all later maps.
    for (int mapId = mapImages->ChildCount();; ++mapId) {
        const auto picture = Resources::Load<Sprite>(fmt::format("{}{}", Pictures, mapId));
        if (!picture)
            break;
        SceneObject& copy = Instantiate(first, mapImages.Get());
        copy.SetName(std::to_string(mapId));
        copy.GetComponent<Image>()->sprite = picture;
        copy.SetActive(false);
    }
}

UiMapImage& UiMapImage::SetMapId(int mapId)
{
    TransformEx::SetActiveChild(mapImages, mapId);
    return *this;
}

UiMapImage& UiMapImage::SetSkyId(int skyId)
{
    // The order matters, since everything from Night up counts as night. Sky 4 turns on both the
    // night and the rain overlay.
    enum Sky { Day, DayRain, DaySnow, Night, NightRain, NightSnow };
    nightImage->SetActive(skyId >= Night);
    rainImage->SetActive(skyId == DayRain || skyId == NightRain);
    snowImage->SetActive(skyId == DaySnow || skyId == NightSnow);
    return *this;
}
