/*
queue: transparent
blend: additive
cull: none
depthWrite: false
keywords: [HV_NIGHTMODE, HV_RAIN]
*/
// The halo of a lamp. All four corners lie on the lamp, aUv says which is which and the colour's alpha gives the size.
// The normal says when it shows: up at night, down always, forward as the lamp's streak on a wet road at night.
#include "Shaders/World/Common"

#ifdef VERTEX

out vec2 vCorner;
out vec3 vColor;

const float LargestRadius = 8.0;

void main()
{
    vec3 straight = StraightPosition();
    vCorner = aUv * 2.0 - 1.0;
    vec2 reach = vCorner * aColor.a * LargestRadius;
    float shown = max(Night * aNormal.y, -aNormal.y);
    float pull = 0.97;
#if defined(HV_RAIN) && defined(HV_NIGHTMODE)
    if (abs(aNormal.z) > 0.5) {
        // The mirror image lies under the road: slide it along the line of sight until it is just above.
        float eye = max(uCameraPosition.y - RoadOffset(uCameraPosition.z).y, 0.5);
        pull = 0.55 * eye / (eye + straight.y * 1.6);
        reach *= vec2(0.42, straight.y * 0.8 / (aColor.a * LargestRadius));
        straight.y *= -0.8;
        shown = 0.5;
    }
#endif
    vec3 lamp = Bend(straight, vec2(1.0));
    vec3 ray = lamp - uCameraPosition;
    shown *= smoothstep(4.0, 22.0, ray.z);
    vec3 right = vec3(uView[0][0], uView[1][0], uView[2][0]);
    vec3 corner = ray + (right * reach.x + vec3(0.0, reach.y, 0.0)) * step(0.001, shown);
    vColor = aColor.rgb * shown * (1.0 - Fog(lamp).a);
    gl_Position = uViewProjection * vec4(uCameraPosition + corner * pull, 1.0);
}

#else

in vec2 vCorner;
in vec3 vColor;

void main()
{
    float spread = dot(vCorner, vCorner);
    float edge = max(1.0 - spread, 0.0);
    oColor = vec4(vColor * (edge * edge * (0.14 + 0.022 / (spread + 0.018))), 1.0);
}

#endif
