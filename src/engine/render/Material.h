#pragma once

#include "engine/render/Shader.h"

inline namespace Engine {

/// A shader with values for its properties. A data asset with the fields `shader`, `properties`, `keywords` and,
/// to override the shader's, `queue`. Reading a property that it lacks gives zero or null.
class Material final : public Asset {
public:
    static Shared<Material> Create(Shared<Shader> shader);
    Shared<Material> Copy() const;

    const Shared<Shader>& GetShader() const { return shader; }
    void SetShader(Shared<Shader> value) { shader = std::move(value); }
    /// See RenderQueue.
    int Queue() const { return ownQueue.value_or(shader ? shader->File().queue : RenderQueue::Opaque); }
    void SetQueue(int value) { ownQueue = value; }
    /// Whether the shader's header declares it.
    bool HasProperty(ShaderName name) const;

    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    void SetFloat(ShaderName name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(ShaderName name) const;
    void SetVector(ShaderName name, Vec4 value) { values[name].vector = value; }
    Color GetColor(ShaderName name) const { return Color::From(GetVector(name)); }
    void SetColor(ShaderName name, Color value) { SetVector(name, value.Rgba()); }
    /// Null while the shader's default is used.
    Shared<Texture> GetTexture(ShaderName name) const;
    /// Null gives the shader's default back.
    void SetTexture(ShaderName name, Shared<Texture> value);
    void SetTextureScale(ShaderName name, Vec2 scale);

    bool IsKeywordOn(ShaderName keyword) const;
    void SetKeyword(ShaderName keyword, bool isOn);

    // The properties "_Color" and "_MainTex".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    Shared<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Shared<Texture> value) { SetTexture("_MainTex", std::move(value)); }

    // For the renderer: what is set over the shader's defaults.
    const ShaderProperties& Values() const { return values; }
    std::span<const ShaderName> Keywords() const { return keywordsOn; }

private:
    void OnLoaded() override;

    Shared<Shader> shader;
    ShaderProperties values;
    std::vector<ShaderName> keywordsOn;
    std::optional<int> ownQueue;

    // As content wrote them, until OnLoaded.
    DataNode properties;
    DataNode keywords;
    DataNode queue;
    HALVIK_FIELDS(Material, Asset, shader, properties, keywords, queue)
};

} // namespace Engine
