#pragma once

#include "engine/render/ShaderProperties.h"
#include "engine/render/gl/Program.h"

inline namespace Engine {

/// What one draw gives its shader beyond the global values.
struct DrawInputs {
    const ShaderProperties& properties;
    const Mat4& model;
    const Mat4& view;
    const Mat4& viewProjection;
    /// Stands in for the material's "_MainTex".
    const Texture* mainTexture = nullptr;
};

/// A shader compiled for one pass and set of keywords. It works out once where each uniform's value comes from, so
/// that a draw looks no text up.
class ShaderVariant {
public:
    /// The defaults must outlive it.
    ShaderVariant(Gl::Program program, const ShaderProperties& defaults);

    bool IsOnDevice() const { return static_cast<bool>(program); }
    /// Makes it the program of the next draw, with all its uniforms set.
    void Apply(const DrawInputs& inputs);

private:
    enum class Source { Model, NormalMatrix, View, ViewProjection, Vector, Tiling, TexelSize, Sampler, CubeSampler };

    struct Binding {
        Gl::Uniform uniform;
        Source source;
        ShaderName name;
        /// Where the material has no value: the shader's default, or else the global.
        const ShaderProperties::Value* fallback;
    };

    static Source SourceOf(const Gl::Uniform& uniform);
    static const ShaderProperties::Value& ValueOf(const Binding& binding, const DrawInputs& inputs);
    static const Texture& TextureOf(const Binding& binding, const DrawInputs& inputs);
    static Vec4 TilingOf(const Binding& binding, const DrawInputs& inputs);

    Gl::Program program;
    std::vector<Binding> bindings;
};

} // namespace Engine
