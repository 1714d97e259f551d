#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "garage/shop/DoubleTapGuard.h"
#include "ui/localization/LocalText.h"

class RacerConfig;

/// A row of the inventory, which sells all the spare cards of one car for gems.
class UiInventoryCardItem final : public Component {
public:
    /// Once.
    UiInventoryCardItem& Setup(const RacerConfig& config, int spareCount);
    /// Also removes the row. A second call does nothing.
    void Sell();

    // The sums of the rows that are listed.
    static inline std::int64_t TotalCount = 0;
    static inline std::int64_t TotalPrice = 0;

private:
    /// Shared, since the next row moves under the finger that sold one.
    static inline DoubleTapGuard guard;

    Ref<Image> racerImage;
    Ref<Halvik::Localization::LocalText> countLabel;
    Ref<Halvik::Localization::LocalText> groupLabel;
    Ref<Label> nameLabel;
    Ref<Halvik::Localization::LocalText> priceLabel;
    Ref<Button> sellButton;
    int racerId = 0;
    /// 0 once sold.
    int count = 0;
    int price = 0;
    HALVIK_FIELDS(UiInventoryCardItem, Component, racerImage, countLabel, groupLabel, nameLabel, priceLabel, sellButton)
};
