#pragma once

#include "engine/render/Camera.h"

/// Makes its camera cull by depth alone. The road and the scenery are straight until their shaders bend them, so a
/// piece that lies beside the view may well be drawn inside it. The camera is told how they bend, so that what no bend
/// brings into view is still left out.
class CameraFrustomMatrix final : public Component, public ICameraHooks {
    void OnPreCull() override;
};
