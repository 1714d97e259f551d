/*
 * Draws a map's menu picture in software. LayOut gathers the backdrop and the chosen pieces into
 * one mesh, View finds the nearest face in each cell of an enlarged grid, and Shading gives that
 * face, the water or the sky a linear colour. DrawMenuPicture encodes these and averages 3 by 3
 * cells into a pixel. Faces must all be drawn before colours are asked for, and the mesh must
 * outlive the View, whose cells point into it.
 */
#include "bake/world/MenuPicture.h"

#include "bake/world/Pixels.h"
#include "bake/world/Raster.h"

namespace Bake::World {
namespace {

constexpr Vec2i PictureSize{768, 432};
constexpr int Supersampling = 3;
constexpr Vec2i Grid = PictureSize * Supersampling;
constexpr float FieldOfView = 44, Near = 1, BackdropScale = 30;
/// Marks the backdrop's faces among the Surfaces.
constexpr int Backdrop = -1;

Vec3 Linear(Color color)
{
    // Squaring stands in for the exact gamma curve; the square root in Encoded undoes it.
    return color.Rgb() * color.Rgb();
}

Vec4 Sample(const Bitmap& picture, Vec2 uv)
{
    const Vec2i size(picture.width, picture.height);
    // Adding the size before taking off half a texel keeps the coordinates positive, so that %
    // wraps round the edges. In a picture 4 wide, u = 0 gives 3.5: half of texel 3 and half of
    // texel 0. v is flipped because rows count from the top.
    const Vec2 point = glm::fract(Vec2(uv.x, 1 - uv.y)) * Vec2(size) + Vec2(size) - 0.5f, part = glm::fract(point);
    const auto texel = [&](int dx, int dy) {
        const uint8_t* pixel = picture.Pixel((int(point.x) + dx) % size.x, (int(point.y) + dy) % size.y);
        return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
    };
    return Lerp(Lerp(texel(0, 0), texel(1, 0), part.x), Lerp(texel(0, 1), texel(1, 1), part.x), part.y);
}

/// The colours of the picture, all linear.
class Shading {
public:
    Shading(const MapRecipe& map, const MapTextures& textures)
        : map(map), textures(textures), sun(-(Euler(map.day.sunHeight, 262, 0) * Axis::Forward))
    {
    }

    Vec3 Sky(Vec3 direction) const
    {
        const SkyLook& sky = map.day;
        // `low` is 1 at the horizon and reaches 0 at a height of about 0.28. Near the horizon it
        // brings in the horizon colour and hides the clouds.
        const float height = std::max(direction.y, 0.0f), low = std::pow(Clamp01(1 - height * 3.6f), 2.0f);
        const Color clear = Lerp(Lerp(sky.middle, sky.zenith, SmoothStep(0.08f, 0.6f, height)), sky.horizon, low);
        // Dividing by the height lays the clouds on a flat ceiling, so they crowd together towards
        // the horizon. The 0.16 keeps that finite, and the map's id gives each map another part of
        // the noise.
        const Vec4 cloud =
            Sample(textures.noise, Vec2(direction.x, direction.z) / (height + 0.16f) * 0.13f + float(map.id) * 0.17f);
        // With a cover of 0.5, clouds appear where the noise is above 0.5; more cover lowers that
        // threshold.
        const float thickness = cloud.r + sky.cloudCover * 0.6f - 0.8f;
        const Color vapour = Lerp(sky.cloudShade, sky.cloudLight, cloud.g * 1.5f - 0.1f - thickness);
        return Linear(Lerp(clear, vapour, SmoothStep(0, 0.09f, thickness) * (1 - low)));
    }

    Vec3 Waves(Vec3 point) const
    {
        const float crest = SmoothStep(0.45f, 0.7f, Sample(textures.noise, Vec2(point.x, point.z) * 0.005f).a);
        const float range = distance(point, map.menuPicture.from);
        // Crests fade out by a range of 600, and the fog on water stops growing at 440 so that it
        // keeps some of its own colour.
        return Fogged(Lerp(Linear(map.water->color), Linear(map.day.middle), crest * Clamp01(1 - range / 600) * 0.4f),
                      std::min(range * 0.6f, 440.0f));
    }

