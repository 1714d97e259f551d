#pragma once

#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

#include <tuple>

class UiMapImage;

/// Shows which race is about to start, and where. It follows RaceInfo, since joining a room brings that room's track.
class UiGoToRaceTrack final : public Base {
private:
    using LocalText = Halvik::Localization::LocalText;

    void Update() override;

    Ref<LocalText> modeLabel;
    Ref<LocalText> mapLabel;
    Ref<LocalText> skyLabel;
    Ref<LocalText> durationLabel;
    std::vector<Ref<UiMapImage>> mapImages;
    Ref<Image> skyIcon;
    /// By sky id.
    std::vector<Shared<Sprite>> skyIcons;

    /// The map, sky and duration.
    std::optional<std::tuple<int, int, int>> shown;
    HALVIK_FIELDS(UiGoToRaceTrack, Base, modeLabel, mapLabel, skyLabel, durationLabel, mapImages, skyIcon, skyIcons)
};
