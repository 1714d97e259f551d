/*
queue: 2600
blend: multiply
depthWrite: false
properties: {_MainTex: white, _ColorMask: 15, _Follow: [0, 0, 0, 0]}
*/
// A mark that darkens the road. It fades in nearer than RoadDecal ever puts it down. A _ColorMask of 0 hides it.
#include "Shaders/World/Common"

#ifdef VERTEX

uniform float _ColorMask;
uniform vec4 _Follow;
out vec3 vUv; // and the strength

void main()
{
    vec3 position = Bend(StraightPosition(), _Follow.xy);
    vUv = vec3(aUv, min(_ColorMask, 1.0) * (1.0 - smoothstep(35.0, 70.0, position.z - uCameraPosition.z)));
    gl_Position = uViewProjection * vec4(position, 1.0);
}

#else

uniform sampler2D _MainTex;
in vec3 vUv;

void main() { oColor = vec4(vec3(1.0 - texture(_MainTex, vUv.xy).a * vUv.z), 1.0); }

#endif
