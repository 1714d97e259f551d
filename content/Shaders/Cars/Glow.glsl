/*
queue: transparent
blend: premultiplied
cull: none
depthWrite: false
properties:
  _Color: "#ffffff"
  _Cover: 0     # 0 adds light, 1 hides what lies behind
  _Softness: 1  # 0 fills the quad, 1 fades to its edge
  _Core: 0      # how white the middle burns
*/
// A round puff of light or smoke on a quad: lamps, flames, sparks and tyre marks.
#include "Shaders/Engine"
#include "Shaders/Lighting"

#ifdef VERTEX
uniform vec4 _Color;
out vec2 vOffset;
out vec4 vColor;

void main()
{
    vec4 position = uModel * vec4(aPosition, 1.0);
    vOffset = aUv * 2.0 - 1.0;
    vColor = aColor * _Color;
    vColor.a *= 1.0 - Fog(position.xyz).a;
    gl_Position = uViewProjection * position;
}
#else
uniform float _Cover, _Softness, _Core;
in vec2 vOffset;
in vec4 vColor;

void main()
{
    float density = max(1.0 - dot(vOffset, vOffset) * _Softness, 0.0);
    density *= density;
    float alpha = density * vColor.a;
    oColor = vec4(mix(vColor.rgb, vec3(1.0), _Core * alpha * alpha), _Cover) * alpha;
}
#endif
