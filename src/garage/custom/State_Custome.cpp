/*
 * Lets the player try looks on the garage's car, then store or buy them. Start turns back without
 * an owned car, otherwise it opens the menu, whose buttons call OnCostumeSelected. That closes the
 * previous category, takes a fresh CustomPreview and shows a list of parts, the swatches or the
 * suspension panel. Choices go straight to the RacerPresenter, and UpdateAssignButton compares the
 * car with the preview to pick the button's face. Assign writes the result into the owned car's
 * look, either at once or from the purchase callback.
 */
#include "garage/custom/State_Custome.h"

#include "app/Game.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/SceneObjectEx.h"
#include "core/helpers/TransformEx.h"
#include "data/account/Account.h"
#include "data/config/GlobalFactory.h"
#include "data/config/PlayerJourney.h"
#include "data/profile/Profile.h"
#include "data/racers/RacerFactory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/canvas/Toggle.h"
#include "garage/scene/GarageCamera.h"
#include "garage/scene/GarageRacer.h"
#include "garage/scene/GarageRacerImager.h"
#include "garage/showroom/ShownRacer.h"
#include "menus/header/UiHeader.h"
#include "menus/hints/Popup_Tutorial.h"
#include "menus/hints/UiTutorialVisible.h"
#include "services/analytics/GlobalAnalytics.h"
#include "ui/localization/LocalKit.h"

namespace LocalKit = Halvik::Localization::LocalKit;

HALVIK_REGISTER(State_Custome)

namespace {

/// A finish's name is the text of this number plus its id.
constexpr int FinishTextBase = 111040;
constexpr float InstallVolume = 0.5f;
constexpr float LowestInstallPitch = 1.2f;
constexpr float HighestInstallPitch = 1.75f;

GarageCamera::Rig RigFor(RacerCustomeType type)
{
    if (type == RacerCustomeType::Wheel)
        return GarageCamera::Wheels;
    return type == RacerCustomeType::Spoiler ? GarageCamera::Spoilers : GarageCamera::Orbit;
}

void PlayInstallSound()
{
    AudioManager::PlaySound(GlobalFactory::Sounds().installedBodyKit,
                            Random::Shared().Float(LowestInstallPitch, HighestInstallPitch), InstallVolume);
}

} // namespace

void State_Custome::OnCostumeSelected(RacerCustomeType type)
{
    // The old category has to be undone before the new preview is taken, or a look that was only
    // tried on would be noted as the stored one. It also resets selectedCustome, so the new type
    // is set afterwards.
    HideCategory();
    mainMenu->Hide();
    selectedCustome = type;
    const CustomCategory& category = Category();
    preview = {category, racer};

    // Body colour has both finishes and colours, so it opens as a list, and its swatches follow
    // once the selected finish reports itself. Categories with a colour alone go straight to the
    // swatches.
    if (type == RacerCustomeType::Pneumatics)
        pneumaticPanel->Show(racer);
    else if (category.templates && category.part)
        DisplayCustomes(category.part->Of(*racer));
    else if (category.color)
        DisplayColor(category.color->Of(*racer));

    package->Setup(type, config->Id(), [screen = Ref<State_Custome>{this}, type] {
        // Selecting the same category again after a purchase rebuilds the list with the new parts
        // unlocked and sets up the next offer. It also undoes a look that was being tried on.
        if (screen)
            screen->OnCostumeSelected(type);
    });
    categoryTitle->SetText(LocalKit::Get("custom_" + std::string{EnumName(type)}));
    UpdateAssignButton();
    leftPanelShowHide->Show();
    GarageCamera::SetCameraId(RigFor(type));
}

