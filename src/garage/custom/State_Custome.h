#pragma once

#include "core/screens/GameState.h"
#include "core/screens/UiShowHide.h"
#include "engine/scene/Animation.h"
#include "garage/custom/CustomPreview.h"
#include "garage/custom/UiCustomeItem.h"
#include "garage/custom/UiCustomeMenu.h"
#include "garage/custom/UiCustomePackage.h"
#include "garage/custom/UiCustomePneumatics.h"

/// Where the player changes the look of the car on show: a menu of categories, and one open category.
///
/// The car wears every choice at once, locked parts too, but only the assign button stores it. Leaving the category or
/// the screen undoes the rest. For a car that is not owned the screen goes straight back.
class State_Custome final : public Halvik::GameState {
public:
    void OnCostumeSelected(RacerCustomeType type);
    void OnCostumeItemSelected(const RacerCustomPresenter& part);
    void OnColorSelected(int id, Vec2 position);
    void OnAssignButtonClick();

    float PreClose() override;
    /// Leaves the open category first.
    void Back() override;

private:
    /// The children of the assign button.
    enum class Face { Locked, Assign, Unchanged, Buy };

    Task Start() override;
    const CustomCategory& Category() const { return CustomCategory::Of(selectedCustome); }
    bool Owns(const RacerCustomPresenter& part) const;
    void BuildColorList();
    void DisplayCustomes(int currentId);
    void DisplayColor(int currentId);
    void HideCategory();
    Face AssignFace() const;
    void UpdateAssignButton();
    void Assign();
    /// Undoes what was not assigned.
    void ValidateChanges();

    /// Stands for no part; its id is 0.
    Ref<RacerCustomPresenter> noneCustome;
    Ref<UiCustomeItem> colorTemplate;
    /// Is also the item for no part.
    Ref<UiCustomeItem> itemTemplate;
    Ref<SceneObject> noPartsNote;
    Ref<UiCustomePackage> package;
    Ref<Button> assignButton;
    Ref<Halvik::Localization::LocalText> priceLabel;
    Ref<Halvik::Localization::LocalText> categoryTitle;
    /// A sibling of the swatches.
    Ref<RectTransform> colorSelected;
    Ref<UiShowHide> colorsShowHide;
    Ref<UiShowHide> leftPanelShowHide;
    Ref<UiShowHide> itemsShowHide;
    Ref<UiCustomeMenu> mainMenu;
    Ref<UiCustomePneumatics> pneumaticPanel;
    /// Played when a look has been assigned.
    Ref<Animation> celebration;

    RacerCustomeType selectedCustome = RacerCustomeType::None;
    Ref<RacerPresenter> racer;
    Ref<RacerConfig> config;
    CustomPreview preview;
    bool isCustomeLocked = false;
    HALVIK_FIELDS(State_Custome, GameState, noneCustome, colorTemplate, itemTemplate, noPartsNote, package,
                  assignButton, priceLabel, categoryTitle, colorSelected, colorsShowHide, leftPanelShowHide,
                  itemsShowHide, mainMenu, pneumaticPanel, celebration)
};
