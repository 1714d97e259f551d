/*
 * Draws a mesh in software, from triangles to an 8-bit picture with alpha. Photograph first builds
 * a Lens that fits the subject to the frame, then Rasterise keeps the nearest face at each point
 * of a finer grid. Shade works out the light at covered points, and bare ones may get a ground
 * shadow. The grid is averaged down at the end, so edges come out smooth. Light is computed in
 * linear terms and turned back to display values just before averaging.
 */
#include "bake/car/Studio.h"

#include <algorithm>

namespace Bake {
namespace {

// Counted per axis, so a pixel averages nine samples and a 256 by 256 picture needs a grid of 768
// by 768.
constexpr int Oversampling = 3;

/// A bright ceiling with a soft box, over a dark floor: what gives paint its horizon line.
Vec3 Surroundings(Vec3 direction)
{
    const Vec3 sky = Lerp(Vec3(1.1f, 1.15f, 1.25f), Vec3(0.3f, 0.42f, 0.62f), direction.y * 2.4f);
    // The second smoothstep has its edges reversed so that it falls as x moves away from -0.25:
    // the box is full for x from -0.5 to 0 and gone beyond -0.65 and 0.15.
    const float box =
        glm::smoothstep(0.55f, 0.65f, direction.y) * glm::smoothstep(0.2f, 0.05f, std::abs(direction.x + 0.25f) - 0.2f);
    return Lerp(Vec3(0.05f), sky, glm::smoothstep(-0.06f, 0.0f, direction.y)) + box * 1.6f;
}

Vec3 BaseColor(const MeshVertex& point, const Shot& shot)
{
    const Vec3 own(point.color);
    if (SurfaceOf(point) == Surface::Rim)
        return own * 0.88f;
    if (SurfaceOf(point) != Surface::Paint)
        return SurfaceOf(point) == Surface::Glass ? own * Vec3(0.5f, 0.66f, 0.85f) : own;
    // On paint the vertex colour is a factor, so a grey of 0xb4 leaves about 71% of the shot's
    // paint.
    if (!shot.vinyl)
        return own * shot.paint;
    // Picture rows run down while v runs up. Scaling by the size less one keeps a coordinate of 1
    // on the last texel; coordinates must lie within 0 to 1.
    const Vec2i texel(Vec2(point.uv.x, 1 - point.uv.y) * Vec2(shot.vinyl->width - 1, shot.vinyl->height - 1));
    return own * Lerp(shot.paint, Vec3(1), shot.vinyl->Pixel(texel.x, texel.y)[3] / 255.0f);
}

/// Linear light leaving a point towards the eye.
Vec3 Shade(const MeshVertex& point, Vec3 toEye, Vec3 toKey, const Shot& shot)
{
    const Vec3 normal = Normalized(point.normal), mirrored = glm::reflect(-toEye, normal);
    // Squaring stands in for the sRGB curve, and the square root in Photograph undoes it: 0.5
    // becomes 0.25 and returns as 0.5.
    const Vec3 srgb = BaseColor(point, shot), albedo = srgb * srgb, around = Surroundings(mirrored);
    const Vec3 diffuse = albedo * (0.42f + 0.2f * normal.y + 0.5f * Clamp01(dot(normal, toKey)));
    // Reflection grows from 0.045 when seen head-on to 0.545 at a grazing angle.
    const float fresnel = 0.045f + 0.5f * std::pow(1 - Clamp01(dot(normal, toEye)), 4.0f);
    const auto glint = [&](float power) { return std::pow(Clamp01(dot(mirrored, toKey)), power); };
    switch (SurfaceOf(point)) {
    case Surface::Matt:
        return diffuse;
    case Surface::Plastic:
        return diffuse + 0.03f * glint(6) + 0.1f * fresnel;
    case Surface::Metal:
        return albedo * (around * 0.6f + 0.16f) + glint(40);
    case Surface::Rim:
        return diffuse * 0.7f + albedo * around * 0.3f + 0.4f * glint(20);
    case Surface::HeadLamp:
        return Vec3(1.0f, 1.1f, 1.25f);
    case Surface::Lamp:
        return albedo * 0.95f + around * 0.03f;
    case Surface::Gloss:
        return diffuse + around * fresnel * 0.6f;
    case Surface::Glass:
        return diffuse + around * fresnel * 1.2f;
    // Paint leaves the switch because it is the one surface that depends on the shot's finish.
    case Surface::Paint:
        break;
    }
    const Finish& finish = shot.finish;
    // With `metalPower` at 1, 22% of the diffuse light gives way to a reflection tinted by the
    // paint. A higher `specularPower` narrows the highlight.
    return Lerp(diffuse, albedo * (around * 0.75f + 0.2f), 0.22f * finish.metalPower) +
           around * fresnel * finish.reflection * 0.8f + 0.5f * finish.specularValue * glint(90 * finish.specularPower);
}

/// A long lens, zoomed and shifted so that the subject just fits.
class Lens {
public:
    Lens(const MeshBuilder& mesh, const Shot& shot)
    {
        const MeshBounds bounds = mesh.Bounds();
        // The half turn puts the eye in front of the subject at angle 0, looking back at it.
        const Quat pose = Euler(shot.angle.y, shot.angle.x + 180, 0);
        // At two diagonals from the centre, the nearest point of the mesh is still at least one
        // and a half diagonals deep, so Project does not divide by zero for it.
        eye = bounds.Centre() - pose * Axis::Forward * length(bounds.Size()) * 2.0f;
        toView = glm::mat3_cast(glm::inverse(pose));
        toKey = Normalized(pose * Vec3(-0.45f, 0.8f, -0.5f));

        // The box starts inside out and closes round the first point. Project still has zoom 1 and
        // shift 0 here, so these are plain x/z and y/z, which the distance of the eye keeps small.
        Vec2 min(1), max(-1);
        const auto include = [&](Vec3 point) {
            min = glm::min(min, Vec2(Project(point)));
            max = glm::max(max, Vec2(Project(point)));
        };
        for (const MeshFace& face : mesh.Faces()) {
            include(face.corners[0].position);
            if (shot.shadow)
                include(face.corners[0].position * Vec3(1.06f, 0, 1.03f));
        }
        // The tighter axis sets the zoom for both, which keeps proportions. A subject 0.4 by 0.2
        // in a 1200 by 720 frame at fill 0.96 gives 2880 and 3456, so 2880 wins. The minus on y
        // makes rows run downwards.
        const Vec2 frame(shot.size * Oversampling), fit = frame / (max - min) * shot.fill;
        zoom = Vec2(1, -1) * std::min(fit.x, fit.y);
        shift = frame * 0.5f - (min + max) * 0.5f * zoom;
    }

