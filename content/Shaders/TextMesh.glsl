/*
queue: transparent
blend: alpha
depthWrite: false
properties: {_MainTex: white}
*/
#include "Shaders/Engine"

#ifdef VERTEX
out vec2 vUv;
out vec4 vColor;

void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;

void main() { oColor = texture(_MainTex, vUv) * vColor; }
#endif
