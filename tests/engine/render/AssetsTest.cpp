/*
 * Pictures, meshes, materials and scenes are written to a temporary folder as small generated
 * files, loaded through Resources, and compared with what went in. Many tests are about textures
 * leaving the graphics device and coming back. They bind textures, let frames pass with
 * Time::BeginFrame, set the device budget, and then count the files read on the next bind, which
 * shows what had gone. The budget and the counter are shared by all textures, so the order of
 * these steps matters. Failed loads give nothing back and leave a line in the errors, which tests
 * take out to compare.
 */
#include "Stage.h"
#include "driver/TemporaryFolder.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/render/gl/Image.h"

#include <array>
#include <filesystem>
#include <map>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RenderAssets : public Stage {
protected:
    RenderAssets() { Resources::SetFolder(folder.Path()); }

    // Takes the name with its extension, while Resources::Load is given the same name without it:
    // "Flag.png" is loaded as "Flag".
    void Put(const std::string& file, std::string_view bytes) { Files::Write(folder.Path() + "/" + file, bytes); }

    /// Small pictures of these names, put and loaded.
    template <std::size_t Count>
    std::array<Shared<Texture>, Count> PutPictures(const std::array<std::string, Count>& names)
    {
        std::array<Shared<Texture>, Count> pictures;
        for (std::size_t index = 0; index < Count; ++index) {
            Put(names[index] + ".png", Pixels::Filled({4, 4}, Color::Blue).EncodePng());
            pictures[index] = Resources::Load<Texture>(names[index]);
        }
        return pictures;
    }

    /// How many files drawing these reads: one for each that the device had let go.
    static int FilesReadToDraw(std::initializer_list<Shared<Texture>> textures)
    {
        // The counter runs on for all loads, so what matters is the difference. Binding a texture
        // that is still on the device reads nothing and adds 0.
        const int read = Resources::FilesRead();
        for (const Shared<Texture>& texture : textures)
            texture->Bind(0);
        return Resources::FilesRead() - read;
    }

    template <class T>
    static std::string BytesOf(std::initializer_list<T> values)
    {
        // Copies the values as they lie in memory, zero bytes included since the length is given.
        // The glTF format is little-endian, so this relies on a machine that is too.
        return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
    }

    /// One triangle that faces +z, twice, with small whole numbers for its normals and indices.
    static std::string Glb(std::uint16_t lastIndex)
    {
        // The buffer holds 36 bytes of positions, 12 of normals at 36, and 6 of indices at 48,
        // padded with 2 more to 56. The second primitive leaves out the normals.
        std::string json = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 56}],
            "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 48, "byteLength": 6},
                            {"buffer": 0, "byteOffset": 36, "byteLength": 12, "byteStride": 4}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                          {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
                          {"bufferView": 2, "componentType": 5120, "count": 3, "type": "VEC3", "normalized": true}],
            "meshes": [{"name": "Fin", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 2}, "indices": 1},
                                                      {"attributes": {"POSITION": 0}, "indices": 1}]}]})";
        // Chunks must fill whole groups of four bytes, and the JSON one is padded with spaces: 5
        // bytes get 3 more, and 8 get none.
        json.append(3 - (json.size() + 3) % 4, ' ');
        // Each normal is three signed bytes and one of padding, as the stride of 4 says: +z, -z
        // and +x, with 127 for a full 1. The closing 0 after the indices is padding as well.
        const std::string data = BytesOf<float>({0, 0, 0, 2, 0, 0, 0, 4, 0}) +
                                 BytesOf<std::int8_t>({0, 0, 127, 0, 0, 0, -127, 0, 127, 0, 0, 0}) +
                                 BytesOf<std::uint16_t>({0, 1, lastIndex, 0});
        const auto word = [](std::size_t value) { return BytesOf({static_cast<std::uint32_t>(value)}); };
        // The zero that ends the chunk's name is added as a character of its own, because a string
        // literal would be cut off at it.
        const std::string chunks = word(json.size()) + "JSON" + json + word(data.size()) + "BIN" + '\0' + data;
        // The total length counts the 12 bytes of this header too: the mark, the version and the
        // length itself.
        return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
    }

    TemporaryFolder folder;
};

