#pragma once

#include "core/screens/Base.h"
#include "data/config/PlayerJourney.h"

/// A marker inside a button, which shows while the player's journey calls for that button and goes for good once the
/// button is clicked. Templates place it as Kit/Marker.
class UiTutorialVisible final : public Base {
public:
    enum class Strategy {
        /// Until it is clicked.
        None = 0,
        // These compare the player's step with the one at which the marker's feature opens.
        Less = 4,
        LessEqual = 5,
        Equal = 6,
        FirstTimeInGallery = 10,
        AfterFirstUpgrade = 11,
        /// Placed among the colour swatches, it moves onto one of them.
        FirstCostumeSelectColor = 21,
        /// From the opening of the story until that of the marker's feature, however often it was clicked.
        IntroduceStoryline = 30
    };

    /// Load-phase hook, before the first scene.
    static void Init();

    void CheckStartegy();
    bool CheckAndShow(bool force, bool isOk);
    /// Unless forced, a marker shows only once, and never after it was clicked.
    bool Show(bool force);
    void Hide();
    /// The preference that remembers the click. It is made of the names above the marker, so renaming one forgets it.
    std::string GetPath() const;

private:
    static void CheckAll();
    Task Start() override;
    void OnDestroy() override { std::erase(all, this); }
    void MoveOntoSwatch();
    void HideOnClick();

    static inline std::vector<UiTutorialVisible*> all;

    Strategy strategy = Strategy::None;
    PlayerJourney journey = PlayerJourney::comming_soon;
    bool showed = false;
    std::string path;
    HALVIK_FIELDS(UiTutorialVisible, Base, strategy, journey)
};
