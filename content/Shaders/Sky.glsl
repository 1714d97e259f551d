/*
queue: sky
cull: none
depthWrite: false
properties: {_Noise: white, _Zenith: "#2a6fd6", _Middle: "#7fb8f0", _CloudLight: "#ffffff", _CloudShade: "#b4c4dc",
             _CloudCover: 0.4, _Disc: 1}
keywords: [HV_NIGHTMODE]
*/
// A gradient that meets the fog at the horizon, one layer of cloud, and the sun, or the moon and stars.
#include "Shaders/Engine"
#include "Shaders/Lighting"

#ifdef VERTEX

out vec3 vDirection;

void main()
{
    vDirection = aPosition;
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
}

#else

uniform sampler2D _Noise;
uniform vec4 _Zenith;
uniform vec4 _Middle;
uniform vec4 _CloudLight;
uniform vec4 _CloudShade;
uniform float _CloudCover;
uniform float _Disc;
in vec3 vDirection;

float Stars(vec3 direction)
{
    vec2 grid = direction.xy / (1.0 + abs(direction.z)) * 130.0;
    vec2 cell = fract(floor(grid) * vec2(0.3719, 0.6173));
    float chance = fract((cell.x + 0.31) * (cell.y + 0.17) * 197.3);
    vec2 offset = fract(grid) - 0.25 - cell.yx * 0.5;
    return max(1.0 - dot(offset, offset) * 36.0, 0.0) * max(chance * 12.0 - 11.0, 0.0);
}

void main()
{
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float low = clamp(1.0 - height * 3.6, 0.0, 1.0);
    low *= low;
    vec3 color = ToLinear(mix(mix(_Middle.rgb, _Zenith.rgb, smoothstep(0.08, 0.6, height)), uFogColor, low));

    float towardsSun = max(dot(direction, uSunDirection), 0.0);
    float fromSun = 1.0 - towardsSun;
#ifdef HV_NIGHTMODE
    color += (Stars(direction) * (1.0 - low) + clamp((0.00032 - fromSun) * 24000.0, 0.0, 1.0)) * _Disc;
    color += SunRadiance() * (_Disc * 0.002 / (fromSun + 0.003));
#else
    color += SunRadiance() * (_Disc * (clamp((0.0005 - fromSun) * 9000.0, 0.0, 3.0) + 0.004 / (fromSun + 0.004)));
#endif

    vec2 cloud = texture(_Noise, direction.xz / (height + 0.16) * 0.13 + vec2(uTime * 0.0012, 0.3)).rg;
    float thickness = cloud.r + _CloudCover * 0.6 - 0.8;
    vec3 vapour = ToLinear(mix(_CloudShade.rgb, _CloudLight.rgb, clamp(cloud.g * 1.5 - 0.1 - thickness, 0.0, 1.0)));
    color = mix(color, vapour, smoothstep(0.0, 0.09, thickness) * (1.0 - low) * 0.92);

    towardsSun *= towardsSun;
    color += SunRadiance() * ((0.08 + 0.12 * low) * towardsSun * towardsSun);
    oColor = vec4(Finish(color) + Dither(gl_FragCoord.xy), 1.0);
}

#endif