    Vec3 Solid(const MeshVertex& point, int surface) const
    {
        const Vec3 color(point.color);
        // The alpha of the backdrop blends it into the horizon colour. It gets no fog, because its
        // distances are made up in LayOut.
        if (surface == Backdrop)
            return Lerp(Linear(map.day.horizon), color * color * Light(point.normal), point.color.a);
        const Vec3 albedo = Albedo(point, surface);
        // Road and ground take sun visibility from the map's red and overall shade from its alpha.
        // Scenery has no place in the map and carries its shade in v.
        const Vec4 baked = surface == Road || surface == Ground ? Sample(textures.lightMap, point.uv)
                                                                : Vec4(1, 1, 0, surface == Scenery ? point.uv.y : 1);
        return Fogged(albedo * albedo * Light(point.normal, baked.r) * baked.a,
                      distance(point.position, map.menuPicture.from));
    }

private:
    Vec3 Light(Vec3 normal, float sunVisibility = 1) const
    {
        const SkyLook& sky = map.day;
        const Vec3 ambient = Lerp(Linear(sky.ambientEquator), Linear(normal.y > 0 ? sky.ambientSky : sky.ambientGround),
                                  std::abs(normal.y));
        // The offset lets sunlight reach a little past the edge where a surface turns away. The
        // weaker second light below ignores shadows, so shaded sides keep some form.
        const float direct = Clamp01(dot(normal, sun) * 1.15f + 0.1f) * sunVisibility;
        return ambient +
               Linear(sky.sun) * sky.sunIntensity * (direct + 0.42f * Clamp01(dot(normal, Vec3(0.3f, 0.25f, -0.9f))));
    }

    Vec3 Albedo(const MeshVertex& point, int surface) const
    {
        if (surface == Road)
            return Asphalt(point.position);
        if (surface == Sign)
            return Sample(textures.signs, point.uv);
        const Vec2 fromMiddle = glm::abs(glm::fract(point.uv) - 0.5f);
        // On a facade, alpha is the size of the window in each unit of uv, not opacity: 0.6 gives
        // glass within 0.3 of the middle across and 0.31 up and down.
        const bool isGlass =
            surface == Facade && fromMiddle.x < point.color.a / 2 && fromMiddle.y < 0.16f + point.color.a / 4;
        return isGlass ? map.day.ambientSky.Rgb() * Vec3(0.4f, 0.55f, 0.66f) : Vec3(point.color);
    }

    Vec3 Asphalt(Vec3 point) const
    {
        constexpr float LaneWidth = 3, DashPeriod = 16, DashLength = 6, PaintWidth = 0.1f;
        const float across = std::abs(point.x);
        if (std::abs(across - RoadHalfWidth) < PaintWidth * 1.3f)
            return map.road.edgePaint.Rgb();
        // Lines fall at 1.5, 4.5 and so on to both sides of the middle, painted for 6 of every 16
        // units along the road.
        const bool isLine = std::abs(Repeat(across, LaneWidth) - LaneWidth / 2) < PaintWidth;
        return isLine && Repeat(point.z, DashPeriod) < DashLength ? Vec3(0.92f) : map.road.asphalt.Rgb();
    }

    Vec3 Fogged(Vec3 color, float range) const
    {
        // Squared so that near things stay clear: halfway through the fog's range only a quarter
        // of it shows.
        const float depth = InverseLerp(map.day.fog.x, map.day.fog.y, range);
        return Lerp(color, Linear(map.day.horizon), depth * depth);
    }

    const MapRecipe& map;
    const MapTextures& textures;
    Vec3 sun;
};

/// Finds the nearest face in each cell of the picture.
class View {
public:
    explicit View(const MenuView& view) : eye(view.from), turn(Euler(-4, view.turn, 0)), cells(size_t(Grid.x) * Grid.y)
    {
    }

    void Draw(const MeshFace& face)
    {
        std::array<Vec2, 3> corners;
        Vec3 closeness;
        for (int i = 0; i < 3; ++i) {
            const Vec3 seen = glm::inverse(turn) * (face.corners[i].position - eye);
            // A face with a corner too near is dropped whole, not clipped, which keeps the
            // divisions by depth away from 0.
            if (seen.z < Near)
                return;
            // One over depth changes evenly across the picture, while depth itself does not, so
            // this is what can be weighted per cell.
            closeness[i] = 1 / seen.z;
            corners[i] = Vec2(Grid) / 2.0f + Vec2(seen.x, -seen.y) * focalLength / seen.z;
        }
        if (dot(face.Normal(), eye - face.Centre()) <= 0)
            return;
        Rasterise(corners, Grid, [&](int x, int y, Vec3 weights) {
            Cell& cell = cells[size_t(y) * Grid.x + x];
            if (const float close = dot(weights, closeness); close > cell.closeness)
                cell = {&face, weights * closeness / close, close};
        });
    }

