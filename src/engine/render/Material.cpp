/*
 * Keeps what is set on a material apart from its shader's defaults, to which vector reads fall
 * back. Content arrives as raw data nodes, which OnLoaded checks against the shader and turns into
 * values, keywords and a queue; Create and Copy work without those nodes.
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"

#include <algorithm>

inline namespace Engine {

HALVIK_REGISTER(Material)

Shared<Material> Material::Create(Shared<Shader> shader)
{
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    return material;
}

Shared<Material> Material::Copy() const
{
    Shared<Material> copy = Create(shader);
    copy->SetName(Name());
    copy->values = values;
    copy->keywordsOn = keywordsOn;
    copy->ownQueue = ownQueue;
    return copy;
}

bool Material::HasProperty(ShaderName name) const
{
    return shader && shader->File().defaults.Find(name);
}

Vec4 Material::GetVector(ShaderName name) const
{
    const ShaderProperties::Value* value = values.Find(name);
    if (!value && shader)
        value = shader->File().defaults.Find(name);
    return value ? value->vector : Vec4{};
}

Shared<Texture> Material::GetTexture(ShaderName name) const
{
    const ShaderProperties::Value* value = values.Find(name);
    return value ? value->texture : nullptr;
}

void Material::SetTexture(ShaderName name, Shared<Texture> value)
{
    if (value)
        values[name].texture = std::move(value);
    else
        values.Erase(name);
}

void Material::SetTextureScale(ShaderName name, Vec2 scale)
{
    // Scale takes x and y of the tiling vector. The other two are read back first, from the
    // shader's default if need be, so that they survive the change.
    const ShaderName tiling = ShaderProperties::TilingOf(name);
    const Vec4 previous = GetVector(tiling);
    SetVector(tiling, {scale, previous.z, previous.w});
}

bool Material::IsKeywordOn(ShaderName keyword) const
{
    return std::ranges::find(keywordsOn, keyword) != keywordsOn.end();
}

void Material::SetKeyword(ShaderName keyword, bool isOn)
{
    // Erasing first keeps a keyword that is turned on twice from being listed twice.
    std::erase(keywordsOn, keyword);
    if (isOn)
        keywordsOn.push_back(keyword);
}

void Material::OnLoaded()
{
    // Comes first, because the property check and its message below need the shader.
    if (!shader)
        throw DataError{"a material needs a shader"};
    values.Read(properties);
    for (const DataNode& property : properties.Items())
        if (!HasProperty(property.Key()))
            property.Fail(fmt::format("{} declares no such property", shader->Path()));
    for (const std::string& keyword : FromData<std::vector<std::string>>(keywords))
        SetKeyword(keyword, true);
    if (!queue.IsNull())
        ownQueue = RenderQueue::Read(queue);
    properties = keywords = queue = {};
}

} // namespace Engine
