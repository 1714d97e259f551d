/*
 * Hands lines to Graphics together with one shared material, which the first draw creates.
 */
#include "core/dev/DrawUtils.h"

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"

namespace Halvik::DrawUtils {

const Material& CreateLineMaterial()
{
    // The static is initialised once, so later calls reuse the material without loading the shader
    // again.
    static const Shared<Material> material = Material::Create(Resources::Load<Shader>("Shaders/Line"));
    return *material;
}

void DrawLines(Color colour, std::span<const Vec3> points)
{
    Graphics::DrawLines(points, colour, CreateLineMaterial());
}

} // namespace Halvik::DrawUtils
