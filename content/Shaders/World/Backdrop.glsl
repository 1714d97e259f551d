/*
queue: 2400
keywords: [HV_NIGHTMODE, HV_RAIN, HV_SNOW]
*/
// The distant silhouettes: they travel with the camera and lie just inside the far plane, drawn from back to front.
// The colour's alpha is how much of a point shows through the haze; aUv.x is 1 on lights that burn at night.
#include "Shaders/World/Common"

#ifdef VERTEX

out vec3 vColor;

void main()
{
    vec3 direction = normalize(aPosition);
    vec3 color = ToLinear(Weathered(aColor.rgb, aNormal, 0.8)) * (Ambient(aNormal) + Sunlight(aNormal));
    float clarity = aColor.a;
#if defined(HV_RAIN) || defined(HV_SNOW)
    clarity *= 0.45;
#endif
    // Distance turns things blue as well as pale.
    color = mix(color, ToLinear(uAmbientSky) * 0.7, 0.3);
    vColor = mix(Finish(Haze(direction)), Finish(color), clarity) + sqrt(LampColor) * (aUv.x * Night * clarity);
    gl_Position = uViewProjection * vec4(uCameraPosition + direction * 100.0, 1.0);
    gl_Position.z = gl_Position.w * 0.999995;
}

#else

in vec3 vColor;

void main() { oColor = vec4(vColor, 1.0); }

#endif
