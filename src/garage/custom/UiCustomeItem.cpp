/*
 * Shows one part or one colour and reports it to the screen when chosen. The two Setup overloads
 * connect the item to its Toggle or its Button, and the preselected choice goes through the same
 * report as a tapped one, so the screen needs only one path for both. GlideToCentre then scrolls
 * the chosen item towards the middle of the view over several frames.
 */
#include "garage/custom/UiCustomeItem.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/ImageEx.h"
#include "data/config/GlobalFactory.h"
#include "engine/base/Random.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"

HALVIK_REGISTER(UiCustomeItem)

namespace {

constexpr float SelectDelay = 0.01f;
constexpr float GlideSeconds = 0.25f;
constexpr float PaintVolume = 0.4f;
constexpr float LockedAlpha = 0.7f;

} // namespace

void UiCustomeItem::SetDefaultColorSelected(SceneObject& list, int colorId)
{
    for (UiCustomeItem* swatch : list.GetComponentsInChildren<UiCustomeItem>()) {
        if (swatch->id == colorId) {
            swatch->StartTask(swatch->GlideToCentre());
            // Reports directly instead of through the button, so preselecting a colour plays no
            // paint sound.
            swatch->ReportColor();
        }
    }
}

UiCustomeItem& UiCustomeItem::Setup(const RacerCustomPresenter& part, std::string_view text, bool isSelected,
                                    OnPartSelect onSelect)
{
    id = part.Id();
    image->sprite = part.icon;
    caption->SetText(text);

    const Ref<Toggle> toggle = GetComponent<Toggle>();
    // The template item is set up again for each optional category; without this the handlers of
    // earlier ones would run too. Starting from off makes the later SetOn a real change that
    // reports the part.
    toggle->onValueChanged.Clear();
    toggle->SetOnSilently(false);
    toggle->onValueChanged.Add(*this, [this, &part, onSelect = std::move(onSelect)](bool isOn) {
        if (!isOn)
            return;
        StartTask(GlideToCentre());
        onSelect(part);
    });
    if (isSelected)
        DelayCall(SelectDelay, [toggle] { toggle->SetOn(true); });
    return *this;
}

// Adds its click handler without clearing earlier ones, so it is meant to run once per swatch, as
// BuildColorList does.
UiCustomeItem& UiCustomeItem::Setup(int colorId, Color color, OnColorSelect onSelect)
{
    id = colorId;
    image->color = color;
    onColorSelect = std::move(onSelect);
    GetComponent<Button>()->onClick.Add(*this, [this] {
        ReportColor();
        AudioManager::PlaySound(GlobalFactory::Sounds().painted, Random::Shared().Float(1, 2), PaintVolume);
    });
    return *this;
}

UiCustomeItem& UiCustomeItem::SetIntractable(bool value)
{
    ImageEx::SetColorAlpha(background, value ? 1 : LockedAlpha);
    ImageEx::SetColorAlpha(image, value ? 1 : LockedAlpha);
    locked->SetActive(!value);
    return *this;
}

Task UiCustomeItem::GlideToCentre()
{
    const Rect list = scroller->content->LocalRect();
    const Vec2 view = scroller->AsRect()->Size();
    const Vec2 centre = Vec2{Owner().LocalPosition()} + rectTransform()->LocalRect().Center();
    // At least 1, so a list that fits in the view does not divide by zero or a negative size.
    const Vec2 travel = glm::max(list.Size() - view, 1.0f);
    // With a list 1000 wide, a view of 400 and an item centred at 500, this gives (500 - 200) /
    // 600 = 0.5. An item centred at 100 gives a negative value, clamped to 0, the list's edge.
    const Vec2 to = glm::clamp((centre - list.min - view / 2.0f) / travel, 0.0f, 1.0f);
    const Vec2 from = scroller->NormalizedPosition();

    scroller->StopMovement();
    for (float elapsed = 0; elapsed < GlideSeconds;) {
        // Time is added before the position is set, so the last pass is at or beyond the full
        // duration and lands on the target. Frames of 0.1 s give passes at 0.1, 0.2 and 0.3.
        elapsed += Time::Delta();
        scroller->SetNormalizedPosition(Lerp(from, to, SmoothStep(0, GlideSeconds, elapsed)));
        co_await NextFrame();
    }
}
