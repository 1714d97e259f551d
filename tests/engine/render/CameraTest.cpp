/*
 * Renders small scenes and compares single pixels, triangle counts and shader counts to pin down
 * how cameras, shaders, textures and meshes behave. The tests on Cameras run once for each of two
 * graphics profiles, with the window opened before the body; those on Shaders open it themselves,
 * so they can fill a texture before there is a device, or close and reopen. Small components
 * attached to a camera stand in for image effects and render hooks. The expected numbers follow
 * from the view: it spans -1 to 1 at depth 1, so a unit quad facing it at depth d reaches 0.5 / d
 * to each side of its centre.
 */
#include "Stage.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/gl/Context.h"

namespace {

constexpr const char* PlainVertex =
    "out vec2 vUv; void main() { vUv = aUv; gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }";

/// Halves the picture's red.
struct Dimmer final : Component, IImageEffect {
    // Lets a test take one effect out of the chain without removing the component; with it off,
    // the picture must be dimmed once less.
    bool HasWork() const override { return hasWork; }
    void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override
    {
        const auto material = Material::Create(Resources::Load<Shader>("Shaders/Unlit"));
        material->SetMainColor({0.5f, 1, 1, 1});
        // This replaces the view and projection and does not put them back, so a camera drawn
        // afterwards has to set its own. The overlay in the chain test depends on that.
        Graphics::SetViewProjection({}, {});
        Graphics::Blit(source, destination, material.get());
    }

    bool hasWork = true;
};

/// Gives its camera a target only for the length of each render, as a mirror does.
struct Diverter final : Component, ICameraHooks {
    // The target appears only once the render is under way, so the camera has to look at it after
    // this hook. A choice between window and texture made earlier would paint the window.
    void OnPreRender() override { GetComponent<Camera>()->target = buffer; }
    void OnPostRender() override { GetComponent<Camera>()->target = nullptr; }

