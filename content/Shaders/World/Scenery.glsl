/*
properties: {_Follow: [1, 1, 0, 0]}
keywords: [HV_NIGHTMODE, HV_RAIN, HV_SNOW]
*/
// Vertex-coloured scenery, lit entirely at the vertices. The colour's alpha is 1 for a plain surface, 0.5 for one that
// shines at night and 0 for one that always shines; aUv holds the lamp light and the open sky that the vertex sees.
#include "Shaders/World/Common"

#ifdef VERTEX

uniform vec4 _Follow;
out vec3 vColor;

void main()
{
    vec3 position = Bend(StraightPosition(), _Follow.xy);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    float outdoors = Outdoors(aUv.y);
    // The lamps hang over the road.
    float lamps = aUv.x * LampsOn(aUv.y) * (0.85 + 0.5 * (normal.y * 0.6 - normal.x * sign(aPosition.x)));
    vec3 light = Ambient(normal) * aUv.y + Sunlight(normal) * outdoors + LampColor * lamps;
    float facet = 1.0 + 0.04 * sin(dot(aNormal, vec3(22.0, 47.0, 22.0)));
    float shine = step(aColor.a, 0.25 + 0.5 * Night);
    vec3 color = mix(ToLinear(Weathered(aColor.rgb * facet, normal, outdoors)) * light, ToLinear(aColor.rgb) * 1.8, shine);
    vec4 fog = Fog(position);
    vColor = mix(Finish(color), Finish(fog.rgb), fog.a * (1.0 - 0.4 * shine));
    gl_Position = uViewProjection * vec4(position, 1.0);
}

#else

in vec3 vColor;

void main() { oColor = vec4(vColor, 1.0); }

#endif
