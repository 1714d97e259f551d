#pragma once

#include "engine/render/Texture.h"

inline namespace Engine {

/// The name of a shader property or keyword, as a small number. Making one looks the text up, so code that runs every
/// frame keeps it in a static.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName{std::string_view{text}} {}
    ShaderName(const std::string& text) : ShaderName{std::string_view{text}} {}

    bool operator==(const ShaderName&) const = default;

    int index;
};

/// A ".glsl" resource (see docs/content.md). Each combination of pass and keywords is compiled on first use.
class Shader final : public Asset {
public:
    /// The resource path, such as "Shaders/Car".
    const std::string& Path() const;

    // Values that every shader sees where its material has none of that name.
    static float GetGlobalFloat(ShaderName name);
    static void SetGlobalFloat(ShaderName name, float value);
    static Vec4 GetGlobalVector(ShaderName name);
    static void SetGlobalVector(ShaderName name, Vec4 value);
    static void SetGlobalTexture(ShaderName name, Shared<Texture> value);
    static bool IsGlobalKeywordOn(ShaderName keyword);
    static void SetGlobalKeyword(ShaderName keyword, bool isOn);

    /// How many variants have been compiled, for checks that none is compiled during a race.
    static int VariantsCompiled();
};

} // namespace Engine
