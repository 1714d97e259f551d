/*
cull: none
depthWrite: false
properties: {_MainTex: black}
*/
// Develops a racer's photograph into a see-through picture, pixel for pixel, in the colour that the interface blends:
// not premultiplied by its alpha. Where nothing was drawn, the colour is that of the pixels drawn beside it, so that a
// picture filtered as it is drawn keeps no dark rim.
#include "Shaders/Engine"

#ifdef VERTEX
void main() { gl_Position = vec4(aPosition, 1.0); }
#else
uniform sampler2D _MainTex;

void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 photo = texelFetch(_MainTex, at, 0);
    if (photo.a > 0.0) {
        oColor = vec4(photo.rgb / photo.a, photo.a);
        return;
    }
    ivec2 last = textureSize(_MainTex, 0) - 1;
    vec4 beside = vec4(0.0);
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            beside += texelFetch(_MainTex, clamp(at + ivec2(x, y), ivec2(0), last), 0);
    oColor = vec4(beside.a > 0.0 ? beside.rgb / beside.a : vec3(0.0), 0.0);
}
#endif
