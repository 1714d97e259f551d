/*
 * Turns a map of data into named shader values, kept in a flat list that is searched from the
 * front. Read sends each item down one of two ways, as a texture or as a vector, and a texture may
 * write a second entry under its tiling name. Names that the map leaves out keep the values they
 * had.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/assets/Resources.h"

inline namespace Engine {
namespace {

/// The long way to write a texture.
struct TextureUse {
    DataNode texture;
    std::optional<Texture::Filter> filter;
    std::optional<Texture::Wrap> wrap;
    Vec2 scale{1};
    Vec2 offset;
    HALVIK_RECORD(TextureUse, texture, filter, wrap, scale, offset)
};

Shared<Texture> FindTexture(const DataNode& node)
{
    const std::string& path = node.AsString();
    if (path == "white")
        return Texture::White();
    if (path == "black")
        return Texture::Black();
    if (path == "transparent")
        return Texture::Transparent();
    Shared<Texture> texture = Resources::Load<Texture>(path);
    if (!texture)
        node.Fail(fmt::format("there is no Texture '{}'", path));
    return texture;
}

Vec4 ReadVector(const DataNode& node)
{
    if (node.GetKind() == DataNode::Kind::Number)
        return {node.AsFloat(), 0, 0, 0};
    if (node.Size() == 2)
        return {FromData<Vec2>(node), 0, 0};
    return FromData<Color>(node).Rgba();
}

} // namespace

void ShaderProperties::Read(const DataNode& node)
{
    if (!node.IsMap() && !node.IsNull())
        node.Fail("expected a map of properties");
    for (const DataNode& item : node.Items()) {
        // Text that starts with '#' is a colour and goes to ReadVector; other text is the path of
        // a texture.
        if (item.IsMap() || (item.GetKind() == DataNode::Kind::Text && !item.AsString().starts_with('#')))
            ReadTexture(item);
        else
            (*this)[item.Key()].vector = ReadVector(item);
    }
}

// The reference holds until a name is next added or erased, since the entries may then move.
ShaderProperties::Value& ShaderProperties::operator[](ShaderName name)
{
    for (auto& entry : entries)
        if (entry.first == name)
            return entry.second;
    return entries.emplace_back(name, Value{}).second;
}

void ShaderProperties::Erase(ShaderName name)
{
    std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
}

void ShaderProperties::ReadTexture(const DataNode& node)
{
    const TextureUse use = node.IsMap() ? FromData<TextureUse>(node) : TextureUse{node};
    const Shared<Texture> texture = FindTexture(node.IsMap() ? node.At("texture") : node);
    // Giving either one sets both: a lone wrap brings Mipmapped with it, and a lone filter brings
    // Repeat.
    if (use.filter || use.wrap)
        texture->SetSampling(use.filter.value_or(Texture::Filter::Mipmapped), use.wrap.value_or(Texture::Wrap::Repeat));
    (*this)[node.Key()].texture = texture;
    // A scale of 2 by 2 with an offset of 0 is stored as {2, 2, 0, 0}.
    if (const Vec4 tiling{use.scale, use.offset}; tiling != Untiled)
        (*this)[TilingOf(node.Key())].vector = tiling;
}

} // namespace Engine
