/*
cull: none
depthWrite: false
properties: {_MainTex: black}
*/
// What Graphics::Blit draws with when it is given no material.
#include "Shaders/Engine"

#ifdef VERTEX

out vec2 vUv;

void main()
{
    vUv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}

#else

uniform sampler2D _MainTex;
in vec2 vUv;

void main() { oColor = texture(_MainTex, vUv); }

#endif
