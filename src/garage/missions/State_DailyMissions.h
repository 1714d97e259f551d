#pragma once

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "garage/shop/DoubleTapGuard.h"
#include "ui/localization/LocalText.h"

class UiDailyMission;

/// The day's challenges, the player's grade in them, and a new pair for gems.
class State_DailyMissions final : public Halvik::GameState {
public:
    /// The grade that was last announced.
    static int LastProfileLevel();
    static void SetLastProfileLevel(int value);

private:
    Task Start() override;
    void DisplayItems();
    void DisplayRefreshPrice();
    void BuyRefresh();

    /// The first child of its parent.
    Ref<UiDailyMission> itemTemplate;
    Ref<Halvik::Localization::LocalText> infoLabel;
    Ref<Image> gradeImage;
    std::vector<Shared<Sprite>> gradePictures;
    Ref<Button> refreshButton;
    Ref<Halvik::Localization::LocalText> refreshPriceLabel;
    Ref<SceneObject> emptyNote;
    /// As shown.
    int refreshPrice = 0;
    DoubleTapGuard guard;
    HALVIK_FIELDS(State_DailyMissions, GameState, itemTemplate, infoLabel, gradeImage, gradePictures, refreshButton,
                  refreshPriceLabel, emptyNote)
};
