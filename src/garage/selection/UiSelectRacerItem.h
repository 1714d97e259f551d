#pragma once

#include "data/racers/RacerConfig.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/localization/LocalText.h"

/// One car of the gallery: its photograph once it is unlocked, and until then its silhouette and its cards.
class UiSelectRacerItem final : public Base {
public:
    UiSelectRacerItem& Setup(Ref<RacerConfig> racer, std::function<void(UiSelectRacerItem&)> callback);
    void UpdateVisual();

    Ref<RacerConfig> config;

private:
    void DisplayCards(bool isOwned, bool isUnlocked);

    /// Covers the silhouette.
    Ref<Image> racerImage;
    Ref<Image> silhouette;
    Ref<Image> cardsImage;
    Ref<Halvik::Localization::LocalText> cardsLabel;
    /// Its parent holds all that counts the cards.
    Ref<Image> cardsBar;
    Ref<Halvik::Localization::LocalText> rankLabel;
    Ref<Label> nameLabel;
    Ref<SceneObject> unlockButton;
    /// On the car that the player drives.
    Ref<SceneObject> selectedFrame;
    HALVIK_FIELDS(UiSelectRacerItem, Base, racerImage, silhouette, cardsImage, cardsLabel, cardsBar, rankLabel,
                  nameLabel, unlockButton, selectedFrame)
};
