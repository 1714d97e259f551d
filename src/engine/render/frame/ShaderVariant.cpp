/*
 * Gives a compiled program its uniforms for a draw. The constructor sorts the uniforms by name and
 * type into sources and finds a fallback value for each, so Apply only walks that list, picks a
 * matrix, vector or texture and sets it. A material's own value wins over the fallback, and the
 * draw's main texture wins over both.
 */
#include "engine/render/frame/ShaderVariant.h"

#include "engine/render/Shader.h"

inline namespace Engine {
namespace {

constexpr std::string_view TexelSizeSuffix = "_TexelSize";

/// The inverse transpose, which is the matrix of cofactors over the determinant. A flattened object has no determinant
/// to divide by, but its cofactors still point the right way.
Mat4 NormalMatrix(const Mat4& model)
{
    const Vec3 x{model[0]}, y{model[1]}, z{model[2]};
    const glm::mat3 cofactors{cross(y, z), cross(z, x), cross(x, y)};
    // A model scaled by 2 along x has cofactors of 1, 2 and 2 on the diagonal and a determinant of
    // 2, so normals are scaled by 0.5, 1 and 1.
    const float determinant = dot(x, cofactors[0]);
    return determinant == 0 ? cofactors : cofactors * (1 / determinant);
}

Vec4 TexelSize(const Texture& texture)
{
    const Vec2 size{texture.Size()};
    // A texture of 256 by 128 gives 1/256, 1/128, 256, 128.
    return {1.0f / size, size};
}

const Texture& EmptyCube()
{
    static const Shared<Cubemap> cube = Cubemap::Create(1);
    return *cube;
}

} // namespace

ShaderVariant::ShaderVariant(Gl::Program compiled, const ShaderProperties& defaults) : program{std::move(compiled)}
{
    for (const Gl::Uniform& uniform : program.ListUniforms()) {
        const Source source = SourceOf(uniform);
        std::string_view name = uniform.name;
        // "_MainTex_TexelSize" becomes "_MainTex", the name its texture is found under.
        // "_MainTex_ST" stays whole, as tiling is a value of its own.
        name.remove_suffix(source == Source::TexelSize ? TexelSizeSuffix.size() : 0);
        const ShaderProperties::Value* fallback = defaults.Find(name);
        // Only the address is kept, so a value changed in place later still reaches the next draw.
        bindings.push_back({uniform, source, name, fallback ? fallback : &Shader::Global(name)});
    }
}

void ShaderVariant::Apply(const DrawInputs& inputs)
{
    program.Use();
    int unit = 0;
    for (Binding& binding : bindings) {
        Gl::Uniform& uniform = binding.uniform;
        switch (binding.source) {
        case Source::Model:
            uniform.Set(inputs.model);
            break;
        case Source::NormalMatrix:
            uniform.Set(NormalMatrix(inputs.model));
            break;
        case Source::View:
            uniform.Set(inputs.view);
            break;
        case Source::ViewProjection:
            uniform.Set(inputs.viewProjection);
            break;
        case Source::Vector:
            uniform.Set(ValueOf(binding, inputs).vector);
            break;
        case Source::Tiling:
            uniform.Set(TilingOf(binding, inputs));
            break;
        case Source::TexelSize:
            uniform.Set(TexelSize(TextureOf(binding, inputs)));
            break;
        case Source::Sampler:
        case Source::CubeSampler:
            TextureOf(binding, inputs).Bind(unit);
            uniform.Set(Vec4{static_cast<float>(unit++)});
        }
    }
}

ShaderVariant::Source ShaderVariant::SourceOf(const Gl::Uniform& uniform)
{
    static constexpr std::pair<std::string_view, Source> Matrices[] = {{"uModel", Source::Model},
                                                                       {"uNormalMatrix", Source::NormalMatrix},
                                                                       {"uView", Source::View},
                                                                       {"uViewProjection", Source::ViewProjection}};
    for (const auto& [name, source] : Matrices)
        if (uniform.name == name)
            return source;
    // Samplers are told by type before any suffix is read, so a sampler whose name ends in "_ST"
    // still binds a texture.
    if (uniform.IsSampler())
        return uniform.IsCubeSampler() ? Source::CubeSampler : Source::Sampler;
    if (uniform.name.ends_with(TexelSizeSuffix))
        return Source::TexelSize;
    return uniform.name.ends_with("_ST") ? Source::Tiling : Source::Vector;
}

const ShaderProperties::Value& ShaderVariant::ValueOf(const Binding& binding, const DrawInputs& inputs)
{
    const auto* own = inputs.properties.Find(binding.name);
    return own ? *own : *binding.fallback;
}

const Texture& ShaderVariant::TextureOf(const Binding& binding, const DrawInputs& inputs)
{
    static const ShaderName mainName{"_MainTex"};
    // This also answers for "_MainTex_TexelSize", whose suffix is gone by now, so the size matches
    // the texture that is really drawn.
    if (inputs.mainTexture && binding.name == mainName)
        return *inputs.mainTexture;
    const Texture* texture = ValueOf(binding, inputs).texture.get();
    // A cube sampler can't read a flat texture, so one set by mistake is replaced just as a
    // missing one is.
    if (binding.source == Source::CubeSampler)
        return dynamic_cast<const Cubemap*>(texture) ? *texture : EmptyCube();
    return texture ? *texture : *Texture::Black();
}

Vec4 ShaderVariant::TilingOf(const Binding& binding, const DrawInputs& inputs)
{
    const Vec4 tiling = ValueOf(binding, inputs).vector;
    // All zeros would shrink the picture to a single point, so they count as no tiling; an offset
    // alone, such as 0, 0, 0.5, 0, is kept.
    return tiling == Vec4{} ? ShaderProperties::Untiled : tiling;
}

} // namespace Engine