void State_Custome::OnCostumeItemSelected(const RacerCustomPresenter& part)
{
    const CustomCategory& category = Category();
    if (!category.part || !category.color)
        return;

    // Has to be set before UpdateAssignButton below, since AssignFace tests it first.
    isCustomeLocked = !Owns(part);
    category.part->Apply(*racer, part.Id());
    // Setting the colour the car already reports paints the newly fitted part with it. For a car
    // stored with part 0 and colour 5, choosing no part keeps both values, so the change count is
    // 0 and the button shows Unchanged.
    if (part.colorable) {
        category.color->Apply(*racer, category.color->Of(*racer));
        DisplayColor(category.color->Of(*racer));
    } else {
        // No part has no colour, so choosing it must not count as a change of one.
        category.color->Apply(*racer, &part == noneCustome ? preview.StoredColor() : RacerFactory::Colors::Default());
        colorsShowHide->Hide();
    }
    if (category.HasLockedParts() && selectedCustome != RacerCustomeType::Vinyl)
        PlayInstallSound();
    UpdateAssignButton();
}

// Runs for a tap and also when DisplayColor has the current swatch report itself; the latter sets
// the colour the car already has, so it adds no change. The position can be used as it is because
// the marker shares the swatches' parent.
void State_Custome::OnColorSelected(int id, Vec2 position)
{
    colorSelected->SetActive(true);
    colorSelected->Owner().SetLocalPosition({position, 0});
    if (const std::optional<CustomValue>& color = Category().color)
        color->Apply(*racer, id);
    UpdateAssignButton();
}

void State_Custome::OnAssignButtonClick()
{
    // Locked and Unchanged match neither branch, so a click does nothing then.
    if (AssignFace() == Face::Assign)
        Assign();
    else if (AssignFace() == Face::Buy)
        Halvik::Game::InitializeEnvironment(GlobalAnalytics::custom, GlobalAnalytics::Convert(selectedCustome),
                                            preview.Price(*config), [this](const auto&) { Assign(); });
}

float State_Custome::PreClose()
{
    // Start sets config only after the ownership check, so a screen that turned straight back has
    // nothing to undo.
    if (config) {
        GarageRacerImager::RemoveImageOpaque(config->Id());
        HideCategory();
    }
    return GameState::PreClose();
}

void State_Custome::Back()
{
    if (selectedCustome == RacerCustomeType::None) {
        GameState::Back();
        return;
    }
    HideCategory();
    // Showing the menu again also refreshes its icon and numbers, which may have changed through
    // Assign.
    mainMenu->Show();
}

Task State_Custome::Start()
{
    // Must come first: the menu and Assign dereference the owned profile without a check of their
    // own. No category is open yet, so Back leaves the screen.
    if (!ShownRacer::Owned()) {
        Back();
        return {};
    }
    UiHeader::Show();
    config = ShownRacer::Config();
    racer = GarageRacer::racer;
    mainMenu->Show();
    GarageRacer::SetRacerWheelsAngle(0);
    BuildColorList();
    assignButton->onClick.Add(*this, [this] { OnAssignButtonClick(); });
    pneumaticPanel->onChanged.Add(*this, [this] { UpdateAssignButton(); });

    // Progress moves on only when it stands exactly at this step, so opening the screen again
    // later does not advance it twice.
    if (Profile::Tutorials() == Extensions::GetTutorialValue(PlayerJourney::home_custome))
        Profile::SetTutorials(Profile::Tutorials() + 1);
    Popup_Tutorial::Display("custome_open", true);
    GlobalAnalytics::FTUE("custome:open");
    return {};
}

bool State_Custome::Owns(const RacerCustomPresenter& part) const
{
    return !Category().HasLockedParts() || Profile::IsUnlockedCustom(selectedCustome, config->Id(), part.Id());
}

void State_Custome::BuildColorList()
{
    for (const ColorPalette::GameColor& paint : RacerFactory::Colors::AllColors())
        SceneObjectEx::Clone<UiCustomeItem>(colorTemplate)
            ->Setup(paint.id, paint.color, std::bind_front(&State_Custome::OnColorSelected, this));
    // Hidden only after the loop, so that the swatches are cloned from an active template.
    colorTemplate->SetActive(false);
    colorSelected->Owner().SetSiblingIndex(colorSelected->Owner().Parent()->ChildCount());
}

