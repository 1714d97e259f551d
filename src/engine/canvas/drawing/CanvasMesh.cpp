/*
 * Turns the vertices of graphics into triangles in window pixels, gathered into batches of one
 * texture each. BeginGraphic sets the transform, the cuts and a plain texture; AddVertex then
 * places, tints and tests each vertex, and triangles go to the indices whole or through clipping.
 * While a recording is on, what each batch gains is copied out as a part, which Replay appends
 * later without building the graphic. A batch numbers its packed vertices first and its unpacked
 * ones after, and the removals are kept as long as that sequence.
 */
#include "engine/canvas/drawing/CanvasMesh.h"

#include "engine/canvas/drawing/Atlas.h"

#include <algorithm>

inline namespace Engine {
namespace {

constexpr float SmallestDensity = 0.01f;
constexpr float AlignmentTolerance = 1e-4f;
// In square pixels, so a square of 200 by 200 just reaches it. It decides both when a plain area
// leaves the atlas and when a hidden area is worth splitting batches for.
constexpr float PixelsWorthABatch = 40'000;
/// Of a pixel.
constexpr float EdgeTolerance = 1e-3f;
/// The most of what is below that may show through a fade and still be hidden: far below one step of eight bits. A
/// panel that fades in comes ever nearer to whole without reaching it.
constexpr float ShowingThrough = 1.0f / 4096;

// The weights add up to 1, so white stays white, and the alpha is kept.
Color Greyed(Color color)
{
    const float brightness = dot(color.Rgb(), Vec3{0.3f, 0.55f, 0.15f});
    return {brightness, brightness, brightness, color.a};
}

Vertex Between(const Vertex& from, const Vertex& to, float t)
{
    return {Lerp(from.position, to.position, t), {}, Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

} // namespace

// Batches past the count stay allocated, emptied but with their capacity, so they must hold
// nothing when they are taken up again. The white patch's coordinates are read anew because they
// depend on the atlas's size.
void CanvasMesh::Clear()
{
    for (Batch& batch : batches) {
        batch.texture = nullptr;
        batch.vertices.clear();
        batch.indices.clear();
        batch.packed.clear();
    }
    batchCount = 0;
    hidesWindow = false;
    hidings.clear();
    whiteUv = Atlas::Get().WhiteUv();
}

bool CanvasMesh::BeginGraphic(const Mat4& localToWindow, const Context& newContext)
{
    context = newContext;
    // The matrix's first two columns are where one unit along x and along y leads, and the fourth
    // is the translation. Zoom scales all three, but the shift is added to the origin alone.
    right = Vec2{localToWindow[0]} * context.zoom;
    up = Vec2{localToWindow[1]} * context.zoom;
    origin = Vec2{localToWindow[3]} * context.zoom + context.shift;
    density = std::max(length(right), length(up));
    // Written as a negation so that a density that is not a number is turned away too.
    if (!(density > SmallestDensity))
        return false;

    const float scale = context.canvasScale;
    isAligned = distance(right, {scale, 0}) + distance(up, {0, scale}) < AlignmentTolerance;
    // Rounds to half powers of two: at a canvas scale of 1, a density of 1.1 gives 1 and one of
    // 1.3 gives about 1.41. An aligned graphic takes the exact scale.
    rasterDensity = isAligned ? scale : scale * std::exp2(std::round(2 * std::log2(density / scale)) / 2);
    ClearCuts();
    SetTexture(nullptr);
    return true;
}

void CanvasMesh::Select(const Shared<Texture>& texture)
{
    isPlain = false;
    if (batchCount > 0 && Current().texture == texture)
        return;
    // The part must end before the current batch changes, since EndPart reads from that batch.
    if (recording)
        EndPart();
    // A batch without triangles is dropped, along with any stray vertices. The one before it may
    // then have the wanted texture and be continued, unless it is hidden.
    if (batchCount > 0 && Current().indices.empty()) {
        Current().vertices.clear();
        Current().packed.clear();
        --batchCount;
    }
    // Nothing joins a batch that a graphic after it hides.
    const bool isHidden = !hidings.empty() && batchCount <= hidings.back().batches;
    if (batchCount == 0 || Current().texture != texture || isHidden) {
        batches.resize(std::max(batches.size(), ++batchCount));
        Current().texture = texture;
    }
    // AddVertex takes a vertex's number from the length of the removals, so they must match the
    // batch that is now current.
    removals.resize(Current().VertexCount());
    if (recording)
        StartPart();
}

void CanvasMesh::SetTexture(const Shared<Texture>& texture)
{
    Select(texture ? texture : Atlas::Get().GetTexture());
    // Set after Select, which resets it. While it holds, AddVertex puts the white patch's
    // coordinates in place of the vertex's own.
    isPlain = !texture;
}

void CanvasMesh::UsePlain(const Rect& area)
{
    // Density is pixels per unit along the more enlarged axis, so its square turns the area into
    // pixels, and overstates it if the axes differ. At a density of 2, an area of 100 by 100 units
    // is exactly enough for an untextured batch.
    if (area.Width() * area.Height() * density * density < PixelsWorthABatch)
        SetTexture(nullptr);
    else
        Select(nullptr);
}

void CanvasMesh::UseAtlas()
{
    Select(Atlas::Get().GetTexture());
}

Rect CanvasMesh::UsePicture(const Shared<Texture>& texture, float scale)
{
    // Units per picture pixel times screen pixels per unit gives screen pixels per picture pixel.
    // The coarse density keeps asking the atlas for the same reduction while a scale is animated.
    const float reduction = scale * rasterDensity;
    if (!Atlas::Takes(*texture, reduction)) {
        Select(texture);
        return {{0, 0}, {1, 1}};
    }
    UseAtlas();
    return Atlas::Get().Picture(*texture, reduction).uv;
}

void CanvasMesh::AddQuad(const std::array<CanvasVertex, 4>& corners)
{
    // All four corners go in before anything is connected: a triangle that is cut appends vertices
    // of its own, and the numbers would no longer follow one another.
    const std::uint32_t first = AddVertex(corners[0]);
    for (std::size_t index = 1; index < corners.size(); ++index)
        AddVertex(corners[index]);
    Connect(first, first + 1, first + 2);
    Connect(first, first + 2, first + 3);
}

void CanvasMesh::AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    const std::uint32_t first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    Connect(first, first + 1, first + 2);
}

void CanvasMesh::AddRect(const Rect& rect, const Rect& uv, Color color)
{
    if (rect.Width() > 0 && rect.Height() > 0)
        AddQuad({{{rect.min, uv.min, color},
                  {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                  {rect.max, uv.max, color},
                  {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}}});
}

std::uint32_t CanvasMesh::AddVertex(const CanvasVertex& vertex)
{
    // Grey is applied before the tint, so a coloured tint still colours a grey graphic.
    const Vertex placed{{ToWindow(vertex.position), 0},
                        {},
                        isPlain ? whiteUv : vertex.uv,
                        (context.isGrey ? Greyed(vertex.color) : vertex.color) * context.tint};
    // Bit n is set when cut n removes the vertex: one outside cuts 0 and 2 gets 5. A vertex
    // exactly on a cut is kept. Six cuts at most fit in the eight bits.
    unsigned removal = 0;
    for (std::size_t index = 0; index < cutCount; ++index)
        removal |= static_cast<unsigned>(cuts[index].Depth(placed) < 0) << index;
    removals.push_back(static_cast<std::uint8_t>(removal));
    Current().vertices.push_back(placed);
    return static_cast<std::uint32_t>(removals.size() - 1);
}

bool CanvasMesh::AreWhole(std::uint32_t first, std::uint32_t count) const
{
    const auto begin = removals.begin() + first;
    return std::all_of(begin, begin + count, [](std::uint8_t removal) { return removal == 0; });
}

// The span points into the indices themselves, so it must be filled before anything else is added
// to them, which could move them.
std::span<std::uint32_t> CanvasMesh::AppendTriangles(std::size_t count)
{
    std::vector<std::uint32_t>& indices = Current().indices;
    const std::size_t start = indices.size();
    indices.resize(start + 3 * count);
    return std::span{indices}.subspan(start);
}

void CanvasMesh::ConnectRemoved(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // A bit common to all three corners means that one cut removes the whole triangle, so it is
    // dropped. Corners of 1, 3 and 5 share bit 0; corners of 1, 2 and 4 share none and have to be
    // clipped.
    if ((removals[a] & removals[b] & removals[c]) == 0)
        ConnectCut({a, b, c});
}

/// Sutherland and Hodgman's clipping. The pieces get vertices of their own, at the end of the batch.
void CanvasMesh::ConnectCut(const std::array<std::uint32_t, 3>& corners)
{
    // Static to keep their memory between triangles, and therefore shared by every mesh: two
    // threads must not clip at once.
    static std::vector<Vertex> polygon;
    static std::vector<Vertex> kept;
    Batch& batch = Current();
    // The corners are the graphic's own, which were added since the batch was last packed.
    const auto unpacked = [&](std::uint32_t corner) { return batch.vertices[corner - batch.packed.size()]; };
    polygon = {unpacked(corners[0]), unpacked(corners[1]), unpacked(corners[2])};
    for (const Cut& cut : std::span{cuts.data(), cutCount}) {
        kept.clear();
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Vertex& next = polygon[(index + 1) % polygon.size()];
            const float depth = cut.Depth(polygon[index]);
            if (depth >= 0)
                kept.push_back(polygon[index]);
            // An edge that crosses the cut gains a vertex at the crossing: depths of 3 and -1 put
            // it at 3 / 4 of the way. The two depths differ in sign here, so the divisor is not
            // zero.
            if ((depth >= 0) != (cut.Depth(next) >= 0))
                kept.push_back(Between(polygon[index], next, depth / (depth - cut.Depth(next))));
        }
        std::swap(polygon, kept);
    }

    const auto first = static_cast<std::uint32_t>(batch.VertexCount());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // The new vertices get no removal bits, as they have already been clipped by every cut in
    // force.
    removals.resize(batch.VertexCount());
    // A triangle clipped by straight lines stays convex, so a fan fills it. Fewer than three
    // points left give no triangle.
    for (std::uint32_t index = 2; index < polygon.size(); ++index)
        batch.indices.insert(batch.indices.end(), {first, first + index - 1, first + index});
}

void CanvasMesh::AddCut(Vec2 point, Vec2 normal)
{
    // The normal is not brought to unit length. Depths are used only for their sign and for the
    // ratio of two of them, which its length does not alter.
    const Vec2 turned = right * normal.x + up * normal.y;
    // A mask takes four of the six places, which leaves two; one cut more makes at() throw.
    // Vertices added earlier are not tested against the new cut.
    cuts.at(cutCount++) = {turned, dot(turned, ToWindow(point))};
}

void CanvasMesh::ClearCuts()
{
    const Rect& clip = context.clip;
    // The far edges are negated to fit the same test: with a right edge at 800, a vertex at 790
    // has a depth of -790 + 800 = 10 and is kept. Without a mask the count is 0, and AddCut writes
    // over these.
    cuts = {{{{1, 0}, clip.min.x}, {{0, 1}, clip.min.y}, {{-1, 0}, -clip.max.x}, {{0, -1}, -clip.max.y}}};
    cutCount = context.isMasked ? 4 : 0;
}

bool CanvasMesh::Sees(const Rect& rect) const
{
    const Vec2 centre = ToWindow(rect.Center());
    // Half the size of the upright rectangle around the turned one, so a turned rectangle may
    // count as seen when only the empty corners of its bounds overlap the clip.
    const Vec2 reach = (glm::abs(right) * rect.Width() + glm::abs(up) * rect.Height()) / 2.0f;
    return context.clip.Overlaps({centre - reach, centre + reach});
}

bool CanvasMesh::Covers(const Rect& rect) const
{
    // With no turn and no mirroring, the rectangle's least and greatest corners are still so in
    // the window, which the comparison at the end relies on.
    if (context.tint.a < 1 - ShowingThrough || context.isMasked || right.y != 0 || up.x != 0 || right.x <= 0 ||
        up.y <= 0)
        return false;
    // The edge is softened over the pixel outside it, so the first pixel inside is whole; the tolerance is far below
    // what would show in eight bits.
    const Vec2 low = ToWindow(rect.min) - EdgeTolerance;
    const Vec2 high = ToWindow(rect.max) + EdgeTolerance;
    const Rect& window = context.clip;
    return low.x <= window.min.x && low.y <= window.min.y && high.x >= window.max.x && high.y >= window.max.y;
}

void CanvasMesh::HideWindow()
{
    // What came before goes, and so does what the graphic had added of it.
    if (recording) {
        recording->parts.clear();
        recording->vertices.clear();
        recording->indices.clear();
        recording->hidesWindow = true;
        // Stops EndPart from copying out of the batch that Clear is about to empty; SetTexture
        // below opens a fresh batch and a fresh part.
        isInPart = false;
    }
    Clear();
    // After Clear, which resets it.
    hidesWindow = true;
    SetTexture(nullptr);
}

void CanvasMesh::Hide(const Rect& rect)
{
    if (context.tint.a < 1 - ShowingThrough || right.y != 0 || up.x != 0 || right.x <= 0 || up.y <= 0)
        return;
    // As in Covers, the first pixel inside the edge is whole.
    const Rect& clip = context.clip;
    // Rounds inwards, to pixels that are covered whole: a left edge at 10.4 gives 11, while one at
    // 10.0005 still gives 10.
    const Rect pixels{glm::ceil(glm::max(ToWindow(rect.min), clip.min) - EdgeTolerance),
                      glm::floor(glm::min(ToWindow(rect.max), clip.max) + EdgeTolerance)};
    if (!(pixels.Width() > 0 && pixels.Height() > 0 && pixels.Width() * pixels.Height() >= PixelsWorthABatch))
        return;
    HidePixels(pixels);
    // Kept in window pixels, so that Replay can hide the same area without the transform.
    if (recording)
        recording->hides = pixels;
}

void CanvasMesh::HidePixels(const Rect& pixels)
{
    if (batchCount == 0)
        return;
    if (!Current().indices.empty()) {
        if (recording)
            EndPart();
        // Select would return at once for the same texture, so the batch is opened here. The
        // texture is copied first because resizing may move the batches.
        const Shared<Texture> texture = Current().texture;
        batches.resize(std::max(batches.size(), ++batchCount));
        Current().texture = texture;
        removals.clear();
        if (recording)
            StartPart();
    }
    // The current batch is empty and will hold what follows, so only those before it are hidden:
    // with four batches, the first three.
    if (batchCount > 1)
        hidings.push_back({pixels, batchCount - 1});
}

Rect CanvasMesh::Hidden() const
{
    return HiddenFrom(0);
}

Rect CanvasMesh::HiddenFrom(std::size_t batch) const
{
    Rect largest{};
    // Picks the largest single rectangle and does not join several. A hiding over 3 batches counts
    // for the batches numbered 0 to 2.
    for (const Hiding& hiding : hidings)
        if (hiding.batches > batch &&
            hiding.pixels.Width() * hiding.pixels.Height() > largest.Width() * largest.Height())
            largest = hiding.pixels;
    return largest;
}

void CanvasMesh::DescribeGraphic(ShapeKey& key) const
{
    // Zoom and shift are left out because the origin and the axes already contain them.
    key.Add(origin, right, up, context.tint, context.isGrey, context.clip, context.isMasked, context.canvasScale);
}

void CanvasMesh::Record(Recording& into)
{
    // Needs a current batch, so it comes after a BeginGraphic that returned true. The recording is
    // held by pointer and must outlast StopRecording.
    recording = &into;
    recording->isKept = false;
    recording->hidesWindow = false;
    recording->hides = {};
    recording->parts.clear();
    recording->vertices.clear();
    recording->indices.clear();
    StartPart();
}

void CanvasMesh::StopRecording(bool isWhole)
{
    EndPart();
    recording->isKept = isWhole;
    // Packed once here rather than in every frame that adds them again.
    recording->packed.resize(recording->vertices.size());
    Gl::PackedVertex::Pack(recording->vertices, recording->packed);
    recording = nullptr;
}

void CanvasMesh::StartPart()
{
    isInPart = true;
    partVertexStart = Current().VertexCount();
    partIndexStart = Current().indices.size();
}

void CanvasMesh::EndPart()
{
    // Makes a second call harmless, as when HideWindow has already abandoned the part.
    if (!std::exchange(isInPart, false))
        return;
    // Nothing is packed while a graphic is built, so all that it added is still unpacked.
    const Batch& batch = Current();
    recording->vertices.insert(recording->vertices.end(),
                               batch.vertices.begin() +
                                   static_cast<std::ptrdiff_t>(partVertexStart - batch.packed.size()),
                               batch.vertices.end());
    const auto start = static_cast<std::uint32_t>(partVertexStart);
    std::vector<std::uint32_t>& indices = recording->indices;
    const std::size_t first = indices.size();
    indices.resize(first + batch.indices.size() - partIndexStart);
    // Indices become relative to the part: 120 in a part that starts at vertex 100 is stored as
    // 20. Replay adds the new start in the same way.
    std::transform(batch.indices.begin() + static_cast<std::ptrdiff_t>(partIndexStart), batch.indices.end(),
                   indices.begin() + static_cast<std::ptrdiff_t>(first),
                   [start](std::uint32_t index) { return index - start; });
    // Stores running totals, so each part begins where the one before it ends.
    recording->parts.push_back({batch.texture, recording->vertices.size(), recording->indices.size()});
}

void CanvasMesh::Replay(const Recording& recording)
{
    // Hiding comes before the parts are added, or it would hide the graphic itself.
    if (recording.hidesWindow)
        HideWindow();
    if (recording.hides.Width() > 0)
        HidePixels(recording.hides);
    std::size_t vertexStart = 0;
    std::size_t indexStart = 0;
    for (const Recording::Part& part : recording.parts) {
        // Select rather than SetTexture, as a null texture here is a batch that really has none,
        // not the atlas's white patch.
        Select(part.texture);
        Batch& batch = Current();
        // Only packed, as the device takes them: the batch keeps no other copy of what it adds again.
        PackRest(batch);
        const auto start = static_cast<std::uint32_t>(batch.packed.size());
        batch.packed.insert(batch.packed.end(), recording.packed.begin() + vertexStart,
                            recording.packed.begin() + part.vertexEnd);
        const std::size_t firstIndex = batch.indices.size();
        batch.indices.resize(firstIndex + part.indexEnd - indexStart);
        std::transform(recording.indices.begin() + static_cast<std::ptrdiff_t>(indexStart),
                       recording.indices.begin() + static_cast<std::ptrdiff_t>(part.indexEnd),
                       batch.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                       [start](std::uint32_t index) { return index + start; });
        removals.resize(batch.VertexCount());
        vertexStart = part.vertexEnd;
        indexStart = part.indexEnd;
    }
}

void CanvasMesh::PackRest(Batch& batch)
{
    // Unpacked vertices already follow the packed ones in number, so appending them here leaves
    // every index valid.
    const std::size_t packed = batch.packed.size();
    batch.packed.resize(packed + batch.vertices.size());
    Gl::PackedVertex::Pack(batch.vertices, std::span{batch.packed}.subspan(packed));
    batch.vertices.clear();
}

void CanvasMesh::MoveInto(std::size_t index, Mesh& mesh)
{
    Batch& batch = batches.at(index);
    PackRest(batch);
    mesh.Exchange(batch.packed, batch.indices);
    // What it was given back is the mesh's old vertices.
    batch.packed.clear();
}

Vec2 CanvasMesh::Snapped(Vec2 point) const
{
    // Rounds in the window and maps back, which dividing by one density can do only when aligned.
    // With an origin of 0.3 and a density of 2, 5 lands on 10.3, rounds to 10 and comes back as
    // 4.85.
    return isAligned ? (glm::floor(ToWindow(point) + 0.5f) - origin) / density : point;
}

} // namespace Engine
