/*
queue: transparent
blend: additive
depthWrite: false
keywords: [HV_NIGHTMODE]
*/
// The shaft of a searchlight, which shows only at night. It is brightest where the eye looks through most of it.
#include "Shaders/World/Common"

#ifdef VERTEX

out vec3 vColor;

void main()
{
    vec3 position = Bend(StraightPosition(), vec2(1.0));
    float depth = max(dot(normalize(uNormalMatrix * aNormal), normalize(uCameraPosition - position)), 0.0);
    vColor = (1.0 - aColor.rgb) * vec3(0.3, 0.36, 0.46) * depth * depth * (1.0 - Fog(position).a);
    gl_Position = uViewProjection * vec4(position * Night, 1.0);
}

#else

in vec3 vColor;

void main() { oColor = vec4(vColor, 1.0); }

#endif
