#pragma once

#include "engine/render/Material.h"

class ColorModel;

/// The properties of the car shaders. A material has several paint slots, whose number (matId) ends the names of their
/// properties. A material that is null, or lacks the property, is left alone.
namespace RacerMaterial {

inline constexpr std::string_view Reflection = "_Reflection";
inline constexpr std::string_view SpecularValue = "_SpecularAtten";
inline constexpr std::string_view SpecularPower = "_SpecularPower";
inline constexpr std::string_view MetalPower = "_MetalPower";

/// A material's finish as it was authored, which a ColorModel scales.
struct BaseParam {
    std::string shader;
    float reflection = 0;
    float specularValue = 0;
    float specularPower = 0;
    float metalPower = 0;
};

BaseParam CreateBaseParam(const Material* src, int matId);
/// A material of another shader than the base's keeps its own finish.
void SetMaterialModel(Material* dest, const BaseParam& baseParam, const ColorModel& model, int matId);
/// Without `alpha` the material keeps its own.
void SetDiffuseColor(Material* dest, int matId, Color color, bool alpha);
void SetGlossColor(Material* dest, Color color);
void SetVinylTexture(Material* dest, Shared<Texture> texture, Vec2 tiling);
void SetVinylColor(Material* dest, Color color);
/// Opponents are drawn so that they do not hide the road.
void SetOpponent(Material* dest, bool value);
/// An opponent near the camera is drawn after the glass of the scene, so that it fades as one over all that lies
/// behind it; its own glass (lamps, plate, smoke) comes after it. A value of false gives back the shader's queue.
void SetSeenThrough(Material* dest, bool value);

} // namespace RacerMaterial
