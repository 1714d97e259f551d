// What the shaders of the race world share: the road's curve and the weather.

#include "Shaders/Engine"
#include "Shaders/Lighting"

#ifdef HV_NIGHTMODE
const float Night = 1.0;
#else
const float Night = 0.0;
#endif

const vec3 SnowColor = vec3(0.9, 0.93, 0.98); // sRGB

// 0 in a tunnel, 1 outdoors, from how much of the sky a point sees.
float Outdoors(float openness) { return clamp(openness * 4.0 - 0.8, 0.0, 1.0); }

// Tunnel lamps burn all day.
float LampsOn(float openness) { return max(Night, 1.0 - Outdoors(openness)); }

#ifdef VERTEX

uniform vec4 amplitude;
uniform vec4 frequency;

// The same curve as RoadPresenter::GetPositionByDistance.
vec2 RoadOffset(float z) { return amplitude.xy * sin(frequency.xy * z); }

// Moves a point of the straight-laid world onto the curve, by `follow` of its sway and of its rise. Beyond the
// farthest car the world also sinks, so that new scenery comes up over a crest instead of popping in at the far plane.
vec3 Bend(vec3 straight, vec2 follow)
{
    const float SinkStart = 340.0;
    const float SinkEnd = 560.0;
    const float SinkDepth = 30.0;
    float sunk = clamp((straight.z - uCameraPosition.z - SinkStart) / (SinkEnd - SinkStart), 0.0, 1.0);
    sunk *= sunk;
    vec2 offset = RoadOffset(straight.z) * follow;
    return vec3(straight.x + offset.x, mix(straight.y, -SinkDepth, sunk) + offset.y, straight.z);
}

vec3 StraightPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }

// An sRGB surface colour as the weather leaves it: darker when wet, white where snow can settle. Water runs down
// steep faces, which soak darkest and come out richer in colour, so that rock stands apart from the grass above it.
vec3 Weathered(vec3 color, vec3 normal, float outdoors)
{
#if defined(HV_SNOW)
    return mix(color, SnowColor, smoothstep(0.26, 0.56, normal.y) * outdoors * 0.94);
#elif defined(HV_RAIN)
    float steep = (1.0 - smoothstep(0.3, 0.8, normal.y)) * outdoors;
    vec3 soaked = mix(vec3(dot(color, vec3(0.3, 0.55, 0.15))), color, 1.0 + 0.5 * steep);
    return max(soaked, 0.0) * (1.0 - 0.12 * outdoors - 0.3 * steep);
#else
    return color;
#endif
}

#endif