    Shared<RenderTexture> buffer = RenderTexture::Create({16, 16}, RenderTexture::Depth::Buffer);
};

HALVIK_REGISTER(Dimmer)
HALVIK_REGISTER(Diverter)

/// Runs on the direct path of software devices and on the multisampled one of real ones.
class Cameras : public Stage, public testing::WithParamInterface<Graphics::Profile> {
protected:
    // Opening here gives every parameterised body a ready window; the bodies must not count on a
    // time before the device exists.
    Cameras() { Open(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Render, Cameras, testing::Values(Graphics::Profile::Detect, Graphics::Profile::Hardware));

TEST_P(Cameras, DrawSolidThingsThenTheSkyThenGlassFromFarToNear)
{
    // Taking xyww puts the sky's depth at w / w = 1, the far plane, so solid things hide it. Its
    // colour is cyan where the direction points up and plain blue where it points down, which
    // tells the two halves apart.
    RenderSettings::Current().skyMaterial =
        Compile("{queue: sky, depthWrite: false}",
                "out vec3 v; void main() { v = aPosition; gl_Position = (uViewProjection * vec4(v, 0.0)).xyww; }",
                "in vec3 v; void main() { oColor = vec4(0.0, step(0.0, v.y), 1.0, 1.0); }");
    // Quads are added nearest first on purpose: drawing the glass in the order of creation would
    // blend green over red and give another colour.
    AddQuad({0, 0, 1}, Paint({1, 0, 0, 0.5f}, "Shaders/Particle"));
    AddQuad({0, 0, 2}, Paint({0, 1, 0, 0.5f}, "Shaders/Particle"));
    AddQuad({0, 0, 3}, Paint(Color::Black));
    AddQuad({0, 0, 4}, Paint(Color::White));
    AddQuad({0, 0, 5}, Paint(Color::White, "Shaders/Particle"));
    AddQuad({0, 0, 0.5f}, Paint(Color::White, "Halvik/UI/Hidden"));

    // Black at depth 3 hides both white quads behind it. Half green over black gives (0, 0.5, 0),
    // and half red over that gives (0.5, 0.25, 0).
    EXPECT_THAT(See(), Looks(Color{0.5f, 0.25f, 0}));
    // At -0.4 the red quad, reaching 0.5, is still there, but the green one ends at 0.25. Half red
    // over the blue lower sky gives (0.5, 0, 0.5), so the sky must be painted before the glass.
    EXPECT_THAT(See({0, -0.4f}), Looks(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(See({0.9f, 0.9f}), Looks(Color{0, 1, 1}));
}

TEST_P(Cameras, FadeWhatIsSeenThroughAsOneSurfaceOverAllThatLiesBehind)
{
    // Its depth pass would paint blue, were it to paint at all.
    const auto ghost =
        Compile("{queue: seeThrough}", PlainVertex,
                "void main() { oColor = PASS == 1 ? vec4(0.0, 0.0, 1.0, 1.0) : vec4(1.0, 0.0, 0.0, 0.5); }");
    // At depth 3 a side of 6 reaches exactly to the edges of the view, so white lies behind
    // everything.
    AddQuad({0, 0, 3}, Paint(Color::White)).Owner().SetLocalScale(Vec3{6});
    AddQuad({0.5f, 0, 2.5f}, Paint({0, 1, 0, 0.5f}, "Shaders/Particle")).Owner().SetLocalScale(Vec3{2});
    AddQuad({0, 0, 2}, ghost);
    // Two ghosts share the middle of the view. Blending both would give (0.875, 0.25, 0.125) there
    // instead of the single layer expected below.
    AddQuad({0, 0, 1}, ghost);
    AddQuad({-0.6f, 0, 0.9f}, Paint(Color::Black));

    // Only the nearest of its surfaces, over the glass behind it as over the solid things.
    EXPECT_THAT(See(), Looks(Color{0.75f, 0.5f, 0.25f}));
    // The glass ends at 1 / 2.5 = 0.4, so here the ghost fades over white alone.
    EXPECT_THAT(See({0, 0.45f}), Looks(Color{1, 0.5f, 0.5f}));
    // The nearer ghost ends at 0.5 and the glass at 1.5 / 2.5 = 0.6, so only glass over white is
    // left.
    EXPECT_THAT(See({0.55f, 0}), Looks(Color{0.5f, 1, 0.5f}));
    EXPECT_THAT(See({0.8f, 0}), Looks(Color::White));
    // A solid quad at 0.9 stands before both ghosts and must hide them, although they are drawn
    // later.
    EXPECT_THAT(See({-0.5f, 0}), Looks(Color::Black));
}

TEST_P(Cameras, ShowFrontFacesAlsoOfMirroredObjects)
{
    SceneObject& quad = AddQuad({0.5f, 0.5f, 1}, Paint(Color::Red)).Owner();
    EXPECT_THAT(See({0.5f, 0.5f}), Looks(Color::Red));
    // A view coordinate of 0.5 falls at (0.5 + 1) / 2 of the 320 pixels, which is 240; the third
    // number is the distance from the camera.
    EXPECT_LT(distance(camera->WorldToScreen(quad.Position()), Vec3{240, 240, 1}), 0.01f);
    // A negative scale on one axis reverses the winding of the triangles, so the renderer has to
    // swap which winding counts as the front or the quad would vanish.
    quad.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(See({0.5f, 0.5f}), Looks(Color::Red));
    // Turned by half a circle, the quad shows its back and is culled, which proves that the
    // mirrored case did not pass merely because culling was off.
    quad.SetLocalEuler({0, 180, 0});
    EXPECT_THAT(See({0.5f, 0.5f}), Looks(Color::Black));
}

TEST_P(Cameras, CullByBoundsLayerMatrixAndLevelOfDetail)
{
    const auto trianglesDrawn = [] {
        Graphics::RenderCameras();
        return Graphics::FrameStatistics().triangles;
    };
    // The frame draws some triangles of its own, so every later count is taken relative to this
    // one.
    const int ofTheFrame = trianglesDrawn();
    // At depth 1 the view ends at 1 and this quad starts at 1.5, so its bounds alone rule it out.
    MeshRenderer& quad = AddQuad({2, 0, 1}, Paint(Color::Red));
    EXPECT_EQ(trianglesDrawn(), ofTheFrame);
    // The culling matrix replaces the camera's own view for the test of bounds, so the quad counts
    // although no pixel shows it.
    camera->cullingMatrix = Orthographic(-99, 99, -99, 99, -1, 99);
    EXPECT_EQ(trianglesDrawn(), ofTheFrame + 2);
    camera->cullingMask = ~1u;
    EXPECT_EQ(trianglesDrawn(), ofTheFrame);

    camera->cullingMask = 1;
    MeshRenderer& cube = AddQuad({0, 0, 1}, Paint(Color::Red));
    cube.mesh = Resources::Load<Mesh>("Cube");
    auto& group = Add<LodGroup>();
    group.levels = {{0.25f, {cube}}, {0.05f, {quad}}};
    // Only the group moves; its renderers stay where the wide culling matrix includes them. The
    // counts fit a size of 1 / (2 * range) of the view's height: 0.263 at 1.9 passes 0.25 and
    // picks the cube, 0.238 at 2.1 falls to the quad, and 0.045 at 11 is under the last limit of
    // 0.05, so nothing is drawn.
    for (const auto& [range, triangles] : {std::pair{1.9f, 12}, {2.1f, 2}, {11.0f, 0}}) {
        group.Owner().SetPosition({0, 0, range});
        EXPECT_EQ(trianglesDrawn(), ofTheFrame + triangles) << range;
    }
}

TEST_P(Cameras, PhotographWithStraightAlphaAndTheirOwnLight)
{
    AddQuad({0, 0, 1}, Paint({1, 0.5f, 0, 0.5f}, "Shaders/Particle"));
    AddQuad({2, 2, 2}, Compile("", PlainVertex, "void main() { oColor = vec4(uAmbientSky, 1.0); }"));
    auto& lighting = camera->Owner().AddComponent<SceneLighting>();
    // The settings belong to this camera's renders; the second quad paints the ambient sky colour
    // to show that they arrive.
    lighting.renderOnly = true;
    lighting.settings.skyColor = Color::Green;
    camera->SetEnabled(false);
    // Blue at zero alpha would show up in the results if the background leaked into
    // half-transparent pixels.
    camera->background = Color::Blue.WithAlpha(0);
    camera->target = RenderTexture::Create({40, 40}, RenderTexture::Depth::Buffer);
    camera->Render();

    const Pixels photo = camera->target->Read();
    // Straight alpha keeps the glass's full colour beside its alpha. A premultiplied picture would
    // hold (0.5, 0.25, 0, 0.5) instead.
    EXPECT_THAT(photo.At({20, 20}), Looks(Color{1, 0.5f, 0, 0.5f}));
    EXPECT_THAT(photo.At({38, 38}), Looks(Color::Green));
    EXPECT_THAT(photo.At({1, 1}), Looks(Color::Clear));
    // Rendering by hand must hand the device back with no target bound, or later drawing would
    // land in the photograph.
    EXPECT_EQ(Graphics::Target(), nullptr);
}

TEST_P(Cameras, ChainEffectsOverlayEachOtherAndStretchTheRenderScale)
{
    AddQuad({0.5f, 0.5f, 1}, Paint(Color::Red));
    auto& first = camera->Owner().AddComponent<Dimmer>();
    camera->Owner().AddComponent<Dimmer>();
    // Both effects run, each on the other's result: 1 * 0.5 * 0.5 = 0.25.
    EXPECT_THAT(See({0.5f, 0.5f}), Looks(Color{0.25f, 0, 0}));

    auto& overlay = Add<Camera>({0, 0, 100});
    overlay.depth = 1;
    // Clearing depth but not colour keeps the first camera's picture under the overlay.
    overlay.clear = Camera::Clear::DepthOnly;
    // The yellow quad lies 110 from the first camera, past this limit, and 10 from the overlay, so
    // only the overlay can show it, and undimmed.
    camera->farClip = 50;
    AddQuad({0, 0, 110}, Paint(Color::Yellow));
    first.hasWork = false;
    Screen::SetRenderScale(0.5f);
    EXPECT_THAT(See({0.5f, 0.5f}), Looks(Color{0.5f, 0, 0}));
    EXPECT_THAT(See({0.02f, 0.02f}), Looks(Color::Yellow));

    // Counted after a first frame at the new scale, so that buffers which are made once and kept
    // do not count as growth.
    const int objects = Graphics::FrameStatistics().deviceObjects;
    for (int frame = 0; frame < 5; ++frame)
        Graphics::RenderCameras();
    EXPECT_EQ(Graphics::FrameStatistics().deviceObjects, objects);
}

TEST_P(Cameras, LetAHookDivertThem)
{
    auto& mirror = Add<Camera>();
    mirror.background = Color::Green;
    const auto& diverter = mirror.Owner().AddComponent<Diverter>();
    // Green in the window would mean that the mirror painted it before its hook had set the
    // target.
    EXPECT_THAT(See(), Looks(Color::Black));
    EXPECT_THAT(diverter.buffer->Read().At({}), Looks(Color::Green));
}

TEST_P(Cameras, LeaveAWindowThatWillBeHiddenButStillTakePhotographs)
{
    AddQuad({0, 0, 1}, Paint(Color::Red));
    auto& photographer = Add<Camera>();
    photographer.fieldOfView = 90;
    photographer.target = RenderTexture::Create({16, 16}, RenderTexture::Depth::Buffer);
    // A picture that only the window's cameras show waits for them.
    auto& mirror = Add<Camera>();
    mirror.background = Color::Green;
    mirror.clear = Camera::Clear::Color;
    mirror.cullingMask = 0;
    mirror.target = RenderTexture::Create({16, 16});
    mirror.isOnlyForScreen = true;
    // The flag says that the window will be hidden: its cameras are skipped, while one with a
    // target of its own still renders.
    Graphics::RenderCameras(true);
    EXPECT_THAT(Graphics::ReadScreen().At(Size / 2), Looks(Color::Black));
    EXPECT_THAT(photographer.target->Read().At({8, 8}), Looks(Color::Red));
    EXPECT_THAT(mirror.target->Read().At({8, 8}), testing::Not(Looks(Color::Green)));
    // An ordinary frame afterwards has to bring back both the window and the picture that waited
    // for it.
    EXPECT_THAT(See(), Looks(Color::Red));
    EXPECT_THAT(mirror.target->Read().At({8, 8}), Looks(Color::Green));
}

TEST_P(Cameras, LeaveOutOfTheWindowOnlyThePixelsThatWillBeHiddenWhereTheyAreALargePartOfIt)
{
    // Four units wide at depth 1, the quad overfills the view, so any pixel that is not red was
    // left out.
    AddQuad({0, 0, 1}, Paint(Color::Red)).Owner().SetLocalScale(Vec3{4});
    // The rectangle takes in 200 * 240 of 320 * 320 pixels, nearly half. Its upper corner is
    // exclusive: pixel 299 is hidden and pixel 300 is drawn.
    Graphics::RenderCameras(false, {{100, 60}, {300, 300}});
    const Pixels shot = Graphics::ReadScreen();
    // A multisampled picture is drawn whole into a buffer first, which leaves nothing out.
    const Color hole = Gl::Capable().samples > 0 ? Color::Red : Color::Black;
    for (const Vec2i& pixel : {Vec2i{100, 60}, Vec2i{299, 299}, Vec2i{150, 200}})
        EXPECT_THAT(shot.At(pixel), Looks(hole)) << pixel.x << ", " << pixel.y;
    for (const Vec2i& pixel : {Vec2i{99, 200}, Vec2i{300, 200}, Vec2i{150, 59}, Vec2i{150, 300}, Vec2i{10, 310}})
        EXPECT_THAT(shot.At(pixel), Looks(Color::Red)) << pixel.x << ", " << pixel.y;

    // A small part is drawn over all the same, as drawing around it would cost more than it spares.
    Graphics::RenderCameras(false, {{100, 60}, {200, 160}});
    EXPECT_THAT(Graphics::ReadScreen().At({150, 100}), Looks(Color::Red));
}

TEST_P(Cameras, ShowDebugLinesForOneFrame)
{
    // The view's 2 units cover Size.y pixels, so half a pixel is 1 / Size.y. A line at exactly 0
    // would run along the border between two rows and could land in either.
    constexpr float PixelCenter = 1.0f / Size.y;
    Graphics::DebugLine({-1, PixelCenter, 1}, {1, PixelCenter, 1}, Color::Green);
    EXPECT_THAT(See(), Looks(Color::Green));
    Step(0.1);
    EXPECT_THAT(See(), Looks(Color::Black));
}

TEST_P(Cameras, FindInAProbeWhatLiesInEveryDirection)
{
    const auto mirror = Compile("properties: {_Look: [0, 0, 1]}", PlainVertex,
                                "uniform vec3 _Look; void main() { oColor = textureLod(uReflection, _Look, 0.0); }");
    AddQuad({0, 0, 1}, mirror);
    const Vec3 center{0, 100, 0};
    // Each direction has a different largest component or sign, so together they reach all six
    // faces of a cube map. The unequal smaller components make a flipped or turned face show up as
    // well.
    const Vec3 directions[] = {{5, 2, 3}, {-5, 2, 3}, {2, 5, 3}, {2, -5, 3}, {2, 3, 5}, {2, 3, -5}};
    // Maps components from -5 to 5 onto 0 to 1, so (5, 2, 3) becomes (1, 0.7, 0.8) and each
    // direction has a colour of its own.
    const auto colorOf = [](Vec3 direction) { return Color::From({direction * 0.1f + 0.5f, 1}); };
    for (const Vec3& direction : directions)
        AddQuad(center + direction, Paint(colorOf(direction))).Owner().SetForward(direction);
    Add<ReflectionProbe>(center);

    for (const Vec3& direction : directions) {
        mirror->SetVector("_Look", {direction, 0});
        EXPECT_THAT(See(), Looks(colorOf(direction)));
    }
}

TEST_P(Cameras, SeeAPictureFarAwayAsTheMeanOfItsPixels)
{
    // Red and blue in turn, seen at three texels a pixel across, where the full size alone would show one or the other;
    // square and not, in full colour and in sixteen bits.
    const auto checker = [](Vec2i size) {
        Pixels pixels = Pixels::Filled(size, Color::Red);
        for (int y = 0; y < size.y; ++y)
            for (int x = (y + 1) % 2; x < size.x; x += 2)
                pixels.Paste({x, y}, Pixels::Filled({1, 1}, Color::Blue));
        return pixels;
    };
    // At depth 40 the quad is 320 / 80 = 4 pixels wide, so 12 texels make three to a pixel.
    MeshRenderer& quad = AddQuad({0, 0, 40}, Paint(Color::White));
    // Halving 12 by 6 gives 6 by 3 and then an odd side, a case that the square size reaches one
    // step later.
    for (const Vec2i& size : {Vec2i{12, 12}, Vec2i{12, 6}}) {
        for (const bool isOpaque : {false, true}) {
            const Shared<Texture> texture =
                isOpaque ? Texture::CreateOpaque(checker(size)) : Texture::Create(checker(size));
            texture->SetSampling(Texture::Filter::Mipmapped, Texture::Wrap::Clamp);
            quad.GetMaterial()->SetMainTexture(texture);
            const Color seen = See();
            EXPECT_NEAR(seen.r, 0.5f, 0.04f) << size.x << (isOpaque ? " opaque" : "");
            EXPECT_NEAR(seen.g, 0, 0.04f);
            EXPECT_NEAR(seen.b, 0.5f, 0.04f) << size.x << (isOpaque ? " opaque" : "");
        }
    }
}

using Shaders = Stage;

TEST_F(Shaders, TakeTheMaterialsValueThenTheDefaultThenTheGlobal)
{
    Open();
    const auto material = Compile("{properties: {_A: 0.25, _B: 0.25}, keywords: [DARK]}", PlainVertex, R"(
        uniform float _A, _B, _C;
        void main() {
            oColor = vec4(_A, _B, _C, 0.0);
        #ifdef DARK
            oColor *= 0.0;
        #endif
        })");
    AddQuad({0, 0, 1}, material);
    material->SetFloat("_A", 1);
    // All three globals are 0.5, so each channel names its source: the material's 1 for _A, the
    // declared default of 0.25 for _B, and the global only for _C, which has no property.
    for (const char* name : {"_A", "_B", "_C"})
        Shader::SetGlobalFloat(name, 0.5f);

    // Warming up has to compile the variant that the next picture needs, so that the count stands
    // still while drawing.
    Graphics::WarmUp();
    const int compiled = Shader::VariantsCompiled();
    EXPECT_THAT(See(), Looks(Color{1, 0.25f, 0.5f}));
    EXPECT_EQ(Shader::VariantsCompiled(), compiled);

    Shader::SetGlobalKeyword("DARK", true);
    EXPECT_THAT(See(), Looks(Color::Black));
    Shader::SetGlobalKeyword("DARK", false);
    material->SetKeyword("DARK", true);
    EXPECT_THAT(See(), Looks(Color::Black));
    // The keyword set globally and set on the material leads to the same variant, so one more
    // compilation serves both.
    EXPECT_EQ(Shader::VariantsCompiled(), compiled + 1);

    // A variant holds on to the globals that it reads, through the making of many more of them.
    material->SetKeyword("DARK", false);
    for (int index = 0; index < 1000; ++index)
        Shader::SetGlobalFloat("_Filler" + std::to_string(index), 1);
    // The value changes after the fillers, so a variant left reading the old place would still
    // show 0.5.
    Shader::SetGlobalFloat("_C", 0.75f);
    EXPECT_THAT(See(), Looks(Color{1, 0.25f, 0.75f}));
}

TEST_F(Shaders, ReadEveryAttributeOfSmallAndOfLargeMeshes)
{
    Open();
    const auto material = Compile("{cull: none}", R"(
        out vec3 v;
        void main() {
            v = vec3(aColor.r * 0.25, aUv.y, aNormal.y);
            gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
        })",
                                  "in vec3 v; void main() { oColor = vec4(v, 1.0); }");
    auto& renderer = Add<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    // The larger needs indices past 16 bits; its other vertices are never drawn.
    for (const std::uint32_t count : {3, 70'000}) {
        SCOPED_TRACE(count);
        std::vector<Vertex> vertices(count);
        // The red of 2 comes back as 2 * 0.25 = 0.5 only if colours above 1 survive. The normal
        // has length 3 before scaling, so its y becomes 2 / 3.
        const Vertex corner{.normal = Normalized({1, 2, -2}), .uv = {0.25f, 0.75f}, .color = {2, 1, 1, 1}};
        // One triangle covers the whole view, as its long side runs along x + y = 6, far beyond
        // the corner at (1, 1).
        const std::array corners{Vec3{-3, -3, 1}, Vec3{-3, 9, 1}, Vec3{9, -3, 1}};
        for (std::uint32_t index = count - 3; const Vec3& position : corners) {
            vertices[index] = corner;
            vertices[index++].position = position;
        }
        auto mesh = std::make_shared<Mesh>();
        mesh->Set(vertices, std::array{count - 3, count - 2, count - 1});
        renderer.mesh = mesh;
        EXPECT_THAT(See(), Looks(Color{0.5f, 0.75f, 2.0f / 3}));
        EXPECT_EQ(mesh->IndexAt(2), count - 1);
    }
}

/// A mesh made anew every frame sends its indices again only when they change, its vertices always.
TEST_F(Shaders, DrawAMeshMadeAnewWithItsNewVerticesAndIndices)
{
    Open();
    const auto material = Compile("{cull: none}", R"(
        out vec4 v;
        void main() {
            v = aColor;
            gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
        })",
                                  "in vec4 v; void main() { oColor = v; }");
    auto& renderer = Add<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    auto mesh = std::make_shared<Mesh>();
    renderer.mesh = mesh;
    const std::array covering{Vec3{-3, -3, 1}, Vec3{-3, 9, 1}, Vec3{9, -3, 1}};
    // Lies wholly left of and below the view, so a frame that uses it shows whatever the other
    // vertices draw.
    const std::array aside{Vec3{-3, -3, 1}, Vec3{-3, -2, 1}, Vec3{-2, -3, 1}};
    // The vertices before the last three cover the view in blue; the larger counts need indices past 16 bits.
    const auto triangles = [&](std::size_t count, const std::array<Vec3, 3>& last, Color color) {
        std::vector<Vertex> vertices(count);
        for (std::size_t index = 0; index < count; ++index)
            vertices[index] = {.position = covering[index % 3], .color = Color{0, 0, 1, 1}};
        for (std::size_t index = count - 3; const Vec3& position : last)
            vertices[index++] = {.position = position, .color = color};
        return vertices;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    const struct {
        std::size_t vertices;
        std::array<Vec3, 3> last;
        Color color;
        std::array<std::uint32_t, 3> indices;
        Color seen;
    } frames[] = {{3, covering, red, {0, 1, 2}, red},
                  {3, covering, green, {0, 1, 2}, green},
                  {6, aside, red, {0, 1, 2}, blue},
                  {6, covering, red, {3, 4, 5}, red},
                  {70'000, covering, green, {3, 4, 5}, blue},
                  {70'000, covering, green, {69'997, 69'998, 69'999}, green},
                  {70'000, covering, red, {69'997, 69'998, 69'999}, red},
                  {3, covering, green, {0, 1, 2}, green}};
    for (int frame = 0; const auto& [count, last, color, indices, seen] : frames) {
        SCOPED_TRACE(frame++);
        mesh->Set(triangles(count, last, color), indices);
        EXPECT_THAT(See(), Looks(seen));
    }
}

TEST_F(Shaders, ReportAnErrorOnceWithItsFileAndLine)
{
    Open();
    AddQuad({0, 0, 1}, Compile("", PlainVertex, "void main() { oColor = nonsense; }"));
    Shoot();
    Shoot();
    // The list must hold exactly one line although the shader was asked for in two pictures.
    EXPECT_THAT(std::exchange(errors.lines, {}), testing::ElementsAre(testing::HasSubstr("Test.glsl:8")));
}

TEST_F(Shaders, DrawNothingForAMaterialWhoseShaderIsMissing)
{
    Open();
    const Color background = See();
    AddQuad({0, 0, 1}, Material::Create(Resources::Load<Shader>("Shaders/Missing")));
    EXPECT_EQ(See(), background);
    // An unchanged picture could still hide a draw that painted nothing, so the draws are counted
    // too.
    EXPECT_EQ(Graphics::FrameStatistics().draws, 0);
}

TEST_F(Shaders, SeeWhatIsWrittenIntoATextureAlsoUnderTheNextWindow)
{
    const auto texture = Texture::Create(Pixels::Filled({2, 2}, Color::Red));
    texture->SetSampling(Texture::Filter::Nearest, Texture::Wrap::Clamp);
    AddQuad({0, 0, 1}, Paint(Color::White)).GetMaterial()->SetMainTexture(texture);
    Open();
    // Row 0 of the pixels is the bottom one, so a point at the lower right of the quad shows texel
    // (1, 0).
    EXPECT_THAT(See({0.25f, -0.25f}), Looks(Color::Red));
    texture->Write({1, 0}, Pixels::Filled({1, 1}, Color::Blue));
    EXPECT_THAT(See({0.25f, -0.25f}), Looks(Color::Blue));

    Graphics::Close();
    Open();
    // The new device has nothing of the old one, so the pixels must come from the copy in memory,
    // and that copy must include the later write.
    EXPECT_THAT(See({0.25f, -0.25f}), Looks(Color::Blue));
    EXPECT_THAT(See({0.25f, 0.25f}), Looks(Color::Red));
}

TEST_F(Shaders, KeepTheRowsOfAnOpaquePictureOfAnOddWidthInPlace)
{
    // At sixteen bits a pixel, a row of three ends halfway through a word.
    Pixels picture = Pixels::Filled({3, 2}, Color::Red);
    // The upper row has three different colours, so a shift by even one pixel shows.
    for (const auto& [x, colour] : {std::pair{0, Color::Blue}, {1, Color::Green}, {2, Color::White}})
        picture.Paste({x, 1}, Pixels::Filled({1, 1}, colour));
    // A row takes 3 * 2 = 6 bytes. OpenGL by default expects rows to start at multiples of four
    // bytes and would look for the second one at byte 8.
    const Shared<Texture> texture = Texture::CreateOpaque(std::move(picture));
    texture->SetSampling(Texture::Filter::Nearest, Texture::Wrap::Clamp);
    AddQuad({0, 0, 1}, Paint(Color::White)).GetMaterial()->SetMainTexture(texture);
    Open();
    for (const auto& [x, y, colour] : {std::tuple{0, 0, Color::Red},
                                       {2, 0, Color::Red},
                                       {0, 1, Color::Blue},
                                       {1, 1, Color::Green},
                                       {2, 1, Color::White}})
        EXPECT_THAT(See({(x + 0.5f) / 3 - 0.5f, (y + 0.5f) / 2 - 0.5f}), Looks(colour)) << x << ", " << y;
}

TEST_F(Shaders, KeepPixelsOnTheDeviceAloneWhenAskedAndTellWhenTheyAreLost)
{
    const auto texture = Texture::Create(Pixels::Filled({2, 2}, Color::Red));
    texture->SetSampling(Texture::Filter::Nearest, Texture::Wrap::Clamp);
    texture->KeepOnlyOnDevice();
    AddQuad({0, 0, 1}, Paint(Color::White)).GetMaterial()->SetMainTexture(texture);
    // Written before there is a device, this still has to be in the first upload.
    texture->Write({1, 0}, Pixels::Filled({1, 1}, Color::Blue));
    Open();
    EXPECT_THAT(See({0.25f, -0.25f}), Looks(Color::Blue));
    // Drawn once, it is held by the device alone.
    EXPECT_EQ(texture->Read().rgba, Pixels::Filled({2, 2}, Color::Clear).rgba);
    // With no copy in memory, the write must change the one texel on the device and leave its
    // neighbours as they are.
    texture->Write({1, 1}, Pixels::Filled({1, 1}, Color::Green));
    EXPECT_THAT(See({0.25f, 0.25f}), Looks(Color::Green));
    EXPECT_THAT(See({-0.25f, 0.25f}), Looks(Color::Red));
    EXPECT_FALSE(texture->HasLostPixels());
    EXPECT_EQ(texture->Read().rgba, Pixels::Filled({2, 2}, Color::Clear).rgba);

    Graphics::Close();
    // Closing destroys the only copy; the flag tells the owner to write the pixels again.
    EXPECT_TRUE(texture->HasLostPixels());
    Open();
    texture->Write({0, 0}, Pixels::Filled({1, 1}, Color::Blue));
    // One write is enough to clear the flag, even if it covers a single texel, so the owner must
    // fill in the rest itself.
    EXPECT_FALSE(texture->HasLostPixels());
    EXPECT_THAT(See({-0.25f, -0.25f}), Looks(Color::Blue));
}

} // namespace
