/*
properties: {_Color: "#c8c8c8"}
keywords: [HV_NIGHTMODE]
*/
// A traffic vehicle in one draw, lit at its vertices.
#include "Shaders/Engine"
#include "Shaders/Lighting"
#include "Shaders/Cars/Surfaces"

#ifdef VERTEX
uniform vec4 _Color;
out vec3 vColor;

// Traffic shares the racers' palette. Toned down, it leaves the loudest colours to them.
vec3 Sober(vec3 color) { return mix(color, vec3(dot(color, vec3(0.33))), 0.22) * 0.9 + 0.05; }

void main()
{
    int kind = SurfaceKind(aColor);
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vec3 toEye = normalize(uCameraPosition - position);
    float shelter = Shelter();
    vec3 mirrored = reflect(-toEye, normal);
    vec3 around = mix(SkyColor(mirrored), TunnelSurroundings(position, mirrored), shelter);
    vec3 tint = kind == Paint ? Sober(_Color.rgb) : kind == Glass ? vec3(0.55, 0.68, 0.85) : kind == Rim ? vec3(0.78) : vec3(1.0);
    vec4 sheen = Sheen(kind);

    vec3 falling = mix(Diffuse(normal), TunnelLight(normal), shelter);
    vec3 color = ToLinear(aColor.rgb * tint) * mix(Illumination(kind, falling), around, sheen.w * 0.6);
    color += around * (Fresnel(dot(normal, toEye)) * sheen.x);
    vec4 fog = Fog(position);
    vColor = Finish(mix(color, fog.rgb, fog.a));
    gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
in vec3 vColor;

void main() { oColor = vec4(vColor, 1.0); }
#endif
