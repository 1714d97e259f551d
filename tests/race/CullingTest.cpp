#include "engine/render/Stage.h"
#include "race/camera/CameraFrustomMatrix.h"
#include "race/world/road/RoadPresenter.h"

namespace {

/// The stage's camera sees 100 m to each side at 100 m ahead, and 500 m at 500 m ahead, where the world has sunk.
class Culling : public Stage {
protected:
    Culling()
    {
        Open();
        camera->Owner().AddComponent<CameraFrustomMatrix>();
        RoadPresenter::SetScrewParams({20, 10, 0, 0}, {3, 4, 0, 0});
    }

    static int TrianglesDrawn()
    {
        Graphics::RenderCameras();
        return Graphics::FrameStatistics().triangles;
    }
};

TEST_F(Culling, LeaveOutWhatNoBendOfItsMaterialsBringsIntoView)
{
    const float swayAt100 = RoadPresenter::GetPositionByDistance(100).x;
    ASSERT_GT(swayAt100, 10);
    const struct {
        const char* shader;
        std::optional<Vec2> follow;
        Vec3 position;
        bool isKept;
    } cases[] = {
        // The sway brings it in from beside the view.
        {"Shaders/World/Scenery", std::nullopt, {-105, 0, 100}, true},
        {"Shaders/World/Road", std::nullopt, {-105, 0, 100}, true},
        {"Shaders/World/Scenery", Vec2{1, 0}, {-105, 0, 100}, true},
        // No sway reaches that far, or the other way.
        {"Shaders/World/Scenery", std::nullopt, {-140, 0, 100}, false},
        {"Shaders/World/Road", std::nullopt, {105, 0, 100}, false},
        // What takes none of the sway stays where it lies.
        {"Shaders/World/Scenery", Vec2{0, 1}, {-105, 0, 100}, false},
        {"Shaders/Cars/Traffic", std::nullopt, {-105, 0, 100}, false},
        // Far ahead the world sinks into view, though cars do not.
        {"Shaders/World/Scenery", Vec2{0, 0}, {0, 510, 500}, true},
        {"Shaders/Cars/Traffic", std::nullopt, {0, 510, 500}, false},
        // Vertices that may go anywhere are culled by depth alone.
        {"Shaders/World/Glow", std::nullopt, {-300, 0, 100}, true},
        {"Shaders/World/Scenery", std::nullopt, {0, 0, -5}, false},
    };
    const int ofTheFrame = TrianglesDrawn();
    for (const auto& [shader, follow, position, isKept] : cases) {
        SCOPED_TRACE(testing::Message() << shader << " at " << ToJson(position));
        const Shared<Material> material = Paint(Color::White, shader);
        if (follow)
            material->SetVector("_Follow", {*follow, 0, 0});
        MeshRenderer& quad = AddQuad(position, material);
        quad.Owner().SetLocalScale(Vec3{4});
        EXPECT_EQ(TrianglesDrawn(), ofTheFrame + (isKept ? 2 : 0));
        quad.Owner().SetActive(false);
    }
}

TEST_F(Culling, ShowWhatTheSwayBringsIntoView)
{
    const Vec3 bent = RoadPresenter::GetPositionByDistance(100) + Vec3{-105, 0, 0};
    AddQuad({-105, 0, 100}, Paint(Color::White, "Shaders/World/Scenery")).Owner().SetLocalScale(Vec3{4});
    EXPECT_THAT(See(Vec2{bent} / 100.0f), testing::Not(Looks(Color::Black)));
    EXPECT_THAT(See({-0.99f, 0}), Looks(Color::Black));
}

} // namespace
