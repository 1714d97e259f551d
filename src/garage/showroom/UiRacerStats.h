#pragma once

#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

class RacerConfig;
class RacerLevelData;

/// A car's four stats as numbers and as bars, which measure it against the best of the catalogue.
class UiRacerStats final : public Component {
public:
    struct Row {
        Ref<Halvik::Localization::LocalText> label;
        Ref<Image> bar;
        /// Behind the bar: how far upgrades can take it.
        Ref<Image> potential;
        HALVIK_RECORD(Row, label, bar, potential)
    };

    void Display(const RacerConfig& config, const RacerLevelData& levels);

private:
    /// In the order of RacerStat::All.
    std::array<Row, 4> rows;
    HALVIK_FIELDS(UiRacerStats, Component, rows)
};
