#pragma once

#include "engine/scene/Component.h"

/// The picture of a race map, with overlays for its time of day and weather.
class UiMapImage final : public Component {
public:
    UiMapImage& Setup(int mapId, int skyId) { return SetMapId(mapId).SetSkyId(skyId); }
    /// An unknown map shows no picture.
    UiMapImage& SetMapId(int mapId);
    /// Skies 0 to 2 are clear, rain and snow by day, and 3 to 5 the same by night.
    UiMapImage& SetSkyId(int skyId);

private:
    void OnCreate() override;

    /// Its children are the pictures, in the order of the map ids. The template gives map 0's; the others are made
    /// from it, one for each picture "Maps/Pictures/<id>" that follows without a gap.
    Ref<SceneObject> mapImages;
    Ref<SceneObject> nightImage;
    Ref<SceneObject> rainImage;
    Ref<SceneObject> snowImage;
    HALVIK_FIELDS(UiMapImage, Component, mapImages, nightImage, rainImage, snowImage)
};
