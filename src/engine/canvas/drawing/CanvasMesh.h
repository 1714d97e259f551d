#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// Everything that shapes what a graphic adds, as bytes: the same key again means the same triangles again.
class ShapeKey {
public:
    /// Numbers, enumerations, pointers and records of them with no padding, such as vectors, colours and rectangles.
    template <class... Values>
    void Add(const Values&... values)
    {
        // Room for all at once, and then each written in its place: every graphic's key is made anew in every frame.
        const std::size_t start = bytes.size();
        bytes.resize(start + (SizeOf(values) + ...));
        char* place = bytes.data() + start;
        ((place = Write(place, values)), ...);
    }

    void Clear() { bytes.clear(); }
    bool operator==(const ShapeKey&) const = default;

private:
    template <class Value>
    static std::size_t SizeOf(const Value&)
    {
        static_assert(std::is_standard_layout_v<Value> && !std::is_same_v<Value, bool>);
        return sizeof(Value);
    }
    static std::size_t SizeOf(bool) { return 1; }
    static std::size_t SizeOf(std::string_view text) { return sizeof(std::size_t) + text.size(); }
    static std::size_t SizeOf(const std::string& text) { return SizeOf(std::string_view{text}); }
    template <class Value>
    static std::size_t SizeOf(const std::optional<Value>& value)
    {
        return SizeOf(value.has_value()) + (value ? SizeOf(*value) : 0);
    }

    /// Each answers where the next value goes.
    template <class Value>
    static char* Write(char* place, const Value& value)
    {
        // As bytes, which any object may be read as: glm's vectors are not trivially copyable, so not copied whole.
        return std::copy_n(reinterpret_cast<const char*>(&value), sizeof(Value), place);
    }
    static char* Write(char* place, bool value)
    {
        *place = static_cast<char>(value);
        return place + 1;
    }
    static char* Write(char* place, std::string_view text)
    {
        return std::copy_n(text.data(), text.size(), Write(place, text.size()));
    }
    static char* Write(char* place, const std::string& text) { return Write(place, std::string_view{text}); }
    template <class Value>
    static char* Write(char* place, const std::optional<Value>& value)
    {
        place = Write(place, value.has_value());
        return value ? Write(place, *value) : place;
    }

    std::string bytes;
};

struct CanvasVertex {
    /// In the graphic's own coordinates.
    Vec2 position;
    Vec2 uv;
    Color color = Color::White;
};

/// Where a graphic puts its triangles. The canvas applies the transform, the groups' alpha and the masks.
///
/// Triangles are cut on the processor, so only a change of texture starts another batch. Memory is kept from frame to
/// frame.
class CanvasMesh {
public:
    /// What a graphic inherits from the objects above it.
    struct Context {
        Color tint = Color::White;
        bool isGrey = false;
        /// In window pixels; the window itself unless there is a mask.
        Rect clip;
        bool isMasked = false;
        /// A scaling and then a shift in the window, which shows that a control is pressed.
        float zoom = 1;
        Vec2 shift;
        float canvasScale = 1;
    };

    struct Batch {
        /// Null for plain colour.
        Shared<Texture> texture;
        /// In window pixels, the first vertices as the device takes them: those added again from a recording, and
        /// those packed before one was.
        std::vector<Gl::PackedVertex> packed;
        /// The vertices that follow them, which are packed when they are drawn.
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;

        std::size_t VertexCount() const { return packed.size() + vertices.size(); }
        /// Any vertex as the device takes it.
        Gl::PackedVertex PackedAt(std::uint32_t index) const
        {
            return index < packed.size() ? packed[index] : Gl::PackedVertex{vertices[index - packed.size()]};
        }
    };

    /// What one graphic added, kept so that it can be added again while its key stays the same.
    struct Recording {
        /// A stretch of triangles in one batch.
        struct Part {
            Shared<Texture> texture;
            std::size_t vertexEnd = 0;
            std::size_t indexEnd = 0;
        };

        ShapeKey key;
        bool isKept = false;
        bool hidesWindow = false;
        /// What the graphic hides of what came before it, in window pixels.
        Rect hides{};
        std::vector<Part> parts;
        std::vector<Vertex> vertices;
        std::vector<Gl::PackedVertex> packed;
        /// Each counts from the first vertex of its part.
        std::vector<std::uint32_t> indices;
    };

    /// For the triangles that follow; null is plain white.
    void SetTexture(const Shared<Texture>& texture);
    /// Plain white too. A large area gets a batch that samples no texture, which halves its cost in software.
    void UsePlain(const Rect& area);
    /// Texture coordinates are the atlas's from here on.
    void UseAtlas();
    /// Chooses the texture or its copy in the atlas, and answers the coordinates that stand for the whole picture.
    /// The scale is the graphic's units to one of the picture's pixels.
    Rect UsePicture(const Shared<Texture>& texture, float scale);

