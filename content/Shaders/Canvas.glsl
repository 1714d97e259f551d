/*
queue: transparent
blend: alpha
cull: none
depthWrite: false
depthTest: false
properties: {_MainTex: white}
keywords: [TEXTURED]
*/
#include "Shaders/Engine"

#ifdef VERTEX
out vec2 vUv;
out vec4 vColor;

void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;

// Where only the nearest mipmap is read, this keeps a picture from being magnified out of a smaller one.
const float SharperMipmap = -0.45;

void main()
{
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv, SharperMipmap);
#endif
}
#endif
