#include "engine/render/Camera.h"

/// Makes its camera cull by depth alone. The road and the scenery are straight until their shaders bend them, so a
/// piece that lies beside the view may well be drawn inside it.
class CameraFrustomMatrix final : public Component, public ICameraHooks {
    void OnPreCull() override
    {
        constexpr float Endless = 99999;
        Camera& cam = *GetComponent<Camera>();
        cam.cullingMatrix =
            Orthographic(-Endless, Endless, -Endless, Endless, cam.nearClip - 1, cam.farClip) * cam.WorldToCamera();
    }
};

HALVIK_REGISTER(CameraFrustomMatrix)
