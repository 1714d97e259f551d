/*
 * Writes finishes, colours, vinyls and drawing order to the materials of cars. OfSlot builds the
 * property names of a paint slot, and Has guards the setters of colours and textures.
 * CreateBaseParam has to read a material before SetMaterialModel first changes it, because the
 * scaled values overwrite the authored ones.
 */
#include "data/racers/RacerMaterial.h"

#include "data/racers/ColorModel.h"

namespace RacerMaterial {
namespace {

constexpr std::string_view VinylTexture = "_VinylTex";

ShaderName OfSlot(std::string_view property, int matId)
{
    // "_DiffColor" and slot 2 give "_DiffColor2".
    return fmt::format("{}{}", property, matId);
}

std::string ShaderOf(const Material& material)
{
    return material.GetShader() ? material.GetShader()->Path() : "";
}

bool Has(const Material* material, ShaderName property)
{
    return material && material->HasProperty(property);
}

void SetColor(Material* dest, ShaderName property, Color color)
{
    if (Has(dest, property))
        dest->SetColor(property, color);
}

} // namespace

BaseParam CreateBaseParam(const Material* src, int matId)
{
    if (!src)
        return {};
    return {.shader = ShaderOf(*src),
            .reflection = src->GetFloat(OfSlot(Reflection, matId)),
            .specularValue = src->GetFloat(OfSlot(SpecularValue, matId)),
            .specularPower = src->GetFloat(OfSlot(SpecularPower, matId)),
            .metalPower = src->GetFloat(OfSlot(MetalPower, matId))};
}

void SetMaterialModel(Material* dest, const BaseParam& baseParam, const ColorModel& model, int matId)
{
    // The base values belong to one shader's properties, so they are not carried over to a
    // material that uses another.
    if (!dest || ShaderOf(*dest) != baseParam.shader)
        return;
    // Scales the stored base, not the current value, so changing finishes repeatedly does not add
    // up: a base of 0.5 and a factor of 2 give 1 every time.
    dest->SetFloat(OfSlot(Reflection, matId), baseParam.reflection * model.reflection);
    dest->SetFloat(OfSlot(SpecularValue, matId), baseParam.specularValue * model.SpecularValue);
    dest->SetFloat(OfSlot(SpecularPower, matId), baseParam.specularPower * model.specularPower);
    dest->SetFloat(OfSlot(MetalPower, matId), baseParam.metalPower * model.metalPower);
}

void SetDiffuseColor(Material* dest, int matId, Color color, bool alpha)
{
    const ShaderName property = OfSlot("_DiffColor", matId);
    // Without `alpha`, the slot's present alpha is read back and put into the new colour.
    if (Has(dest, property))
        dest->SetColor(property, alpha ? color : color.WithAlpha(dest->GetColor(property).a));
}

void SetGlossColor(Material* dest, Color color)
{
    SetColor(dest, "_GlossColor", color);
}

void SetVinylTexture(Material* dest, Shared<Texture> texture, Vec2 tiling)
{
    if (!Has(dest, VinylTexture))
        return;
    dest->SetTexture(VinylTexture, std::move(texture));
    dest->SetTextureScale(VinylTexture, tiling);
}

void SetVinylColor(Material* dest, Color color)
{
    SetColor(dest, "_VinylColor", color);
}

void SetOpponent(Material* dest, bool value)
{
    if (Has(dest, VinylTexture))
        dest->SetKeyword("HV_OPP", value);
}

void SetSeenThrough(Material* dest, bool value)
{
    if (!dest || !dest->GetShader())
        return;
    // Taken from the shader, not from the material, whose queue an earlier call may have changed.
    const int own = dest->GetShader()->File().queue;
    // Materials with a vinyl texture move to SeeThrough. Of the others, only those whose shader
    // queue lies from Transparent up to just below SeeThrough are moved after it; opaque ones keep
    // their place.
    if (Has(dest, VinylTexture))
        dest->SetQueue(value ? RenderQueue::SeeThrough : own);
    else if (own >= RenderQueue::Transparent && own < RenderQueue::SeeThrough)
        dest->SetQueue(value ? RenderQueue::OverSeeThrough : own);
}

} // namespace RacerMaterial
