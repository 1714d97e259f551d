#pragma once

#include "engine/render/formats/ShaderFile.h"

inline namespace Engine {

class ShaderVariant;

/// A ".glsl" resource (see docs/content.md). Each combination of pass and keywords is compiled on first use.
class Shader final : public Asset {
public:
    explicit Shader(ShaderFile file);
    ~Shader() override;

    /// The resource path, such as "Shaders/Car".
    const std::string& Path() const { return file.Path(); }
    const ShaderFile& File() const { return file; }

    // Values that every shader sees where its material has none of that name.
    static float GetGlobalFloat(ShaderName name) { return GetGlobalVector(name).x; }
    static void SetGlobalFloat(ShaderName name, float value) { SetGlobalVector(name, {value, 0, 0, 0}); }
    static Vec4 GetGlobalVector(ShaderName name) { return Global(name).vector; }
    static void SetGlobalVector(ShaderName name, Vec4 value);
    static void SetGlobalTexture(ShaderName name, Shared<Texture> value);
    static bool IsGlobalKeywordOn(ShaderName keyword);
    static void SetGlobalKeyword(ShaderName keyword, bool isOn);
    /// The one place of that global, which follows whatever it is set to later, for as long as the program runs.
    static const ShaderProperties::Value& Global(ShaderName name);

    /// How many variants have been compiled, for checks that none is compiled during a race.
    static int VariantsCompiled();

    /// For the renderer: the variant with the global keywords and these on. Null when it does not compile, which is
    /// logged once.
    ShaderVariant* Variant(int pass, std::span<const ShaderName> keywords) const;

private:
    struct Compiled {
        int pass;
        std::uint32_t keywordBits;
        std::unique_ptr<ShaderVariant> variant;
    };

    std::unique_ptr<ShaderVariant> Compile(int pass, std::uint32_t keywordBits) const;

    ShaderFile file;
    mutable std::vector<Compiled> variants;
};

} // namespace Engine