void State_Custome::DisplayCustomes(int currentId)
{
    const CustomCategory& category = Category();
    const auto setUp = [&](UiCustomeItem& item, const RacerCustomPresenter& part, const std::string& caption) {
        item.Setup(part, caption, part.Id() == currentId, std::bind_front(&State_Custome::OnCostumeItemSelected, this));
        item.SetIntractable(Owns(part));
    };

    // Keeps the first child, the template, which doubles as the item for no part.
    TransformEx::RemoveChildren(itemTemplate->Owner().Parent(), 1);
    // The last category may have left the template hidden or switched on, and clones would take
    // that over. Switching it off silently keeps its old handler from fitting a part.
    itemTemplate->SetActive(true);
    itemTemplate->GetComponent<Toggle>()->SetOnSilently(false);
    const std::vector<RacerCustomPresenter*> parts = category.templates(config->Id());
    noPartsNote->SetActive(parts.empty());
    int number = 0;
    // Parts that can be locked are captioned 1, 2, 3 by their place in the list, the same number
    // UiCustomeMenuButton shows. A finish with id 2 gets text 111040 + 2 = 111042.
    for (const RacerCustomPresenter* part : parts)
        setUp(*SceneObjectEx::Clone<UiCustomeItem>(itemTemplate), *part,
              category.HasLockedParts() ? std::to_string(++number) : LocalKit::Get(FinishTextBase + part->Id()));

    if (category.isOptional)
        setUp(*itemTemplate, *noneCustome, "");
    itemTemplate->SetActive(category.isOptional);
    itemsShowHide->Show();
}

void State_Custome::DisplayColor(int currentId)
{
    // It stays hidden for a colour that has no swatch, as the exhaust's own has not.
    colorSelected->SetActive(false);
    // The matching swatch calls OnColorSelected before this returns, which shows the marker again.
    // Hiding the marker after this call would lose it.
    UiCustomeItem::SetDefaultColorSelected(*colorTemplate->Owner().Parent(), currentId);
    colorsShowHide->Show();
}

void State_Custome::HideCategory()
{
    // Undo needs the stored values, so it must run before the preview is cleared. With no category
    // open the preview is empty and this changes nothing on the car.
    ValidateChanges();
    preview = {};
    selectedCustome = RacerCustomeType::None;
    isCustomeLocked = false;
    colorsShowHide->Hide();
    itemsShowHide->Hide();
    pneumaticPanel->Hide();
    leftPanelShowHide->Hide();
}

// The order matters: a locked part also counts as a change, so it has to be caught before the
// button can offer to assign it.
State_Custome::Face State_Custome::AssignFace() const
{
    if (isCustomeLocked)
        return Face::Locked;
    if (preview.ChangeCount() == 0)
        return Face::Unchanged;
    return Category().cost ? Face::Buy : Face::Assign;
}

void State_Custome::UpdateAssignButton()
{
    const Face face = AssignFace();
    // The face's number is the index of the child to show, from Locked at 0 to Buy at 3, so the
    // enum and the button's children must keep the same order.
    TransformEx::SetActiveChild(assignButton, static_cast<int>(face));
    assignButton->interactable = face == Face::Assign || face == Face::Buy;
    priceLabel->SetFormatedText(preview.Price(*config));
}

void State_Custome::Assign()
{
    preview.Assign(ShownRacer::Owned()->Custom());
    // The marker that suggests a swatch has done its work once any colour is on the car.
    if (Category().color)
        for (UiTutorialVisible* marker : colorSelected->Owner().Parent()->GetComponentsInChildren<UiTutorialVisible>())
            marker->Hide();
    // The preview now holds the assigned values as stored, so the count drops to 0 and the button
    // turns to Unchanged.
    UpdateAssignButton();
    celebration->Play();
    AudioManager::PlaySound(GlobalFactory::Sounds().upgrade, 1, InstallVolume);
}

void State_Custome::ValidateChanges()
{
    if (racer)
        preview.Undo();
    else
        Log::Error("[State_Custome] [ValidateChanges] user:[{}] racer[{}]", Account::Username(), config->Id());
}
