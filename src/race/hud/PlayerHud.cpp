#include "race/hud/PlayerHud.h"

#include "app/Game.h"
#include "data/account/UiAvatarLoader.h"
#include "data/config/GlobalConfig.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "race/PlayerData.h"
#include "race/car/RacerPresenter.h"
#include "race/racers/PlayerPresenter.h"
#include "ui/localization/LocalText.h"
#include "ui/widgets/FlyingNumber.h"

HALVIK_REGISTER(PlayerHud)

namespace {

constexpr std::string_view DisplayBoxKey = "PlayerHud.DisplayBox";

/// A bell over the distance from the camera.
float BoxAlpha(float distance)
{
    const Vec2 range = GlobalConfig::Race().hudFadeDistance;
    const float fromMiddle = (distance - range.x - 1) / ((range.y - range.x) * 0.5f) - 1;
    return Clamp01(1 - fromMiddle * fromMiddle);
}

/// The box grows in the world nearly as fast as perspective shrinks it. It does so in steps, since every size of a
/// text is rasterised anew.
float BoxScale(float distance)
{
    constexpr float FullSizeDistance = 10;
    constexpr float Steps = 8;
    const auto apparent = [](float d) { return (0.002f + Clamp01(d / 50) * 0.013f) / std::max(d, 1.0f); };
    return std::round(std::min(apparent(distance) / apparent(FullSizeDistance), 1.0f) * Steps) / Steps;
}

} // namespace

bool PlayerHud::DisplayBox()
{
    return Preferences::GetInt(DisplayBoxKey, 1) > 0;
}

void PlayerHud::SetDisplayBox(bool value)
{
    Preferences::SetInt(DisplayBoxKey, value ? 1 : 0);
}

void PlayerHud::DisplaySideNitros(Praise praise, bool sideLeft)
{
    if (!instance || instance->nitrosLabel.empty() || instance->isRaceOver)
        return;
    Vec3 start = instance->nitrosLabelBasePos;
    start.x = instance->player->Racer()->Size().x * (sideLeft ? -0.5f : 0.5f);
    FlyingNumber& label = *instance->nitrosLabel[instance->nitorsLabelIndex++ % instance->nitrosLabel.size()];
    label.Play(static_cast<int>(praise), start, start + Vec3{0, 0.5f, 0}, 1, 0.5f);
}

void PlayerHud::AttachToRacerAndSetOnRoof(SceneObject& subject) const
{
    constexpr float Clearance = 0.3f;
    RacerPresenter& car = *player->Racer();
    const float roofHeight = car.Owner().InverseTransformPoint(car.bluePrint.roof->Position()).y;
    subject.SetParent(&car.Owner());
    subject.SetLocalPosition({subject.LocalPosition().x, roofHeight + Clearance, subject.LocalPosition().z});
}

void PlayerHud::OnCreate()
{
    box->alpha = 0;
}

void PlayerHud::OnEnable()
{
    winnerObject->SetActive(false);
    Halvik::Game::Events::OnRaceFinished.Add(*this, [this] { OnRaceFinished(); });
}

void PlayerHud::OnDisable()
{
    Halvik::Game::Events::OnRaceFinished.Remove(*this);
}

void PlayerHud::OnDestroy()
{
    if (overlay)
        Destroy(overlay->Owner());
}

Task PlayerHud::Start()
{
    constexpr Vec3 BehindSpoiler{0, -0.1f, -0.2f};
    player = GetComponentInParent<PlayerPresenter>();
    const RaceInfo::PlayerInfo& info = player->Info();
    RacerPresenter& car = *player->Racer();

    // A canvas measures in screen pixels, so it cannot stay below something that moves.
    overlay->Owner().SetParent(nullptr);
    overlay->SetActive(true);
    AttachToRacerAndSetOnRoof(*anchor);
    for (const FlyingNumber* label : nitrosLabel)
        label->Owner().SetParent(&car.Owner());
    nitrosLabelBasePos = car.Owner().InverseTransformPoint(car.bluePrint.spoiler->Position()) + BehindSpoiler;

    box->SetActive(DisplayBox() && !info.isPlayer);
    if (info.isPlayer) {
        instance = this;
        co_return;
    }
    nameLabel->SetText(info.data->Name);
    avatarLoader->Setup(info.data->Avatar);
    // The start screen is still up until the race has its speeds.
    co_await Until([] { return RaceInfo::specs.maxForwardSpeed > 0; });
    while (player) {
        RefreshBox();
        co_await Seconds(0.1f);
    }
}

