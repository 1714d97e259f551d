/*
queue: 2100
properties: {_LightMap: white, _Noise: white, _Asphalt: "#55565e", _EdgePaint: "#f2f2ea", _Speed: 0}
keywords: [HV_NIGHTMODE, HV_RAIN, HV_SNOW]
*/
#include "Shaders/World/Common"
#include "Shaders/World/LightMapped"

VARYING vec2 vRoad; // metres across and along
#ifdef HV_RAIN
VARYING vec3 vView;
VARYING vec3 vMirror;
#else
VARYING vec3 vSheen;
#endif

#ifdef VERTEX

void main()
{
    vec3 position = Bend(StraightPosition(), vec2(1.0));
    LightVertex(position, vec3(0.0, 1.0, 0.0));
    vRoad = aPosition.xz;

    vec3 view = position - uCameraPosition;
    vec3 mirrored = normalize(vec3(view.x, abs(view.y), view.z));
#ifdef HV_RAIN
    vView = view;
    vMirror = Finish(Haze(mirrored)) * vAir.a;
#else
    float glare = max(dot(mirrored, uSunDirection), 0.0);
    glare *= glare;
    vSheen = sqrt(SunRadiance()) * (glare * glare * glare * 0.16 * vAir.a);
#endif
}

#else

uniform sampler2D _Noise;
uniform vec4 _Asphalt;
uniform vec4 _EdgePaint;
uniform float _Speed;

const float LaneWidth = 3.0;
const float HalfWidth = 7.5;
const float DashPeriod = 16.0;
const float DashLength = 6.0;

// How much of a pixel `footprint` wide is covered by a stripe whose middle is `offset` away.
float Stripe(float offset, float halfWidth, float footprint)
{
    return clamp((halfWidth - abs(offset)) / footprint + 0.5, 0.0, min(1.0, 2.0 * halfWidth / footprint));
}

void main()
{
    vec4 baked = texture(_LightMap, vMapUv);
    // The grain smears along the road with speed, where it would otherwise flicker.
    vec4 noise = texture(_Noise, vRoad * vec2(0.11, 0.00625));
    vec2 footprint = fwidth(vRoad) + vec2(0.004, 0.05 + _Speed);

    float across = abs(vRoad.x);
    float fromLine = (fract(across / LaneWidth) - 0.5) * LaneWidth;
    float dash = Stripe((fract(vRoad.y / DashPeriod) - 0.5) * DashPeriod, DashLength * 0.5, footprint.y);
    float laneLine = Stripe(fromLine, 0.075, footprint.x) * dash * step(across, HalfWidth - 1.0);
    float edgeLine = Stripe(across - HalfWidth, 0.11, footprint.x);
    float track = clamp(1.25 - abs(abs(fromLine) - 0.72) * 2.6, 0.0, 1.0) * step(across, HalfWidth);
    float shoulder = clamp((across - HalfWidth) * 3.0, 0.0, 1.0);

    float grain = (noise.b - 0.5) * (0.3 - 0.1 * _Speed) + (noise.r - 0.5) * 0.2;
    vec3 color = _Asphalt.rgb * (1.0 + grain - 0.1 * track + 0.12 * shoulder);
    color = mix(color, vec3(0.92), laneLine * (0.9 + grain));
    color = mix(color, _EdgePaint.rgb, edgeLine * (0.9 + grain));

#ifdef HV_SNOW
    float drift = across * across * across * 0.0018 + noise.a * 0.9 + noise.b * 0.25 - track * 0.3;
    color = mix(color, SnowColor, (smoothstep(0.95, 1.4, drift) * 0.8 + drift * 0.17) * Outdoors(baked.a));
#endif

#ifdef HV_RAIN
    float grazing = 1.0 - abs(vView.y) * inversesqrt(dot(vView, vView));
    grazing *= grazing;
    float water = (0.45 + 0.3 * track + 0.5 * smoothstep(0.4, 0.6, noise.r) + grain) * Outdoors(baked.a);
    float shine = (0.08 + 0.5 * grazing * grazing) * water;
    vec3 lit = color * (0.78 - 0.4 * shine) * SurfaceLight(baked) + (vMirror * baked.a + LampLight(baked) * 0.3) * shine;
#else
    vec3 lit = color * SurfaceLight(baked) + vSheen * (SunVisibility(baked) * (1.0 + 0.3 * track + grain));
#endif
    oColor = vec4(lit + vAir.rgb, 1.0);
}

#endif
