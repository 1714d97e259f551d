#include "engine/render/frame/DebugLines.h"

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"

inline namespace Engine {
namespace {

struct Line {
    std::array<Vec3, 2> ends;
    Color color;
};

/// Going by the frame's number keeps the lines from piling up over frames that are not drawn.
std::vector<Line>& LinesOfThisFrame()
{
    static std::vector<Line> lines;
    static int frame = 0;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount())
        lines.clear();
    return lines;
}

} // namespace

void Graphics::DebugLine(Vec3 from, Vec3 to, Color color)
{
    if (IsOpen())
        LinesOfThisFrame().push_back({{from, to}, color});
}

void DebugLines::Draw()
{
    if (LinesOfThisFrame().empty())
        return;
    const Shared<Material> material = Material::Create(Resources::Load<Shader>("Shaders/Line"));
    for (const Line& line : LinesOfThisFrame())
        Graphics::DrawLines(line.ends, line.color, *material);
}

} // namespace Engine
