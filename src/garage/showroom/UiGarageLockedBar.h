#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalText.h"

/// Takes the place of the garage's footer for a locked car, and counts the cards that it lacks.
class UiGarageLockedBar final : public Base {
public:
    void Show();
    void Hide();

private:
    Task Start() override;

    Ref<Halvik::Localization::LocalText> cardsCountLabel;
    Ref<Halvik::Localization::LocalText> descLabel;
    Ref<Image> cardsBar;
    Ref<Button> cardButton;
    HALVIK_FIELDS(UiGarageLockedBar, Base, cardsCountLabel, descLabel, cardsBar, cardButton)
};
