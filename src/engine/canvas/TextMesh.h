#pragma once

#include "engine/canvas/text/TextLayout.h"
#include "engine/render/Renderer.h"

inline namespace Engine {

/// Plain text in the world, in its object's x and y, read from −z. Without a material it is unlit.
class TextMesh final : public Renderer {
public:
    enum class Alignment { Left, Center, Right };

    const Mesh* MeshFor(const Camera& camera) override;

    std::string text;
    Shared<Font> font;
    int fontSize = 32;
    /// Metres to one unit of the font size.
    float characterSize = 0.01f;
    /// Above 0, a wider text is squeezed to this many metres.
    float maxWidth = 0;
    Alignment alignment = Alignment::Center;
    Color color = Color::White;

private:
    void Rasterise();
    void Shape();

    TextLayout layout;
    /// What the picture covers, in units of the font size.
    Rect extent;
    Mesh quad;
    std::optional<std::tuple<float, float, Alignment, Color>> shapedFor;
    HALVIK_FIELDS(TextMesh, Renderer, text, font, fontSize, characterSize, maxWidth, alignment, color)
};

} // namespace Engine
