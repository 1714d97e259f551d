/*
 * Builds boxes from a centre, half extents and a rotation, and draws their edges as debug lines. A
 * box stores the front corners as offsets from its origin and derives the back ones by negation,
 * so rotating the four stored offsets turns the whole box. The cast functions place a second box
 * along the direction and draw it the same way.
 */
#include "core/dev/DebugBoxes.h"

#include "engine/render/Graphics.h"

namespace Halvik::DebugEx {

// Half extents of (1, 2, 3) put the front top left at (-1, 2, -3), and negating it gives the back
// bottom right at (1, -2, 3).
Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation)
    : localFrontTopLeft{halfExtents * Vec3{-1, 1, -1}},
      localFrontTopRight{halfExtents * Vec3{1, 1, -1}},
      localFrontBottomLeft{-halfExtents},
      localFrontBottomRight{halfExtents * Vec3{1, -1, -1}},
      origin{origin}
{
    Rotate(orientation);
}

void Box::Rotate(Quat orientation)
{
    // The offsets are changed in place, so a second call turns the box further, and the origin
    // stays where it is.
    for (Vec3* corner : {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight})
        *corner = orientation * *corner;
}

std::array<Vec3, 8> Box::Corners() const
{
    return {frontTopLeft(), frontTopRight(), frontBottomRight(), frontBottomLeft(),
            backTopLeft(),  backTopRight(),  backBottomRight(),  backBottomLeft()};
}

void DrawBox(const Box& box, Color colour)
{
    constexpr int Face = 4;
    const auto corners = box.Corners();
    for (int corner = 0; corner < Face; ++corner) {
        // Relies on the order of Corners: 0 to 3 are the front, and adding 4 gives the matching
        // back corner. Corner 3 joins up with 0, and three lines in each of four rounds make the
        // twelve edges.
        const int next = (corner + 1) % Face;
        Graphics::DebugLine(corners[corner], corners[next], colour);
        Graphics::DebugLine(corners[Face + corner], corners[Face + next], colour);
        Graphics::DebugLine(corners[corner], corners[Face + corner], colour);
    }
}

void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color colour)
{
    DrawBox({origin, halfExtents, orientation}, colour);
}

void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color colour)
{
    const Box start{origin, halfExtents, orientation};
    const Box end{CastCenterOnCollision(origin, direction, distance), halfExtents, orientation};
    for (const Vec3& corner : start.Corners())
        Graphics::DebugLine(corner, corner + end.origin - origin, colour);
    DrawBox(start, colour);
    DrawBox(end, colour);
}

void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color colour)
{
    DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, colour);
}

Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance)
{
    // The direction is normalised, so its length doesn't matter: (0, 0, 5) with a distance of 2
    // moves the centre by 2 along z.
    return origin + Normalized(direction) * hitInfoDistance;
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation)
{
    // The pivot is moved to zero for the rotation and back afterwards: (2, 0, 0) turned half round
    // y about (1, 0, 0) lands on (0, 0, 0).
    return rotation * (point - pivot) + pivot;
}

} // namespace Halvik::DebugEx
