/*
 * Renders the scene from the main camera's mirror image into a small texture that shaders read.
 * Start makes the buffer, and two hooks then enclose each render: OnPreCull places the camera and
 * sets its own bloom value, and OnPostRender restores the old value and publishes the picture. The
 * saved bloom value links them, as it is filled only when OnPreCull did its work.
 */
#include "ui/effects/CameraFX_Reflection.h"

#include "core/helpers/TransformEx.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/render/Shader.h"
#include "ui/effects/CameraFX.h"

namespace Halvik::Effects {
namespace {

constexpr std::string_view ActivateKey = "CameraFX_Reflection.Activated";
constexpr std::string_view BloomSpecularName = "bloomSpecular";
constexpr std::string_view TextureName = "_RflctTex";
constexpr float ReflectedBloomSpecular = 0.8f;

} // namespace

HALVIK_REGISTER(CameraFX_Reflection)

bool CameraFX_Reflection::Activate()
{
    return Preferences::GetInt(ActivateKey, 1) > 0;
}

void CameraFX_Reflection::SetActivate(bool value)
{
    Preferences::SetInt(ActivateKey, value ? 1 : 0);
}

Vec3 CameraFX_Reflection::PlanarMirror(Vec3 point, Vec3 planPosition, Vec3 planNormal)
{
    const Vec3 normal = Normalized(planNormal);
    // Moves the point by twice its distance from the plane: over a floor at height 0, (1, 3, 2)
    // goes to (1, -3, 2).
    return point + 2 * dot(planPosition - point, normal) * normal;
}

void CameraFX_Reflection::ComputeCameraReflection()
{
    const SceneObject& viewer = Camera::Main()->Owner();
    const Vec3 normal = reflectionAnchor->Up();
    Owner().SetPosition(PlanarMirror(viewer.Position(), reflectionAnchor->Position(), normal));
    // A direction has no place, so it is mirrored in the parallel plane through the origin.
    TransformEx::LookDirection(this, PlanarMirror(viewer.Forward(), {}, normal), PlanarMirror(viewer.Up(), {}, normal));
}

Task CameraFX_Reflection::Start()
{
    // No buffer is made in this case, and without one OnPreCull does nothing.
    if (!Activate()) {
        SetActive(false);
        return {};
    }
    if (!reflectionCamera)
        reflectionCamera = GetComponent<Camera>();
    // 1920 by 1080 with a factor of 8 gives 240 by 135; a factor of 0 counts as 1.
    const Vec2i size = Screen::Size() / std::max(screenScaleFactor, 1);
    reflectionBuffer = CameraFX::CreateBuffer(size.x, size.y, true);
    reflectionCamera->target = reflectionBuffer;
    // Only the floor seen by the main camera shows it.
    reflectionCamera->isOnlyForScreen = true;
    return {};
}

/// Left in place, the last picture would stay in the floor for good.
void CameraFX_Reflection::OnDestroy()
{
    if (reflectionBuffer)
        Shader::SetGlobalTexture(TextureName, nullptr);
    CameraFX::ReleaseBuffer(reflectionBuffer);
}

void CameraFX_Reflection::OnPreCull()
{
    // Returning here leaves the saved value empty, which makes OnPostRender publish plain white.
    if (!reflectionBuffer || !Activate() || !Camera::Main())
        return;
    // Copied for each render, so that the picture keeps matching the main view when its zoom
    // changes.
    reflectionCamera->fieldOfView = Camera::Main()->fieldOfView;
    ComputeCameraReflection();
    currentBloomSpecular = Shader::GetGlobalFloat(BloomSpecularName);
    Shader::SetGlobalFloat(BloomSpecularName, ReflectedBloomSpecular);
}

void CameraFX_Reflection::OnPostRender()
{
    // The exchange empties the saved value, so one render's value is never restored after another.
    const std::optional<float> saved = std::exchange(currentBloomSpecular, std::nullopt);
    if (saved)
        Shader::SetGlobalFloat(BloomSpecularName, *saved);
    Shader::SetGlobalTexture(TextureName, saved ? reflectionBuffer : Texture::White());
}

} // namespace Halvik::Effects
