/*
cull: none
depthWrite: false
properties: {_MainTex: black}
*/
// Develops a racer's photograph into an opaque picture, pixel for pixel: the colour as reading it back would give it,
// and nothing see-through.
#include "Shaders/Engine"

#ifdef VERTEX
void main() { gl_Position = vec4(aPosition, 1.0); }
#else
uniform sampler2D _MainTex;

void main()
{
    vec4 photo = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    oColor = vec4(photo.a > 0.0 ? photo.rgb / photo.a : photo.rgb, 1.0);
}
#endif
