// The body of the unlit shaders: a texture times the material's colour and the vertex's.
#include "Shaders/Engine"

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec2 vUv;
out vec4 vColor;

void main()
{
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}

#else

uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;

void main() { oColor = texture(_MainTex, vUv) * vColor; }

#endif
