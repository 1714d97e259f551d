/*
queue: 2400
cull: none
depthWrite: false
properties: {_Edge: "#151830", _Middle: "#59608a"}
*/
// The studio behind a racer's thumbnail: a quad drawn over the whole picture, behind everything else.
#include "Shaders/Engine"

#ifdef VERTEX
out vec2 vPlace;

void main()
{
    vPlace = sign(aPosition.xy);
    gl_Position = vec4(vPlace, 0.9999, 1.0);
}
#else
uniform vec4 _Edge, _Middle;
in vec2 vPlace;

void main()
{
    vec2 offset = (vPlace + vec2(0.0, 0.2)) * vec2(1.0, 1.25);
    oColor = mix(_Edge, _Middle, 1.0 / (1.0 + 1.6 * dot(offset, offset)));
}
#endif
