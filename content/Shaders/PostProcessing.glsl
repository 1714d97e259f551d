/*
cull: none
depthWrite: false
properties: {_MainTex: white, _BlurTex: black, _BlurAmount: 0, _BloomColor: "#ffffff", _BloomDiffuse: 1,
             _BloomData: [0, 0, 0, 0], _Color: "#ffffff", _Contrast: 1, _Brightness: 0, _Saturation: 1, _CentralFactor: 1,
             _SideFactor: 0, _Offset: 0, _FishEye: 0, _LensDistortion: 0, _VignetteColor: "#000000", _VignetteAmount: 1,
             _VignetteSoftness: 0.999}
keywords: [BLOOM, HVBLOOM, BLUR, CHROMA, FILTER, SHARPEN, DISTORTION]
*/
// The effects of MobilePostProcessing. Pass 0 is one step of the blur, pass 1 makes the finished picture, and pass 2 is
// two steps of the blur at once.
#include "Shaders/Engine"

#ifdef VERTEX

out vec2 vUv;

void main()
{
    vUv = aUv;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
in vec2 vUv;

vec3 Picture(vec2 uv) { return textureLod(_MainTex, uv, 0.0).rgb; }

vec3 Diagonals(vec2 uv, vec2 reach)
{
    vec2 across = vec2(reach.x, -reach.y);
    return Picture(uv + reach) + Picture(uv - reach) + Picture(uv + across) + Picture(uv - across);
}

#if PASS == 0 || PASS == 2

uniform float _BlurAmount;
uniform float _BloomDiffuse;

// The blur is that of speed: it streaks away from the middle of the picture, by a stride that grows with the distance
// from it.
float StreakScale() { return 0.014 * _BlurAmount; }

vec3 Streak(vec2 uv, vec2 stride)
{
    return Picture(uv - stride * 3.0) + Picture(uv - stride * 1.6) + Picture(uv - stride * 0.3) + Picture(uv + stride);
}

#if PASS == 0
void main()
{
#ifdef BLUR
    vec3 sum = Streak(vUv, (vUv - 0.5) * StreakScale());
#else
    vec3 sum = Diagonals(vUv, _MainTex_TexelSize.xy * _BloomDiffuse);
#endif
    oColor = vec4(sum * 0.25, 1.0);
}
#else
// The streak of a streak: each tap of the second step takes the four of the first step where it lies, whose stride
// is shorter by as much as the tap is nearer the middle. Drawn at the lower size of the two steps, it spares the
// larger picture of the second and a pass.
void main()
{
    vec2 stride = (vUv - 0.5) * StreakScale();
    vec3 sum = Streak(vUv - stride * 3.0, stride * (1.0 - 3.0 * StreakScale())) +
               Streak(vUv - stride * 1.6, stride * (1.0 - 1.6 * StreakScale())) +
               Streak(vUv - stride * 0.3, stride * (1.0 - 0.3 * StreakScale())) +
               Streak(vUv + stride, stride * (1.0 + StreakScale()));
    oColor = vec4(sum * 0.0625, 1.0);
}
#endif

#else

uniform sampler2D _BlurTex;
uniform vec4 _BloomColor;
uniform vec4 _BloomData; // the threshold, where the knee starts, its width and 1 / (2 × its width)
uniform vec4 _Color;
uniform float _Contrast;
uniform float _Brightness;
uniform float _Saturation;
uniform float _CentralFactor;
uniform float _SideFactor;
uniform float _Offset;
uniform float _FishEye;
uniform float _LensDistortion;
uniform vec4 _VignetteColor;
uniform float _VignetteAmount;   // the spread at which the vignette is complete
uniform float _VignetteSoftness; // and at which it begins

vec3 Bloom(vec3 blurred)
{
    float brightness = max(blurred.r, max(blurred.g, blurred.b));
    float knee = clamp(brightness - _BloomData.y, 0.0, _BloomData.z);
    float excess = max(knee * knee * _BloomData.w, brightness - _BloomData.x);
    return blurred * _BloomColor.rgb * (excess / max(brightness, 0.0001));
}

vec3 Filtered(vec3 color)
{
    color = color * _Contrast + _Brightness + 0.5 * (_Contrast - 1.0);
    return mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Saturation) * _Color.rgb;
}

void main()
{
    vec2 fromMiddle = vUv - 0.5;
    float spread = dot(fromMiddle, fromMiddle) * 1.4; // 0.7 in the corners
    vec2 uv = vUv;
#ifdef DISTORTION
    uv += fromMiddle * (spread * _LensDistortion * 0.22);
#endif

    vec3 color = Picture(uv);
#ifdef SHARPEN
    color = color * _CentralFactor - Diagonals(uv, _MainTex_TexelSize.xy * 0.75) * _SideFactor;
#endif
#ifdef CHROMA
    vec2 split = vec2(_Offset * _MainTex_TexelSize.x, 0.0) + fromMiddle * (spread * _FishEye);
    color.rb = vec2(Picture(uv - split).r, Picture(uv + split).b);
#endif

#if defined(BLUR) || defined(BLOOM)
    vec3 blurred = textureLod(_BlurTex, uv, 0.0).rgb;
#endif
#ifdef BLUR
    // The car and the road ahead stay sharp.
    color = mix(color, blurred, clamp((spread - 0.4 * fromMiddle.y * fromMiddle.y) * 3.6 - 0.3, 0.0, 0.9));
#endif
#if defined(HVBLOOM)
    color = 1.0 - (1.0 - color) * max(1.0 - Bloom(blurred), 0.0);
#elif defined(BLOOM)
    color += Bloom(blurred);
#endif
#ifdef FILTER
    color = Filtered(color);
#endif

    float clear = clamp((_VignetteAmount - spread) / max(_VignetteAmount - _VignetteSoftness, 0.0001), 0.0, 1.0);
    oColor = vec4(mix(_VignetteColor.rgb, color, clear), 1.0);
}

#endif
#endif
