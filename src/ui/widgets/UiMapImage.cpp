#include "ui/widgets/UiMapImage.h"

#include "core/helpers/TransformEx.h"

HALVIK_REGISTER(UiMapImage)

UiMapImage& UiMapImage::SetMapId(int mapId)
{
    TransformEx::SetActiveChild(mapImages, mapId);
    return *this;
}

UiMapImage& UiMapImage::SetSkyId(int skyId)
{
    enum Sky { Day, DayRain, DaySnow, Night, NightRain, NightSnow };
    nightImage->SetActive(skyId >= Night);
    rainImage->SetActive(skyId == DayRain || skyId == NightRain);
    snowImage->SetActive(skyId == DaySnow || skyId == NightSnow);
    return *this;
}
