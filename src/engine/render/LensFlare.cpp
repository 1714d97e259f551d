#include "engine/render/LensFlare.h"

inline namespace Engine {

HALVIK_REGISTER(LensFlare)

void LensFlare::Build(MeshDraft& draft, const SceneObject& eye)
{
    const Vec3 towardsEye = Normalized(eye.Position() - Owner().Position());
    const float strength = brightness * (allRound ? 1 : Clamp01(dot(Owner().Forward(), towardsEye)));
    if (strength <= 0)
        return;
    const Vec2 reach = size * glm::abs(Vec2{Owner().WorldScale()}) * 0.5f;
    // It floats ahead of its lamp, or the surface around that would cut it off.
    const Vec3 center = Owner().Position() + towardsEye * std::min(reach.x, reach.y);
    draft.AddQuad(center, eye.Right() * reach.x, eye.Up() * reach.y, color.WithAlpha(color.a * strength));
}

} // namespace Engine
