#pragma once

#include "core/dev/EditorTools.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

/// One of a group of tab buttons, of which the last tapped looks selected.
class UiButtonToggleGroup final : public Component, public EditorTools::IInfo {
public:
    /// Changes every enabled tab of the group. With null, or a tab of another group, none looks selected.
    static void SetSelected(const UiButtonToggleGroup* selected, int groupId);

    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

    Shared<Sprite> selectedSprite;
    Shared<Sprite> unselectedSprite;
    /// By default both are those on this object.
    Ref<Image> image;
    Ref<Button> button;
    int groupId = 0;

private:
    void OnCreate() override;
    void OnEnable() override { all.push_back(this); }
    void OnDisable() override { std::erase(all, this); }
    Task Start() override;

    static inline std::vector<UiButtonToggleGroup*> all;

    HALVIK_FIELDS(UiButtonToggleGroup, Component, selectedSprite, unselectedSprite, image, button, groupId)
};
