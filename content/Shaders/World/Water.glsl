/*
queue: 2300
properties: {_Noise: white, _Color: "#1287a8", _Level: -10}
keywords: [HV_RAIN, HV_SNOW]
*/
// Level water out to the horizon: a disc that travels under the camera, its rim drawn in to stay inside the far plane.
#include "Shaders/World/Common"

#ifdef VERTEX

uniform vec4 _Color;
uniform float _Level;
out vec2 vRipple;
out vec3 vTrough;
out vec3 vCrest;
out vec3 vGlitter;

void main()
{
    const float Rim = 520.0;
    vec3 ray = vec3(aPosition.x, _Level - uCameraPosition.y, aPosition.z);
    float range = length(ray);
    vec3 view = ray / range;
    vec3 mirrored = vec3(view.x, abs(view.y), view.z);
    float grazing = 1.0 - mirrored.y;
    grazing *= grazing;
    grazing *= grazing;

    vec3 up = vec3(0.0, 1.0, 0.0);
#if defined(HV_RAIN) || defined(HV_SNOW)
    vec3 color = mix(_Color.rgb, vec3(0.3, 0.4, 0.46), 0.6);
#else
    vec3 color = _Color.rgb;
#endif
    vec3 body = ToLinear(color) * (Ambient(up) + Sunlight(up));
    vec3 sky = SkyColor(normalize(mirrored + up * 0.12));
    vec4 fog = Fog(uCameraPosition + view * min(range * 0.6, Rim * 0.85));
    vec3 air = Finish(fog.rgb);
    vTrough = mix(Finish(mix(body * 0.8, sky, grazing * 0.1)), air, fog.a);
    vCrest = mix(Finish(mix(body * 1.1, sky, grazing * 0.4)), air, fog.a);

    // Beyond the rim the ripples would be drawn out into streaks.
    float near = 1.0 - smoothstep(Rim * 0.4, Rim * 0.95, range);
    vTrough = mix(mix(vTrough, vCrest, 0.5), vTrough, near);
    vCrest = mix(vTrough, vCrest, near);

    float bearing = max(dot(normalize(view.xz + 0.0001), normalize(uSunDirection.xz)), 0.0);
    vGlitter = sqrt(SunRadiance()) * (0.1 + pow(bearing, 40.0));
    vTrough += vGlitter * (0.25 * (1.0 - near));
    vCrest += vGlitter * (0.25 * (1.0 - near));
    vGlitter *= near;
    vec3 drawn = ray * min(1.0, Rim / range);
    vRipple = (uCameraPosition.xz + drawn.xz) * vec2(0.006, 0.004) + uTime * vec2(0.008, 0.002);
    gl_Position = uViewProjection * vec4(uCameraPosition + drawn, 1.0);
}

#else

uniform sampler2D _Noise;
in vec2 vRipple;
in vec3 vTrough;
in vec3 vCrest;
in vec3 vGlitter;

void main()
{
    vec4 noise = texture(_Noise, vRipple);
    float wave = noise.a * 0.7 + noise.b * 0.3;
    oColor = vec4(mix(vTrough, vCrest, smoothstep(0.35, 0.65, wave)) + vGlitter * smoothstep(0.52, 0.72, wave), 1.0);
}

#endif
