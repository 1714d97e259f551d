/*
 * Prepares the camera just before it culls. It replaces the culling matrix with a box that is
 * practically endless sideways and bounded in depth, then hands over the parameters of the bend
 * and a function that tells how far a given material takes part in it. That function goes from the
 * material to its shader's path, and from the path to a fixed table.
 */
#include "race/camera/CameraFrustomMatrix.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <unordered_map>

namespace {

/// What the world's shaders do with a point of their mesh (Shaders/World/Common's Bend), by the path of the shader.
enum class Bending { Unknown, None, Whole, ByFollow };

// A world shader that is not in this table counts as Unknown, so a new or renamed one needs its
// entry here. The keys are views of string literals, which outlive the static map.
Bending BendingOf(const std::string& path)
{
    static const std::unordered_map<std::string_view, Bending> byPath{
        {"Shaders/World/Road", Bending::Whole},     {"Shaders/World/Ground", Bending::Whole},
        {"Shaders/World/Facade", Bending::Whole},   {"Shaders/World/Sign", Bending::Whole},
        {"Shaders/World/Beam", Bending::Whole},     {"Shaders/World/Scenery", Bending::ByFollow},
        {"Shaders/World/Decal", Bending::ByFollow}, {"Shaders/Cars/Body", Bending::None},
        {"Shaders/Cars/Traffic", Bending::None},    {"Shaders/Cars/Glow", Bending::None},
    };
    const auto found = byPath.find(path);
    return found == byPath.end() ? Bending::Unknown : found->second;
}

// An empty result means that the bend is not known, which differs from the default Share given to
// shaders known not to bend.
std::optional<Bend::Share> ShareOf(const Material& material)
{
    const Shared<Shader>& shader = material.GetShader();
    if (!shader)
        return std::nullopt;
    switch (BendingOf(shader->Path())) {
    case Bending::None:
        return Bend::Share{};
    case Bending::Whole:
        return Bend::Share{.sway = Vec2{1}, .sinks = true};
    case Bending::ByFollow:
        // Here the sideways and vertical sway come from the first two components of the material's
        // own _Follow, so two materials with one shader can differ.
        return Bend::Share{.sway = Vec2{material.GetVector("_Follow")}, .sinks = true};
    default:
        return std::nullopt;
    }
}

} // namespace

void CameraFrustomMatrix::OnPreCull()
{
    constexpr float Endless = 99999;
    Camera& cam = *GetComponent<Camera>();
    // World points go to camera space first and then into the box. The near side is moved back by
    // one unit: a nearClip of 0.3 makes the box begin at -0.7. It is rebuilt before each cull, so
    // changed clip distances take effect at once.
    cam.cullingMatrix =
        Orthographic(-Endless, Endless, -Endless, Endless, cam.nearClip - 1, cam.farClip) * cam.WorldToCamera();
    // As the shaders have it: the curve that the road's presenter gives them, and the sink of Shaders/World/Common.
    cam.bend = Bend{.sway = Vec2{Shader::GetGlobalVector("amplitude")},
                    .frequency = Vec2{Shader::GetGlobalVector("frequency")},
                    .sinkStart = 340,
                    .sinkEnd = 560,
                    .sinkTo = -30,
                    .shareOf = ShareOf};
}

HALVIK_REGISTER(CameraFrustomMatrix)