TEST_F(RenderAssets, PicturesKeepTheirRowsAndRefuseWhatIsTooLargeOrMalformed)
{
    Pixels picture = Pixels::Filled({3, 2}, Color::Red);
    // One odd pixel in a corner makes the picture differ from its mirror images, so swapped rows
    // or columns would show.
    picture.Paste({2, 1}, Pixels::Filled({1, 1}, Color::Blue));
    const std::string png = picture.EncodePng();
    Put("Flag.png", png);
    Put("Junk.png", "junk");

    EXPECT_EQ(Resources::Load<Sprite>("Flag")->Size(), Vec2(3, 2));
    EXPECT_EQ(Resources::Load<Texture>("Flag")->Read().rgba, picture.rgba);
    // The picture has 3 * 2 = 6 pixels, one more than this limit.
    EXPECT_FALSE(Pixels::Decode(png, 5));
    // Forty bytes hold the signature and the whole header chunk, 33 bytes, so the size can be read
    // but the pixels cannot.
    EXPECT_FALSE(Pixels::Decode(png.substr(0, 40)));
    // A picture 3 wide that is put at x = 3 lies wholly outside.
    EXPECT_THROW(picture.Paste({3, 0}, picture), std::out_of_range);
    EXPECT_EQ(Resources::Load<Texture>("Junk"), nullptr);
    EXPECT_THAT(std::exchange(errors.lines, {}), ElementsAre(HasSubstr("Junk")));
}

TEST_F(RenderAssets, OnlyASpritesTransparentPixelsTakeTheColourOfItsEdge)
{
    Pixels dot = Pixels::Filled({3, 3}, Color::Clear);
    dot.Paste({1, 1}, Pixels::Filled({1, 1}, Color::Red));
    Put("Dot.png", dot.EncodePng());

    const Pixels bled = Resources::Load<Sprite>("Dot")->texture->Read();
    // The neighbours take the red but stay transparent, so that filtering at the sprite's edge
    // does not mix in black.
    for (const Vec2i& neighbour : {Vec2i{0, 1}, Vec2i{2, 1}, Vec2i{1, 0}, Vec2i{1, 2}})
        EXPECT_EQ(bled.At(neighbour), Color::Red.WithAlpha(0));
    // The same file loaded as a plain texture keeps its pixels as they were.
    EXPECT_EQ(Resources::Load<Texture>("Dot")->Read().rgba, dot.rgba);
}

TEST_F(RenderAssets, APictureLetsItsFileGoOnceOnTheDeviceAndReadsItAgainWhenItsPixelsAreWanted)
{
    const Pixels picture = Pixels::Filled({2, 1}, Color::Blue);
    Put("Sky.png", picture.EncodePng());
    const auto texture = Resources::Load<Texture>("Sky");
    Open();
    texture->Bind(0);
    const int read = Resources::FilesRead();
    EXPECT_EQ(texture->Read().rgba, picture.rgba);
    // Binding handed the pixels to the device and let them go, so reading them goes back to the
    // file.
    EXPECT_EQ(Resources::FilesRead(), read + 1);

    // Closing loses what was on the device, and the next bind has to fetch the picture once more.
    Graphics::Close();
    Open();
    texture->Bind(0);
    EXPECT_EQ(Resources::FilesRead(), read + 2);
    // Once written, the picture is no longer its file's.
    texture->Write({0, 0}, Pixels::Filled({1, 1}, Color::Red));
    EXPECT_EQ(texture->Read().At({0, 0}), Color::Red);
    EXPECT_EQ(texture->Read().At({1, 0}), Color::Blue);
    // One more read serves the write and both reads after it: the changed pixels are then kept in
    // memory, since the file could no longer give them back.
    EXPECT_EQ(Resources::FilesRead(), read + 3);
}

