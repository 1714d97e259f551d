#include "race/playing/UiPlayingGesture.h"

#include "race/racers/PlayerPresenter.h"
#include "race/world/road/RoadPresenter.h"

HALVIK_REGISTER(UiPlayingGesture)

using enum RaceInfo::SteeringMode;

namespace {

/// In the road's half widths.
constexpr float EasyLanesApart = 0.5f;

} // namespace

Task UiPlayingGesture::Start()
{
    // Five lanes across the road, the outer two at its edges.
    easyStep = RoadPresenter::Width() * EasyLanesApart;
    steering = 0;
    useNitors = false;
    return {};
}

Vec2 UiPlayingGesture::PlaceOf(Vec2 screenPoint) const
{
    return parentRectTransform()->ScreenToLocal(screenPoint);
}

float UiPlayingGesture::LeanOf(const PointerEvent& pointer) const
{
    constexpr float FullLean = 450;
    return Clamp(PlaceOf(pointer.position).x / FullLean, -1, 1);
}

void UiPlayingGesture::OnPointerDown(PointerEvent& pointer)
{
    constexpr float DeadZone = 100;
    const float x = PlaceOf(pointer.position).x;
    const float side = x < -DeadZone ? -1.0f : x > DeadZone ? 1.0f : 0.0f;
    if (RaceInfo::specs.steering == Normal && side != 0)
        holds.push_back({pointer.id, side});
    else if (RaceInfo::specs.steering == Easy)
        ChangeLane(side);
    else if (RaceInfo::specs.steering == Tilt && pointer.id == Input::MouseTouchId)
        holds.push_back({pointer.id, LeanOf(pointer)});
}

void UiPlayingGesture::OnPointerUp(PointerEvent& pointer)
{
    std::erase_if(holds, [&](const Hold& hold) { return hold.pointerId == pointer.id; });
}

void UiPlayingGesture::OnBeginDrag(PointerEvent& pointer)
{
    beginDragPos = PlaceOf(pointer.pressPosition);
}

void UiPlayingGesture::OnDrag(PointerEvent& pointer)
{
    if (RaceInfo::specs.steering == Tilt && pointer.id == Input::MouseTouchId && !holds.empty())
        holds.back().steering = LeanOf(pointer);
}

void UiPlayingGesture::OnEndDrag(PointerEvent& pointer)
{
    constexpr float SwipeLength = 60;
    useNitors |= PlaceOf(pointer.position).y - beginDragPos.y > SwipeLength;
}

void UiPlayingGesture::ChangeLane(float side)
{
    const PlayerPresenter* player = RaceInfo::Player->presenter;
    if (!player)
        return;
    // The lanes are counted from wherever the car is at the first tap, which is where it stands on the grid.
    if (!std::exchange(easyStarted, true))
        easyDest = player->Line();
    easyDest = Clamp(easyDest + side * easyStep, -2 * easyStep, 2 * easyStep);
}

void UiPlayingGesture::Update()
{
    constexpr float TiltGain = 4;
    const PlayerPresenter* player = RaceInfo::Player->presenter;
    if (!player)
        return;
    if (!holds.empty()) {
        steering = holds.back().steering;
    } else if (RaceInfo::specs.steering == Tilt) {
        steering = Clamp(Input::Acceleration().x * TiltGain, -1, 1);
    } else {
        // Aiming from where the car is now would carry it half a lane too far.
        const float way = easyStarted ? easyDest - player->RestingLine() : 0;
        steering = std::abs(way) > easyRange ? Clamp(way, -1, 1) : 0;
    }
}