    /// The corners in order around the quad.
    void AddQuad(const std::array<CanvasVertex, 4>& corners);
    void AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    /// Vertices added one after another are numbered in sequence. A number is good until the texture or a cut changes.
    std::uint32_t AddVertex(const CanvasVertex& vertex);
    /// Every triangle of every graphic comes through here, every frame, so what no cut touches takes the short way.
    void Connect(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        const std::uint8_t* removed = removals.data();
        if ((removed[a] | removed[b] | removed[c]) != 0) {
            ConnectRemoved(a, b, c);
            return;
        }
        std::vector<std::uint32_t>& indices = Current().indices;
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }

    /// Whether no cut removes any of these vertices, whose triangles may then go straight to the indices.
    bool AreWhole(std::uint32_t first, std::uint32_t count) const;
    /// Room at the end of the indices for that many triangles of vertices that are whole, which the caller fills.
    std::span<std::uint32_t> AppendTriangles(std::size_t count);

    /// Of what follows, keeps only the side of the line to which the normal points. Two cuts can hold at a time.
    void AddCut(Vec2 point, Vec2 normal);
    void ClearCuts();

    /// Whether any of the rectangle can be seen.
    bool Sees(const Rect& rect) const;
    /// Whether the rectangle, upright, unfaded and with no mask cutting it, spans the whole window: if it is opaque
    /// too, it hides all below it.
    bool Covers(const Rect& rect) const;
    /// Says, before it adds anything, that the graphic hides the whole window: what came before it is dropped, and
    /// the cameras need not draw there.
    void HideWindow();
    bool HidesWindow() const { return hidesWindow; }
    /// Says, before it adds anything, that the graphic hides the rectangle: if it is upright and unfaded, what came
    /// before it is not drawn in the whole pixels that the rectangle spans within the clip, nor do the cameras draw
    /// there. A small rectangle is not worth it.
    void Hide(const Rect& rect);
    /// The largest part of the window that anything hides from all that was added before it, in whole pixels; empty
    /// when nothing does.
    Rect Hidden() const;
    /// The same for a batch: the largest part of the window that something added after it hides.
    Rect HiddenFrom(std::size_t batch) const;
    /// Pixels to one of the graphic's units.
    float Density() const { return density; }
    /// The same in coarse steps, so that what is rasterised lasts through an animation of the scale.
    float RasterDensity() const { return rasterDensity; }
    /// The nearest corner of a pixel, unless the graphic is turned or scaled.
    Vec2 Snapped(Vec2 point) const;

    // For the canvas.
    void Clear();
    /// False when the graphic is scaled to nothing.
    bool BeginGraphic(const Mat4& localToWindow, const Context& newContext);
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    /// Adds to the key what BeginGraphic was given.
    void DescribeGraphic(ShapeKey& key) const;
    /// Keeps what the graphic begun adds, until StopRecording.
    void Record(Recording& into);
    /// Whether the graphic was built whole, and its recording can be used again.
    void StopRecording(bool isWhole);
    /// Adds again what a graphic added under the same key, instead of its BeginGraphic and all that followed it.
    void Replay(const Recording& recording);
    /// Hands a batch's triangles to the device's mesh.
    void MoveInto(std::size_t batch, Mesh& mesh);

private:
    /// Keeps the points whose product with the normal is at least the distance.
    struct Cut {
        Vec2 normal;
        float distance;

        float Depth(const Vertex& vertex) const { return dot(normal, Vec2{vertex.position}) - distance; }
    };

    static constexpr std::size_t MostCuts = 6;

    Batch& Current() { return batches[batchCount - 1]; }
    Vec2 ToWindow(Vec2 point) const { return origin + right * point.x + up * point.y; }
    void Select(const Shared<Texture>& texture);
    /// For a triangle that some cut removes a corner of.
    void ConnectRemoved(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void ConnectCut(const std::array<std::uint32_t, 3>& corners);
    void StartPart();
    void EndPart();
    static void PackRest(Batch& batch);
    /// What follows goes into a batch of its own, so that those before can be drawn around the pixels.
    void HidePixels(const Rect& pixels);

    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    /// For each vertex of the current batch, a bit for each cut that removes it.
    std::vector<std::uint8_t> removals;
    bool isPlain = true;
    /// The atlas's, as it was when the mesh was cleared.
    Vec2 whiteUv{};

    Context context;
    Vec2 origin;
    Vec2 right;
    Vec2 up;
    float density = 1;
    float rasterDensity = 1;
    bool isAligned = false;
    std::array<Cut, MostCuts> cuts{};
    std::size_t cutCount = 0;
    bool hidesWindow = false;
    /// A part of the window, and how many of the first batches it hides.
    struct Hiding {
        Rect pixels;
        std::size_t batches;
    };
    std::vector<Hiding> hidings;

    Recording* recording = nullptr;
    bool isInPart = false;
    std::size_t partVertexStart = 0;
    std::size_t partIndexStart = 0;
};

} // namespace Engine