void PlayerHud::RefreshBox()
{
    const float distance = Owner().Position().z - Camera::Main()->Owner().Position().z;
    if (numberLabel)
        numberLabel->text = std::to_string(player->Info().rank + 1);
    box->alpha = BoxAlpha(distance);
    box->Owner().SetLocalScale(Vec3{BoxScale(distance)});
}

void PlayerHud::LateUpdate()
{
    if (box->alpha <= 0 && !winnerObject->IsActiveSelf())
        return;
    const Vec3 point = Camera::Main()->WorldToScreen(anchor->Position());
    marker->SetActive(point.z > 0);
    Vec2 place = ClearOfTheSides(Vec2{point} / overlay->ScaleFactor());
    if (point.z > 0 && box->Owner().IsActiveSelf() && box->alpha > 0)
        place = ClearOfTheOthers(place);
    marker->AsRect()->SetAnchoredPosition(place);
}

/// Boxes that would lie over one another, as those of cars side by side or held at the same edge, are stacked: each
/// rises above the boxes placed before it in the frame.
Vec2 PlayerHud::ClearOfTheOthers(Vec2 place) const
{
    constexpr float Spacing = 6;
    static int frame = -1;
    static std::vector<Rect> placed;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount())
        placed.clear();
    // The box is centred on the marker, and scaled about its centre.
    const Vec2 half = box->AsRect()->Size() * Vec2{box->Owner().LocalScale()} / 2.0f;
    const auto rectAt = [&](Vec2 centre) { return Rect{centre - half, centre + half}; };
    for (bool isMoved = true; isMoved;) {
        isMoved = false;
        for (const Rect& other : placed)
            if (rectAt(place).Overlaps(other)) {
                place.y = other.max.y + Spacing + half.y;
                isMoved = true;
            }
    }
    placed.push_back(rectAt(place));
    return place;
}

/// A car beside the screen's edge keeps its box in sight, within the safe area and clear of the controls: the steering
/// buttons that run down both sides, and the speed dial and the nitro button in the lower corners.
Vec2 PlayerHud::ClearOfTheSides(Vec2 place) const
{
    // How far from its side each reaches, and how high the corner ones stand, in the HUD's units (State_Playing) with a
    // little room to spare.
    constexpr float SideControls = 180;
    constexpr Vec2 SpeedDial{400, 385};
    constexpr Vec2 NitroButton{310, 300};
    // Over this height above a corner control the box eases sideways, so that it never jumps.
    constexpr float Easing = 80;
    const float scale = overlay->ScaleFactor();
    const Rect safe = Screen::SafeArea();
    const float bottom = place.y - safe.min.y / scale;
    const auto reach = [&](Vec2 corner) { return Lerp(SideControls, corner.x, (corner.y + Easing - bottom) / Easing); };
    const float left = reach(SpeedDial);
    const float right = reach(NitroButton);
    const float half = box->AsRect()->Size().x * box->Owner().LocalScale().x / 2;
    const float low = safe.min.x / scale + left + half;
    const float high = safe.max.x / scale - right - half;
    if (low <= high)
        place.x = Clamp(place.x, low, high);
    return place;
}

void PlayerHud::OnRaceFinished()
{
    // The results come in over the car, which the autopilot drives on past the traffic: no praise is left in flight,
    // and none starts.
    isRaceOver = true;
    for (const Ref<FlyingNumber>& label : nitrosLabel)
        label->SetActive(false);
    if (player && player->Info().isPlayer && player->Info().stats.IsWinner())
        winnerObject->SetActive(true);
}