    /// The pixel, and one over the depth.
    Vec3 Project(Vec3 point) const
    {
        const Vec3 view = toView * (point - eye);
        return {Vec2(view) / view.z * zoom + shift, 1 / view.z};
    }

    Vec3 OnGround(Vec2 pixel) const
    {
        // A vector times a rotation matrix applies its inverse, which takes the ray from view to
        // world.
        const Vec3 ray = Vec3((pixel - shift) / zoom, 1) * toView;
        // A ray at or above the horizon would meet the ground nowhere or behind the eye; the limit
        // sends it very far ahead instead. From height 3 with ray.y = -0.5 the ground is 6 rays
        // away.
        return eye - ray * (eye.y / std::min(ray.y, -1e-4f));
    }

    Vec3 eye;
    Vec3 toKey;

private:
    glm::mat3 toView;
    Vec2 zoom{1};
    Vec2 shift{0};
};

/// The nearest face at one sample, and the weights of its corners there.
struct Sample {
    const MeshFace* face = nullptr;
    // One over the depth, so larger is nearer and 0 means that nothing has been drawn.
    float nearness = 0;
    Vec3 weights;

    MeshVertex Point() const
    {
        const auto& [a, b, c] = face->corners;
        const auto blend = [&](auto member) {
            return a.*member * weights.x + b.*member * weights.y + c.*member * weights.z;
        };
        return {blend(&MeshVertex::position), blend(&MeshVertex::normal), blend(&MeshVertex::uv),
                blend(&MeshVertex::color)};
    }
};

void Rasterise(const MeshFace& face, const Lens& lens, Vec2i size, std::vector<Sample>& samples)
{
    const auto edge = [](Vec2 from, Vec2 to, Vec2 at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    const Vec3 a = lens.Project(face.corners[0].position), b = lens.Project(face.corners[1].position),
               c = lens.Project(face.corners[2].position);
    const float area = edge(a, b, c);
    // Drops faces turned away or seen edge-on, and keeps zero out of the division below.
    if (area <= 0)
        return;
    const Vec2i first = glm::max(Vec2i(glm::min(a, glm::min(b, c))), 0),
                last = glm::min(Vec2i(glm::max(a, glm::max(b, c))), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 at = Vec2(x, y) + 0.5f;
            // Screen weights are scaled by one over the corner's depth to correct for perspective.
            // Midway between corners at depths 2 and 4 they become 0.25 and 0.125; their sum 0.375
            // is the nearness, and dividing by it gives 2/3 and 1/3.
            const Vec3 weights = Vec3(edge(b, c, at), edge(c, a, at), edge(a, b, at)) * Vec3(a.z, b.z, c.z) / area;
            const float nearness = weights.x + weights.y + weights.z;
            Sample& sample = samples[static_cast<size_t>(y) * size.x + x];
            if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0 && nearness > sample.nearness)
                sample = {&face, nearness, weights / nearness};
        }
    }
}

float ShadowAt(Vec3 ground, const MeshBounds& bounds)
{
    // Distance outside a footprint shrunk by 0.5 on each side. The shadow is full up to 0.25
    // inside the subject's bounds, about 0.2 at their edge and gone 0.12 beyond them.
    const Vec3 beyond = glm::max(glm::abs(ground - bounds.Centre()) - bounds.Size() * 0.5f + 0.5f, 0.0f);
    return 0.8f * glm::smoothstep(0.62f, 0.25f, length(Vec2(beyond.x, beyond.z)));
}

} // namespace

