/*
queue: 2300
properties:
  _Color: "#1a1c2a"
  _Pool: "#565a72"    # under the lights, round the car
  _Ring: "#ff7a1a"
  _Dusk: "#8a4470"    # stands in for the reflection when that is switched off
keywords: [WATER]
*/
// The showroom's polished deck, or with WATER the bay around it. Both mirror the reflection camera's picture.
#include "Shaders/Engine"
#include "Shaders/Lighting"

#ifdef VERTEX
out vec3 vPosition;
out vec2 vLocal;
out vec3 vClip;

void main()
{
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vLocal = aPosition.xz;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
    vClip = gl_Position.xyw;
}
#else
uniform sampler2D _RflctTex;
uniform vec4 _Color, _Pool, _Ring, _Dusk;
in vec3 vPosition;
in vec2 vLocal;
in vec3 vClip;

// The reflection camera is an ordinary one below the floor, so its picture is the mirror's with left and right swapped.
vec3 Mirrored(vec2 ripple, float grazing)
{
    vec2 place = vClip.xy / vClip.z * vec2(-0.5, 0.5) + 0.5;
    bool isOn = textureSize(_RflctTex, 0).x > 8;
    // Two samples a little apart hide the picture's coarse pixels.
    vec2 blur = vec2(0.5, 0.9) / vec2(textureSize(_RflctTex, 0));
    vec3 picture = textureLod(_RflctTex, place + ripple - blur, 0.0).rgb + textureLod(_RflctTex, place + ripple + blur, 0.0).rgb;
    return ToLinear(isOn ? picture * 0.5 : _Dusk.rgb * grazing * grazing);
}

float Line(float offset, float halfWidth, float pixel)
{
    return clamp((halfWidth - abs(offset)) / pixel + 0.5, 0.0, 1.0) * min(2.0 * halfWidth / pixel, 1.0);
}

void main()
{
    float grazing = 1.0 - normalize(uCameraPosition - vPosition).y;
#ifdef WATER
    float wave = abs(fract(length(vLocal) * 0.45 + vLocal.x * 0.11 + uTime * 0.2) - 0.5) - 0.25;
    vec3 color = ToLinear(_Color.rgb) + Mirrored(vec2(wave * 0.012, 0.0), grazing) * (0.55 + wave * 0.3);
#else
    const float Stage = 3.3;
    float radius = length(vLocal);
    float pixel = fwidth(radius);
    float pool = 1.0 / (1.0 + radius * radius * radius * 0.012);
    vec3 color = mix(ToLinear(_Color.rgb), ToLinear(_Pool.rgb), pool * mix(1.0, 0.55, clamp((radius - Stage) / pixel, 0.0, 1.0)));
    color += Mirrored(vec2(0.0), grazing) * (0.03 + 0.24 * grazing * grazing * grazing);
    color *= 1.0 - 0.5 * Line((fract(radius / 2.2) - 0.5) * 2.2, 0.012, pixel) * step(Stage, radius);
    float fromRing = radius - Stage;
    color += ToLinear(_Ring.rgb) * (1.6 * Line(fromRing, 0.03, pixel) + 0.1 / (1.0 + fromRing * fromRing * 40.0));
#endif
    oColor = vec4(sqrt(color) + Dither(gl_FragCoord.xy), 1.0);
}
#endif
