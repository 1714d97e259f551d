/*
 * Adds up the angles between successive drag points for the virtual wheel, while Update lets the
 * picture glide towards its own limited angle.
 */
#include "core/input/InputScreenSteering.h"

namespace Halvik {

HALVIK_REGISTER(InputScreenSteering)

void InputScreenSteering::OnDrag(PointerEvent& pointer)
{
    if (!IsPressed())
        return;
    const Vec2 point = AsRect()->ScreenToLocal(pointer.position);
    Log::Info("({:.2f}, {:.2f})", point.x, point.y);

    const float turn = SignedAngle({Normalized(lastPoint), 0}, {Normalized(point), 0}, -Axis::Forward);
    lastPoint = point;
    // A clockwise turn is positive but the picture counts anticlockwise, hence the minus. Only the
    // picture is limited: after 90 degrees clockwise it aims at -70, while totalAngle says 90.
    currentAngle = Clamp(currentAngle - turn, -maxSteeringAngle, maxSteeringAngle);
    VirtualControl().relativeAngle = turn;
    VirtualControl().totalAngle += turn;
}

bool InputScreenSteering::OnPress(PointerEvent& pointer)
{
    lastPoint = AsRect()->ScreenToLocal(pointer.position);
    VirtualControl().relativeAngle = VirtualControl().totalAngle = 0;
    return true;
}

void InputScreenSteering::OnRelease()
{
    // Only the target is reset; the picture glides back in Update.
    currentAngle = 0;
    VirtualControl().relativeAngle = VirtualControl().totalAngle = 0;
}

void InputScreenSteering::Update()
{
    steeringAngle = MoveTowards(steeringAngle, currentAngle, steeringSpeed * Time::Delta());
    SceneObject& wheel = steeringTransform->Owner();
    wheel.SetLocalEuler({Vec2{wheel.LocalEuler()}, steeringAngle});
}

} // namespace Halvik
