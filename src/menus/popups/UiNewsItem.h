#pragma once

#include "data/config/News.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"

/// One news item, with the button that pays its reward or opens its link.
class UiNewsItem final : public Component {
public:
    UiNewsItem& Setup(const Shared<News::Item>& item);

private:
    void Claim(const News::Item& item);

    Ref<SceneObject> isNewOne;
    // The server writes these in whichever language it likes, so they do not follow the player's.
    Ref<Label> descLabel;
    Ref<Label> buttonLabel;
    Ref<Button> button;
    HALVIK_FIELDS(UiNewsItem, Component, isNewOne, descLabel, buttonLabel, button)
};