TEST_F(RenderAssets, PastTheBudgetTheLongestUnusedThatMayBeForgottenLeaveTheDeviceAndAreMadeAgainWhenDrawn)
{
    constexpr Vec2i Side{16, 16};
    // What one such picture takes with its mipmaps.
    constexpr std::size_t Bytes = 16 * 16 * 4 * 4 / 3;
    for (const char* name : {"Oldest.png", "Older.png", "Recent.png", "Next.png", "Patch.png"})
        Put(name, Pixels::Filled(Side, Color::Blue).EncodePng());
    const auto oldest = Resources::Load<Texture>("Oldest"), older = Resources::Load<Texture>("Older"),
               recent = Resources::Load<Texture>("Recent"), next = Resources::Load<Texture>("Next");
    // Written, it no longer reads its file; made in memory, it says how it is made again.
    const auto patch = Resources::Load<Texture>("Patch");
    const Shared<Texture> made = Texture::Create(Pixels::Filled(Side, Color::Red));
    // With mipmaps it takes as much as the pictures from files, so the sums below hold for it too.
    made->SetSampling(Texture::Filter::Mipmapped, Texture::Wrap::Clamp);
    int remade = 0;
    // Permits the device to drop it, and supplies the step that runs when it is needed again.
    // Without this, a texture made in memory could not be brought back.
    made->MayForget([&] { ++remade; });
    Open();
    const auto idle = [] {
        for (int frame = 0; frame <= 600; ++frame)
            Time::BeginFrame();
    };
    // Bound before all the others, this one is the longest unused, yet it has to stay because it
    // was written to.
    patch->Bind(0);
    patch->Write({0, 0}, Pixels::Filled({1, 1}, Color::White));
    idle();
    // The wait after each bind fixes the order in which they were last used: oldest, then made,
    // then older. The recent one is bound afterwards with no wait.
    for (const auto& texture : {oldest, made, older}) {
        texture->Bind(0);
        idle();
    }
    recent->Bind(0);
    const std::size_t used = Texture::BytesOnDevice();
    // Five are on the device by now: patch, oldest, made, older and recent.
    ASSERT_GE(used, 5 * Bytes);
    const int read = Resources::FilesRead();

    // Room for one more only once two have gone: the oldest, then the one made in memory; the recent one stays.
    Texture::SetDeviceBudget(used - Bytes);
    // Adding one to what is used, with the budget one below it, means that two have to leave.
    next->Bind(0);
    EXPECT_LE(Texture::BytesOnDevice(), used - Bytes);
    // Dropping it does not make it again. That waits until it is bound.
    EXPECT_EQ(remade, 0);
    for (const auto& texture : {older, recent, patch})
        texture->Bind(0);
    EXPECT_EQ(Resources::FilesRead(), read);
    EXPECT_EQ(patch->Read().At({0, 0}), Color::White);

    // Raised first, so that bringing back the two that went does not push out others and spoil the
    // counts.
    Texture::SetDeviceBudget(used * 2);
    oldest->Bind(0);
    made->Bind(0);
    EXPECT_EQ(Resources::FilesRead(), read + 1);
    EXPECT_EQ(remade, 1);
    EXPECT_EQ(oldest->Read().At({0, 0}), Color::Blue);

    // Within the budget, nothing goes however long unused.
    idle();
    Put("Last.png", Pixels::Filled(Side, Color::Blue).EncodePng());
    Resources::Load<Texture>("Last")->Bind(0);
    const int readBefore = Resources::FilesRead();
    older->Bind(0);
    EXPECT_EQ(Resources::FilesRead(), readBefore);

    // As a scene loads, even what was just drawn may go; what cannot be made again stays.
    Put("Scenes/0_Next.yaml", "[{name: Ground}]");
    Texture::SetDeviceBudget(0);
    Scene::Load(0);
    ASSERT_TRUE(Scene::LoadRequested());
    // Taken after the load was asked for, so that files read for the scene itself are not counted.
    const int readWithScene = Resources::FilesRead();
    Texture::SetDeviceBudget(used * 2);
    older->Bind(0);
    patch->Bind(0);
    // The one read is for the older picture, which had been bound a moment ago. The written one
    // needed none.
    EXPECT_EQ(Resources::FilesRead(), readWithScene + 1);
    EXPECT_EQ(patch->Read().At({0, 0}), Color::White);
}

