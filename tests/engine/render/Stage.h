/*
 * Gives render tests a small world to draw and read back pixel by pixel. A test starts with one
 * camera and a controlled clock at zero, calls Open for an offscreen window, fills the scene
 * through Add or AddQuad with materials from Paint or Compile, moves time with Step and looks at
 * the result through Shoot or See. The helpers work on the one shared World, so the destructor
 * empties it again before it expects that no error was logged.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

MATCHER_P(Looks, expected, testing::PrintToString(ToJson(expected)))
{
    *result_listener << ToJson(arg);
    // Measures the distance over all four channels together: a miss of 0.015 in one channel
    // passes, while the same miss in two gives about 0.021 and fails.
    return length(arg.Rgba() - expected.Rgba()) < 0.02f;
}

/// A scene with one camera at the origin, which sees 2 by 2 metres at a distance of 1. Headless until Open.
class Stage : public testing::Test {
protected:
    static constexpr Vec2i Size{320, 320};

    Stage()
    {
        Time::UseControlledClock(0);
        camera->fieldOfView = 90;
    }

    ~Stage() override
    {
        World::Get().DestroyScene(true);
        World::Get().EndFrame();
        // Graphics closes while its window still exists, since members are destroyed only after
        // this body.
        if (window)
            Graphics::Close();
        EXPECT_THAT(errors.lines, testing::IsEmpty());
    }

    void Open(Graphics::Profile profile = Graphics::Profile::Detect)
    {
        window.emplace(Window::Options{.size = Size, .isOffscreen = true});
        Graphics::Open(profile);
    }

    static Shared<Material> Paint(Color color, std::string_view shader = "Shaders/Unlit")
    {
        Shared<Material> material = Material::Create(Resources::Load<Shader>(shader));
        material->SetMainColor(color);
        return material;
    }

    static Shared<Material> Compile(const std::string& header, const std::string& vertex, const std::string& fragment)
    {
        const std::string text = "/*\n" + header + "\n*/\n#include \"Shaders/Engine\"\n#ifdef VERTEX\n" + vertex +
                                 "\n#else\n" + fragment + "\n#endif\n";
        return Material::Create(std::make_shared<Shader>(ShaderFile{"Test", text}));
    }

    template <class T>
    static T& Add(Vec3 position = {})
    {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    static MeshRenderer& AddQuad(Vec3 position, const Shared<Material>& material)
    {
        auto& renderer = Add<MeshRenderer>(position);
        renderer.mesh = Resources::Load<Mesh>("Quad");
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    static void Step(double seconds)
    {
        Time::Advance(seconds);
        Time::BeginFrame();
        World::Get().RunStarts();
        World::Get().Run(World::Step::LateUpdate);
    }

    static Pixels Shoot()
    {
        Graphics::RenderCameras();
        return Graphics::ReadScreen();
    }

    /// The point runs from −1 to 1 on both axes.
    static Color See(Vec2 point = {}) { return Shoot().At((point * 0.5f + 0.5f) * Vec2{Size}); }

    // Declared before the camera, so it is built before the camera is added and outlives the
    // reference to it.
    LoggedErrors errors;
    std::optional<Window> window;
    Ref<Camera> camera = Add<Camera>();
};
