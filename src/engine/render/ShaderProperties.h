#pragma once

#include "engine/render/ShaderName.h"
#include "engine/render/Texture.h"

inline namespace Engine {

/// Values for a shader's uniforms, by name: a shader's defaults, or what a material sets over them.
class ShaderProperties {
public:
    struct Value {
        /// A single number is x.
        Vec4 vector;
        Shared<Texture> texture;
    };

    /// Reads a map from names to numbers, vectors, colours and textures (see docs/content.md). Throws DataError.
    void Read(const DataNode& node);

    const Value* Find(ShaderName name) const
    {
        for (const auto& entry : entries)
            if (entry.first == name)
                return &entry.second;
        return nullptr;
    }

    /// Adds the name when it is new.
    Value& operator[](ShaderName name);
    void Erase(ShaderName name);

    /// The vector that holds a texture's scale and offset.
    static ShaderName TilingOf(ShaderName texture) { return texture.Spelling() + "_ST"; }
    static constexpr Vec4 Untiled{1, 1, 0, 0};

private:
    void ReadTexture(const DataNode& node);

    std::vector<std::pair<ShaderName, Value>> entries;
};

} // namespace Engine