TEST_F(RenderAssets, APictureWithMipmapsMakesRoomForThemToo)
{
    constexpr Vec2i Side{16, 16};
    // Two made in memory without mipmaps, each as large as the full size of the one that comes, which a third more.
    std::vector<Shared<Texture>> idle;
    // Each takes 16 * 16 * 4 = 1024 bytes, while the one that comes needs about 1365. Dropping one
    // of them is therefore not enough, though it would be if mipmaps were left out of the sum.
    for (int index = 0; index < 2; ++index) {
        idle.push_back(Texture::Create(Pixels::Filled(Side, Color::Red)));
        idle.back()->MayForget([] {});
    }
    Put("Mipmapped.png", Pixels::Filled(Side, Color::Blue).EncodePng());
    const auto mipmapped = Resources::Load<Texture>("Mipmapped");
    Open();
    for (const Shared<Texture>& texture : idle)
        texture->Bind(0);
    // The two must have gone unused for long enough before they may be dropped.
    for (int frame = 0; frame <= 600; ++frame)
        Time::BeginFrame();

    const std::size_t budget = Texture::DeviceBudget();
    // No room is left at all, so whatever the next bind needs has to be freed first.
    Texture::SetDeviceBudget(Texture::BytesOnDevice());
    mipmapped->Bind(0);
    EXPECT_LE(Texture::BytesOnDevice(), Texture::DeviceBudget());
    Texture::SetDeviceBudget(budget);
}

TEST_F(RenderAssets, AnOpaquePictureMakesRoomForTheHalfThatItTakes)
{
    constexpr Vec2i Side{16, 16};
    const Shared<Texture> idle = Texture::Create(Pixels::Filled(Side, Color::Red));
    int remade = 0;
    idle->MayForget([&] { ++remade; });
    const Shared<RenderTexture> opaque = RenderTexture::CreateOpaque(Side);
    Open();
    idle->Bind(0);
    for (int frame = 0; frame <= 600; ++frame)
        Time::BeginFrame();

    // Room for its 16 bits a pixel, and not for 32.
    const std::size_t budget = Texture::DeviceBudget();
    const std::size_t before = Texture::BytesOnDevice();
    // Leaves exactly 16 * 16 * 2 = 512 bytes. Were the picture counted at four bytes a pixel, the
    // idle one would have to go.
    Texture::SetDeviceBudget(before + Side.x * Side.y * 2);
    opaque->Bind(0);
    EXPECT_EQ(Texture::BytesOnDevice(), before + Side.x * Side.y * 2);
    idle->Bind(0);
    // Binding the idle one would have made it again had it been dropped.
    EXPECT_EQ(remade, 0);
    Texture::SetDeviceBudget(budget);
}

TEST_F(RenderAssets, AWarmedSceneLetsGoPastTheBudgetOfWhatNeitherItNorTheFrameBeforeDrew)
{
    const auto [behind, shown, own] = PutPictures<3>({"Behind", "Shown", "Own"});
    Open();
    const std::size_t budget = Texture::DeviceBudget();
    // Leaves the three at different ages: behind was drawn six frames ago, shown in the frame
    // before, and own in the current one. Then it warms up within the given budget and returns how
    // many had gone.
    const auto warmUp = [&](std::size_t within) {
        behind->Bind(0);
        for (int frame = 0; frame < 5; ++frame)
            Time::BeginFrame();
        shown->Bind(0);
        Time::BeginFrame();
        own->Bind(0);
        Texture::SetDeviceBudget(within);
        Graphics::WarmUp();
        // Restored before anything is drawn again, so that the count shows what the warm-up
        // dropped and nothing more.
        Texture::SetDeviceBudget(budget);
        return FilesReadToDraw({shown, own, behind});
    };

    // With no budget at all, just the one drawn neither in this frame nor in the one before is
    // read again. That puts all three back on the device for the second round.
    EXPECT_EQ(warmUp(0), 1);
    EXPECT_EQ(warmUp(budget), 0);
}

