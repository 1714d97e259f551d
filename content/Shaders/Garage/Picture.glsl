/*
queue: 2400
properties: {_MainTex: white}
*/
// A picture that gives its own light.
#include "Shaders/Engine"

#ifdef VERTEX
out vec2 vUv;

void main()
{
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;
in vec2 vUv;

void main() { oColor = vec4(textureLod(_MainTex, vUv, 0.0).rgb, 1.0); }
#endif