Bitmap Photograph(const MeshBuilder& mesh, const Shot& shot)
{
    const Lens lens(mesh, shot);
    const MeshBounds bounds = mesh.Bounds();
    const Vec2i size = shot.size * Oversampling;
    std::vector<Sample> samples(static_cast<size_t>(size.x) * size.y);
    for (const MeshFace& face : mesh.Faces())
        Rasterise(face, lens, size, samples);

    // Colour comes weighted by alpha, so that bare samples add nothing to the average and leave no
    // dark fringe.
    const auto premultiplied = [&](Vec2i at) {
        const Sample& sample = samples[static_cast<size_t>(at.y) * size.x + at.x];
        if (!sample.face)
            return Vec4(0, 0, 0, shot.shadow ? ShadowAt(lens.OnGround(at), bounds) : 0);
        const MeshVertex point = sample.Point();
        return Vec4(glm::sqrt(glm::min(Shade(point, Normalized(lens.eye - point.position), lens.toKey, shot), 1.0f)),
                    1);
    };
    Bitmap picture(shot.size.x, shot.size.y);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < Oversampling * Oversampling; ++i)
                sum += premultiplied(Vec2i(x, y) * Oversampling + Vec2i(i % Oversampling, i / Oversampling));
            // Four of nine samples at red 0.8 sum to 3.2 with alpha 4, which gives red 0.8 again
            // and alpha 0.44. The lower limit avoids dividing by zero in an empty pixel.
            const Vec4 straight(Vec3(sum) / std::max(sum.a, 1e-4f), sum.a / (Oversampling * Oversampling));
            for (int channel = 0; channel < 4; ++channel)
                picture.Pixel(x, y)[channel] = static_cast<uint8_t>(RoundToInt(Clamp01(straight[channel]) * 255));
        }
    }
    return picture;
}

} // namespace Bake
