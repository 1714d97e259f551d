/*
cull: none
depthWrite: false
properties: {_MainTex: black}
*/
// Develops a racer's photograph into an opaque picture, pixel for pixel: the colour as reading it back would give it,
// and nothing see-through. The picture keeps 5, 6 and 5 bits of red, green and blue, so the colour is dithered first.
#include "Shaders/Engine"

#ifdef VERTEX
void main() { gl_Position = vec4(aPosition, 1.0); }
#else
uniform sampler2D _MainTex;

const float Bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
const vec3 Steps = vec3(31.0, 63.0, 31.0);

void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 photo = texelFetch(_MainTex, pixel, 0);
    vec3 colour = photo.a > 0.0 ? photo.rgb / photo.a : photo.rgb;
    float threshold = (Bayer[(pixel.y & 3) * 4 + (pixel.x & 3)] + 0.5) / 16.0 - 0.5;
    oColor = vec4(clamp(colour + threshold / Steps, 0.0, 1.0), 1.0);
}
#endif
