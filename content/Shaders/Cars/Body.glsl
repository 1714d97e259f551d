/*
properties:
  _DiffColor1: "#c8c8c8"  # paint, and the tint of glass
  _DiffColor2: "#ffffff"  # head lamps
  _DiffColor3: "#f2f2ee"  # rims
  _GlossColor: "#000000"
  _VinylTex: transparent
  _VinylColor: "#ffffff"
  _Reflection1: 0.9
  _SpecularAtten1: 0.7
  _SpecularPower1: 110
  _MetalPower1: 0.21
keywords: [PLAIN, HV_OPP, HV_NIGHTMODE, HV_SHOWROOM, HV_TAKESHOT]
*/
// A racer with its parts. PLAIN leaves the vinyl out, for meshes without paint.
#include "Shaders/Engine"
#include "Shaders/Lighting"
#include "Shaders/Cars/Surfaces"

#if defined(HV_SHOWROOM) || defined(HV_TAKESHOT)
#define INDOORS
#endif

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
VARYING vec3 vLight;
VARYING vec4 vFog;
flat VARYING vec4 vSheen;
#ifndef PLAIN
VARYING vec3 vVinyl; // texture coordinates, and the paint's shade there
#endif

#ifdef VERTEX
#ifdef HV_OPP
// Its colour is laid where its depth was, by another program.
invariant gl_Position;
#endif
uniform vec4 _DiffColor1, _DiffColor2, _DiffColor3, _VinylTex_ST;
uniform float _Reflection1, _SpecularAtten1, _SpecularPower1, _MetalPower1;

vec3 Tint(int kind)
{
    if (kind == Paint) return _DiffColor1.rgb;
    if (kind == Glass) return _DiffColor1.rgb * mix(_DiffColor1.rgb, vec3(1.0), 0.25) * 0.7;
    if (kind == HeadLamp) return _DiffColor2.rgb;
    return kind == Rim ? _DiffColor3.rgb : vec3(1.0);
}

vec3 FallingLight(vec3 normal)
{
#ifdef INDOORS
    return mix(ToLinear(uAmbientEquator), ToLinear(normal.y > 0.0 ? uAmbientSky : uAmbientGround), abs(normal.y)) + Sunlight(normal);
#else
    // The road swallows what would light the lower panels, and that gives the body its form.
    return mix(Diffuse(normal) * min(0.92 + 0.55 * normal.y, 1.08), TunnelLight(normal), Shelter());
#endif
}

void main()
{
    int kind = SurfaceKind(aColor);
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vAlbedo = ToLinear(aColor.rgb * Tint(kind));
    vLight = Illumination(kind, FallingLight(vNormal));
    vFog = Fog(vPosition);
    vSheen = kind == Paint ? vec4(_Reflection1, _SpecularAtten1, _SpecularPower1, _MetalPower1) : Sheen(kind);
#ifndef PLAIN
    vVinyl = vec3(aUv * _VinylTex_ST.xy, aColor.r);
#endif
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
#elif defined(HV_OPP) && PASS == 1
// An opponent seen through: its depth alone, so that only its nearest surface takes colour.
void main() { oColor = vec4(0.0); }
#else
uniform sampler2D _VinylTex;
uniform vec4 _VinylColor, _GlossColor;
uniform float bloomSpecular, skyBloom;

#ifdef INDOORS
// A band of windows all round, a ring of light in the ceiling, and a dark floor.
vec3 Surroundings(vec3 direction)
{
    float height = direction.y;
    vec3 windows = mix(vec3(1.5, 1.05, 0.95), vec3(0.16, 0.2, 0.42), clamp(height * 3.2, 0.0, 1.0));
    float ring = clamp((0.075 - abs(height - 0.62)) * 40.0, 0.0, 1.0);
    float strip = clamp((0.1 - abs(direction.x)) * 30.0, 0.0, 1.0) * step(0.3, height);
    return mix(vec3(0.035, 0.035, 0.05), windows, clamp(height * 22.0 + 1.3, 0.0, 1.0)) + vec3(2.3, 2.4, 2.6) * max(ring, strip * 0.6);
}
#else
// The sky, with a bank of cloud and a ragged skyline that slide along the panels as the car drives, and at night the street lamps.
vec3 Surroundings(vec3 direction)
{
    float skyline = abs(fract(vPosition.z * 0.012 + direction.z * 1.3 + direction.x) - 0.5) * 0.22;
    vec3 light = SkyColor(direction) * mix(0.2, 1.5, clamp((direction.y - skyline) * 30.0, 0.0, 1.0));
    float cloud = clamp((0.13 - abs(direction.y - 0.5 - skyline * 1.6 - direction.x * 0.3)) * 14.0, 0.0, 1.0);
    light += (SunRadiance() + ToLinear(uAmbientSky)) * (1.3 * cloud);
#ifdef HV_NIGHTMODE
    float lamp = clamp(1.0 - abs(fract(vPosition.z * 0.025 + direction.z * 0.45) - 0.5) * 11.0, 0.0, 1.0);
    light += LampColor * (2.6 * lamp * clamp(1.0 - abs(direction.y - 0.55) * 3.0, 0.0, 1.0) + 0.08);
#endif
    return mix(light, TunnelSurroundings(vPosition, direction), Shelter());
}
#endif

void main()
{
    vec3 toEye = uCameraPosition - vPosition;
#ifdef HV_OPP
    float solidity = OpponentSolidity(toEye);
#else
    const float solidity = 1.0;
#endif
    toEye = normalize(toEye);
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, toEye);
    vec3 mirrored = 2.0 * facing * normal - toEye;
    vec3 around = Surroundings(mirrored) * (1.0 + 0.25 * skyBloom);
    float alignment = dot(mirrored, uSunDirection);

    vec3 albedo = vAlbedo;
#ifndef PLAIN
    albedo = mix(albedo, ToLinear(_VinylColor.rgb * vVinyl.z), texture(_VinylTex, vVinyl.xy).a);
#endif
    vec3 color = albedo * mix(vLight, around * 0.62 + vLight * 0.3, min(vSheen.w, 1.0));
    color += around * (Fresnel(facing) * vSheen.x);
    vec3 sun = SunRadiance();
#ifndef INDOORS
    sun *= 1.0 - Shelter();
#endif
    color += sun * (Glint(alignment, vSheen.z) * vSheen.y * (0.8 + 0.4 * bloomSpecular));
#ifndef PLAIN
    color += ToLinear(_GlossColor.rgb) * (Glint(alignment, 3.0) * vSheen.w * vSheen.y * 0.5);
#endif
    oColor = vec4(Finish(mix(color, vFog.rgb, vFog.a)), solidity);
}
#endif