TEST_F(RenderAssets, AWarmUpFirstLetsGoPastTheBudgetOfWhatTheScreensBeforeTheSceneLeftAndNoLongerDraw)
{
    const auto [left, shown, own] = PutPictures<3>({"Left", "Shown", "Own"});
    Open();
    left->Bind(0);
    shown->Bind(0);
    Time::BeginFrame();
    Put("Scenes/0_Next.yaml", "[{name: Ground}]");
    Scene::Load(0);
    ASSERT_TRUE(Scene::LoadRequested());
    // As the scene loads, the screen before it still shows both of the older ones for a while, and the last frame
    // one of them.
    Time::BeginFrame();
    left->Bind(0);
    shown->Bind(0);
    // First drawn after the scene was asked for, which marks it as the new scene's. From here on
    // its last use is as old as that of left, so age alone could not tell them apart.
    own->Bind(0);
    Time::BeginFrame();
    Time::BeginFrame();
    // Makes this one part of the last frame before the warm-up, so it is kept although it was also
    // drawn before the scene was asked for.
    shown->Bind(0);
    Time::BeginFrame();

    const std::size_t budget = Texture::DeviceBudget();
    // The budget is zero for this one call, and back to normal before the binds below.
    Texture::SetDeviceBudget(0);
    Texture::MakeRoomForAWarmUp();
    Texture::SetDeviceBudget(budget);
    EXPECT_EQ(FilesReadToDraw({shown}), 0);
    EXPECT_EQ(FilesReadToDraw({own}), 0);
    EXPECT_EQ(FilesReadToDraw({left}), 1);

    // Within the budget, nothing goes.
    for (int frame = 0; frame < 3; ++frame)
        Time::BeginFrame();
    Texture::MakeRoomForAWarmUp();
    EXPECT_EQ(FilesReadToDraw({left}), 0);
}

TEST_F(RenderAssets, PooledBuffersThatNobodyHoldsGoAsASceneLoads)
{
    Shared<RenderTexture> held = RenderTexture::Temporary({8, 8}, RenderTexture::Depth::Buffer);
    const std::weak_ptr<RenderTexture> heldInPool = held;
    // The caller's share is gone at the end of this line. That the pointer has not expired shows
    // that the pool holds one too.
    const std::weak_ptr<RenderTexture> released = RenderTexture::Temporary({4, 4});
    ASSERT_FALSE(released.expired());

    Put("Scenes/0_Next.yaml", "[{name: Ground}]");
    Scene::Load(0);
    ASSERT_TRUE(Scene::LoadRequested());
    // Dropped within the call to Load, with no frame in between.
    EXPECT_TRUE(released.expired());
    // What was held when the scene loaded stays in the pool for the next to ask.
    held = nullptr;
    // Size and depth must both match for the pool to hand out the same buffer. If it had been
    // dropped, the weak pointer would give null and the comparison would fail.
    EXPECT_EQ(RenderTexture::Temporary({8, 8}, RenderTexture::Depth::Buffer), heldInPool.lock());
}

TEST_F(RenderAssets, TheContentStampChangesWithEveryFileBelowTheFolder)
{
    Put("Cars/Body.png", "body");
    Put("Road.png", "road");
    std::string stamp = Resources::ContentStamp();
    // Two calls with nothing changed must agree, or the differences below would prove nothing.
    EXPECT_EQ(Resources::ContentStamp(), stamp);
    const std::string body = folder.Path() + "/Cars/Body.png";
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"a file grown", [&] { Put("Cars/Body.png", "bodywork"); }},
        {"a file of the same size changed later",
         [&] {
             namespace fs = std::filesystem;
             // Neither name nor size changes here, so the time of the last write has to count.
             fs::last_write_time(body, fs::last_write_time(body) + std::chrono::seconds{1});
         }},
        {"a file added", [&] { Put("Cars/Wheel.png", "body"); }},
        {"a file removed", [&] { Files::Remove(body); }},
    };
    for (const auto& change : changes) {
        change.change();
        const std::string changed = Resources::ContentStamp();
        EXPECT_NE(changed, stamp) << change.name;
        // Each change is compared with the state just before it. They build on one another: the
        // file removed last is the one that grew and was touched earlier.
        stamp = changed;
    }
}