    Vec3 ColorAt(Vec2i where, const Shading& shading, const std::optional<Water>& water) const
    {
        const Cell& cell = cells[size_t(where.y) * Grid.x + where.x];
        const Vec2 offset = (Vec2(where) + 0.5f - Vec2(Grid) / 2.0f) / focalLength;
        const Vec3 ray = turn * Vec3(offset.x, -offset.y, 1);
        // The ray is 1 long in the direction of view, so `depth` compares directly with a face's.
        // An empty cell has closeness 0 and so always shows water below the horizon. The eye has
        // to be above the water.
        if (water && ray.y < 0)
            if (const float depth = (water->level - eye.y) / ray.y; depth * cell.closeness < 1)
                return shading.Waves(eye + ray * depth);
        if (!cell.face)
            return shading.Sky(Normalized(ray));
        const auto& [a, b, c] = cell.face->corners;
        // Three corners are mixed in two steps. Weights 0.2, 0.3 and 0.5 go 0.6 of the way from a
        // to b, then half of the way to c. The lower limit avoids 0 / 0 at corner c.
        const float alongFirstEdge = cell.weights.y / std::max(cell.weights.x + cell.weights.y, 1e-6f);
        return shading.Solid(Mix(Mix(a, b, alongFirstEdge), c, cell.weights.z), cell.face->subMesh);
    }

private:
    struct Cell {
        const MeshFace* face = nullptr;
        Vec3 weights;
        float closeness = 0;
    };

    Vec3 eye;
    Quat turn;
    float focalLength = Grid.y / 2.0f / std::tan(FieldOfView / 2 * DegreesToRadians);
    std::vector<Cell> cells;
};

MeshBuilder LayOut(const MenuView& view, const std::vector<Piece>& pieces, MeshBuilder backdrop)
{
    // The backdrop is drawn from back to front, which here has to be a matter of distance.
    float scale = BackdropScale;
    for (MeshFace& face : backdrop.Faces()) {
        // Each face is put a little nearer than the one before, from about 3000 units away to
        // about 1100 after 5000 faces. Directions from the eye stay the same, so no gaps open.
        scale *= 0.9998f;
        for (MeshVertex& vertex : face.corners)
            vertex.position = view.from + Normalized(vertex.position) * 100.0f * scale;
    }
    // Marked before the pieces join, or their surfaces would be overwritten.
    MeshBuilder world = backdrop.SetSubMesh(Backdrop);
    for (size_t i = 0; i < view.pieces.size(); ++i) {
        const Piece& piece = pieces.at(view.pieces[i]);
        world.Add(MeshBuilder(piece.road).Add(piece.scenery.mesh).Move({0, 0, PieceLength * float(i)}));
    }
    return world.RemoveFaces([](const MeshFace& face) { return face.subMesh == Glow; });
}

Vec3 Encoded(Vec3 color)
{
    constexpr float Knee = 0.72f;
    // Colours up to the knee stay as they are; brighter ones bend towards 1 without reaching it,
    // so 1 becomes 0.86 before the root.
    const Vec3 over = glm::max(color - Knee, 0.0f);
    return glm::sqrt(color - over * over / (over + (1 - Knee)));
}

} // namespace

Bitmap DrawMenuPicture(const MapRecipe& map, const std::vector<Piece>& pieces, const MeshBuilder& backdrop,
                       const MapTextures& textures)
{
    const MeshBuilder world = LayOut(map.menuPicture, pieces, backdrop);
    View view(map.menuPicture);
    for (const MeshFace& face : world.Faces())
        view.Draw(face);

    constexpr int Samples = Supersampling * Supersampling;
    const Shading shading(map, textures);
    Bitmap picture(PictureSize.x, PictureSize.y);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Vec3 sum;
            // Cells are encoded before averaging, so one very bright cell cannot swamp its pixel
            // and leave a jagged edge.
            for (int i = 0; i < Samples; ++i)
                sum += Encoded(view.ColorAt(Vec2i(x, y) * Supersampling + Vec2i(i % Supersampling, i / Supersampling),
                                            shading, map.water));
            SetPixel(picture, x, y, {sum / float{Samples}, 1});
        }
    }
    return picture;
}

} // namespace Bake::World
