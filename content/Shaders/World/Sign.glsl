/*
properties: {_MainTex: white}
keywords: [HV_NIGHTMODE]
*/
// Road signs and hoardings, which are floodlit at night.
#include "Shaders/World/Common"

#ifdef VERTEX

out vec2 vUv;
out vec3 vLight;
out vec3 vAir;

void main()
{
    vec3 position = Bend(StraightPosition(), vec2(1.0));
    vec4 fog = Fog(position);
    vUv = aUv;
    vLight = Finish(max(Ambient(aNormal) + Sunlight(aNormal), 0.6 + 0.5 * Night)) * (1.0 - fog.a);
    vAir = Finish(fog.rgb) * fog.a;
    gl_Position = uViewProjection * vec4(position, 1.0);
}

#else

uniform sampler2D _MainTex;
in vec2 vUv;
in vec3 vLight;
in vec3 vAir;

void main() { oColor = vec4(texture(_MainTex, vUv).rgb * vLight + vAir, 1.0); }

#endif