TEST(Pixels, BleedTwoPixelsFromEachVisibleOneAlongRowsAndThenColumnsAndKeepTheirAlpha)
{
    // Each row from the first: a capital is a visible pixel of that colour, a small letter a transparent pixel of it,
    // a dot a transparent black one.
    const std::map<char, Color> colours{
        {'b', Color::Blue}, {'r', Color::Red}, {'g', Color::Green}, {'w', Color::White}};
    // Compares the colour with its alpha set to 1, so a transparent red still counts as red and
    // its alpha then picks the small letter. A question mark stands for an unexpected colour.
    const auto letterOf = [&](Color colour) {
        for (const auto& [letter, named] : colours)
            if (colour.WithAlpha(1) == named)
                return colour.a > 0 ? static_cast<char>(std::toupper(letter)) : letter;
        return colour == Color::Clear ? '.' : '?';
    };
    Pixels picture = Pixels::Filled({6, 6}, Color::Clear);
    for (const auto& [point, letter] : {std::pair{Vec2i{0, 0}, 'b'}, {{4, 0}, 'r'}, {{0, 4}, 'w'}, {{2, 5}, 'g'}})
        picture.Paste(point, Pixels::Filled({1, 1}, colours.at(letter)));
    picture.BleedEdges();

    std::vector<std::string> rows(6, std::string(6, ' '));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            rows[y][x] = letterOf(picture.At({x, y}));
    // Along a row the pass from the right wins where both reach, and down a column the pass upwards; a pixel that
    // took a colour gives it no further.
    EXPECT_THAT(rows, ElementsAre("BbrrRr", "b...r.", "w...r.", "w.g...", "Wwg...", "wgGgg."));
}

TEST(OpaquePictures, TakeSixteenBitsAPixelInTheirPlacesAndKeepTheirColoursOnAverage)
{
    constexpr Vec2i Side{8, 8};
    const auto packed = [&](Color colour, Vec2i corner = {}) {
        return Gl::PackOpaque(corner, Side, Pixels::Filled(Side, colour).rgba.data());
    };
    // Five bits of red are on top, then six of green, then five of blue. Full and empty levels
    // need no dithering, so any pixel of the square would do.
    EXPECT_EQ(packed(Color::Red)[5], 0xF800);
    EXPECT_EQ(packed(Color{0, 1, 0})[5], 0x07E0);
    EXPECT_EQ(packed(Color::Blue)[5], 0x001F);
    EXPECT_EQ(packed(Color::Black)[5], 0);

    // A level between two steps is dithered, so that filtering gives it back; the pattern follows the corner.
    for (const Color colour : {Color{0.3f, 0.6f, 0.85f}, Color{0.51f, 0.02f, 0.99f}}) {
        const std::vector<std::uint16_t> pixels = packed(colour);
        Vec3 sum{};
        // Takes the three levels apart again and brings each to the range 0 to 1 by its own
        // highest value, 31 or 63.
        for (const std::uint16_t pixel : pixels)
            sum += Vec3{pixel >> 11, pixel >> 5 & 63, pixel & 31} / Vec3{31, 63, 31};
        const Vec3 mean = sum / static_cast<float>(pixels.size());
        // The tolerance is tight enough to notice plain rounding: a blue of 0.85 is about 26.4 of
        // 31 steps, and 26 / 31 is 0.839, which is off by more than 0.01.
        EXPECT_NEAR(mean.r, colour.r, 0.01f);
        EXPECT_NEAR(mean.g, colour.g, 0.01f);
        EXPECT_NEAR(mean.b, colour.b, 0.01f);
        // Packing from x = 1 starts with what was the second pixel before, so a part that is
        // written on its own fits the pattern around it.
        EXPECT_EQ(packed(colour, {1, 0})[0], pixels[1]);
    }
}

