/*
 * Finds the main camera among the enabled ones and supplies the matrices that take a world point
 * to the camera, to clip space and on to window pixels.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/render/frame/Compositor.h"
#include "engine/render/frame/Enabled.h"

inline namespace Engine {

HALVIK_REGISTER(Camera)

Ref<Camera> Camera::Main()
{
    for (Camera* camera : Enabled<Camera>::All())
        if (camera->Owner().tag == "MainCamera")
            return camera;
    return nullptr;
}

void Camera::Render()
{
    Compositor::RenderAlone(*this);
}

Mat4 Camera::WorldToCamera() const
{
    const Quat undo = glm::conjugate(Owner().Rotation());
    // The inverse of turning and then moving: the position has to be turned back as well.
    return Compose(undo * -Owner().Position(), undo);
}

Mat4 Camera::Projection() const
{
    const Vec2 size{target ? target->Size() : Screen::Size()};
    return Perspective(fieldOfView, size.x / size.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Vec4 clip = Projection() * (WorldToCamera() * Vec4{point, 1});
    // Such a point lies level with the eye and has no place on the screen. Otherwise a clip x/w of
    // 0.5 on a window 1000 wide gives pixel 750.
    if (clip.w == 0)
        return {};
    return {(Vec2{clip} / clip.w * 0.5f + 0.5f) * Vec2{Screen::Size()}, clip.w};
}

void Camera::OnEnable()
{
    Enabled<Camera>::Add(*this);
}

void Camera::OnDisable()
{
    Enabled<Camera>::Remove(*this);
}

} // namespace Engine
