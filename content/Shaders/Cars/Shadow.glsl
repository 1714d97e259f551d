/*
queue: 2950
blend: premultiplied
cull: none
depthWrite: false
properties:
  _Color: "#000000"  # of the underglow
  _Glow: 0
  _Height: 1.3       # of the vehicle
  _Lift: 0           # how far below the road the object hangs
keywords: [HV_OPP, HV_NIGHTMODE, HV_TAKESHOT_TRANSPARENT]
*/
// The contact shadow and underglow, on a quad whose object is scaled to the vehicle. Both are worked out in metres from
// the distance to the vehicle's outline, so their edges are as soft under a bus as under a city car.
#include "Shaders/Engine"
#include "Shaders/Lighting"
#include "Shaders/Cars/Surfaces"

uniform float _Glow;

#ifdef VERTEX
uniform float _Height;
uniform float _Lift;
out vec2 vPoint;
out float vClear;
flat out vec4 vOutline; // half size, and how far the sun draws the shadow out

void main()
{
    const float AboveRoad = 0.025;
    vec2 size = vec2(length(uModel[0].xyz), length(uModel[2].xyz));
    vec2 away = -vec2(dot(uSunDirection, uModel[0].xyz), dot(uSunDirection, uModel[2].xyz)) / size;
#ifdef HV_NIGHTMODE
    away = vec2(0.0);
#endif
    vOutline = vec4(size * 0.5, away * _Height * 0.5);
    vec2 side = sign(aPosition.xy);
    vPoint = side * (vOutline.xy + 0.3 + 0.65 * _Glow + max(side * vOutline.zw, 0.0));
    vec4 position = uModel * vec4(vPoint.x / size.x, 0.0, vPoint.y / size.y, 1.0) + vec4(0.0, AboveRoad, 0.0, 0.0);
    position += normalize(uModel[1]) * _Lift;
    vClear = 1.0 - Fog(position.xyz).a;
#ifdef HV_OPP
    // It goes with the car's tail.
    vClear *= OpponentSolidity(uCameraPosition - uModel[3].xyz + vec3(0.0, -1.0 - _Lift, 1.5));
#endif
    gl_Position = uViewProjection * position;
}
#else
uniform vec4 _Color;
in vec2 vPoint;
in float vClear;
flat in vec4 vOutline;

float Outside(vec2 point)
{
    const float Corner = 0.5;
    return length(max(abs(point) - vOutline.xy + Corner, 0.0)) - Corner;
}

void main()
{
    float outside = Outside(vPoint);
    float contact = 1.0 - smoothstep(-0.3, 0.28, outside);
    float thrown = 1.0 - smoothstep(-0.25, 0.28, Outside(vPoint - vOutline.zw));
    float dark = 1.0 - (1.0 - 0.85 * contact) * (1.0 - 0.4 * thrown);
    float glow = _Glow * (1.0 - smoothstep(-0.25, 0.92, outside));
    glow *= glow;
#ifdef HV_TAKESHOT_TRANSPARENT
    // Drawn in, so that the edge of the picture does not cut it.
    glow *= glow * glow;
    oColor = vec4(_Color.rgb * glow, max(dark, glow));
#else
    oColor = vec4(_Color.rgb * glow * 0.95, dark) * vClear;
#endif
}
#endif
