/*
queue: 2700
blend: alpha
cull: none
depthWrite: false
properties: {_Color: "#ff4a2000"}
*/
// The slanted stripes of the road-edge warning, fading out towards both ends.
#include "Shaders/Engine"

#ifdef VERTEX

out vec2 vUv;

void main()
{
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}

#else

uniform vec4 _Color;
in vec2 vUv;

void main()
{
    float stripe = smoothstep(0.2, 0.3, abs(fract(vUv.y * 9.0 + vUv.x) - 0.5));
    float ends = 4.0 * vUv.y * (1.0 - vUv.y);
    oColor = vec4(_Color.rgb, min(_Color.a * 2.2, 1.0) * ends * (0.3 + 0.7 * stripe) * min(8.0 * vUv.x * (1.0 - vUv.x), 1.0));
}

#endif