TEST_F(RenderAssets, MeshesChangeHandednessAndKeepFacingTheSameWay)
{
    Put("Fish.glb", Glb(2));
    // There are three vertices, so an index of 3 points past the last.
    Put("Broken.glb", Glb(3));
    const auto mesh = Resources::Load<Mesh>("Fish#Fin");
    ASSERT_TRUE(mesh);

    EXPECT_EQ(mesh->PartCount(), 2);
    // The file's largest x is 2. Changing handedness negates x, which makes it the smallest, -2.
    EXPECT_EQ(mesh->LocalBounds().Min(), Vec3(-2, 0, 0));
    const auto corner = [&](int index) { return mesh->VertexAt(mesh->IndexAt(index)).position; };
    // Corners 3 to 5 belong to the second part. Negating x alone would turn the triangle away,
    // with a cross product of -8 along z, so two of its corners must change places as well.
    EXPECT_GT(cross(corner(4) - corner(3), corner(5) - corner(3)).z, 0);
    // The normals follow the same change: z stays as it was in the file, and the +x of the next
    // vertex becomes -x.
    EXPECT_EQ(mesh->VertexAt(1).normal, -Axis::Forward);
    EXPECT_EQ(mesh->VertexAt(2).normal, -Axis::Right);

    const int filesRead = Resources::FilesRead();
    EXPECT_TRUE(Resources::Load<Mesh>("Fish"));
    EXPECT_FALSE(Resources::Load<Mesh>("Fish#Tail"));
    // Both the name without a mesh and the unknown mesh are answered from the file already read.
    // The unknown one leaves no error either, as the last check shows.
    EXPECT_EQ(Resources::FilesRead(), filesRead);
    EXPECT_FALSE(Resources::Load<Mesh>("Broken"));
    EXPECT_THAT(std::exchange(errors.lines, {}), ElementsAre(HasSubstr("Broken")));
}

TEST_F(RenderAssets, MaterialsReadOverTheirShadersDefaultsAndNameTheirMistakes)
{
    // The shader's settings are YAML in its opening comment. They declare which properties a
    // material may set, and their defaults.
    Put("Paint.glsl", "/*\nqueue: transparent\nproperties: {_Color: '#ff0000', _Gloss: 2, _Map: white}\n*/");
    Put("Dots.png", Pixels::Filled({1, 1}, Color::Red).EncodePng());
    Put("Blue.asset.yaml", "{type: Material, shader: Paint, keywords: [WET], "
                           "properties: {_Color: '#0000ff', _Map: {texture: Dots, scale: [2, 3]}}}");
    Put("Typo.asset.yaml", "type: Material\nshader: Paint\nproperties: {_Glos: 1}");
    Put("Lost.glsl", "\n#include \"Nowhere\"");

    const auto blue = Resources::Load<Material>("Blue")->Copy();
    EXPECT_EQ(blue->MainColor(), Color::Blue);
    // The material does not mention this property, so the value is the shader's default.
    EXPECT_EQ(blue->GetFloat("_Gloss"), 2);
    EXPECT_EQ(blue->GetTexture("_Map"), Resources::Load<Texture>("Dots"));
    // Scale goes in the first two numbers and offset in the last two, which stay 0 when none is
    // given.
    EXPECT_EQ(blue->GetVector("_Map_ST"), Vec4(2, 3, 0, 0));
    EXPECT_EQ(blue->Queue(), RenderQueue::Transparent);
    EXPECT_TRUE(blue->IsKeywordOn("WET"));

    EXPECT_FALSE(Resources::Load<Material>("Typo"));
    EXPECT_FALSE(Resources::Load<Shader>("Lost"));
    EXPECT_THAT(std::exchange(errors.lines, {}), ElementsAre(HasSubstr("Typo.asset.yaml:3"), HasSubstr("Lost.glsl:2")));
}

TEST_F(RenderAssets, ARenderersOwnMaterialReachesNeitherItsSourceNorItsClone)
{
    const auto shared = Paint(Color::Red);
    MeshRenderer& original = AddQuad({}, shared);
    // Asking for the renderer's material gives it a copy of its own, so the changes below leave
    // the shared red one alone.
    Material* own = original.GetMaterial();
    own->SetMainColor(Color::Green);
    // Cloned while the material is green. The later change to blue must not reach the clone, which
    // shows that it does not share the copy.
    const MeshRenderer& clone = Instantiate(original);
    own->SetMainColor(Color::Blue);

    // Asking again gives the same copy and not another one.
    EXPECT_EQ(original.GetMaterial(), own);
    EXPECT_EQ(shared->MainColor(), Color::Red);
    EXPECT_EQ(clone.SharedMaterial()->MainColor(), Color::Green);
}

} // namespace
