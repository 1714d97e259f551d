/*
queue: 3500
blend: alpha
depthWrite: false
depthTest: false
properties: {_MainTex: white}
*/
// A text mesh that leans like the interface's titles, is never hidden by a car, and has a dark rim to stand on any road.
#include "Shaders/Engine"

#ifdef VERTEX
out vec2 vUv;
out vec4 vColor;

void main()
{
    const float Lean = 0.18;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition.x + Lean * aPosition.y, aPosition.yz, 1.0);
}
#else
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;

void main()
{
    // A blurred level of the picture reaches a little beyond the letters.
    float rim = smoothstep(0.02, 0.2, textureLod(_MainTex, vUv, 2.0).a);
    float letter = texture(_MainTex, vUv).a;
    oColor = vec4(mix(vec3(0.05, 0.08, 0.14), vColor.rgb, letter), max(letter, rim) * vColor.a);
}
#endif
