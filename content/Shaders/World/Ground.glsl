/*
queue: 2110
properties: {_LightMap: white}
keywords: [HV_NIGHTMODE, HV_RAIN, HV_SNOW]
*/
#include "Shaders/World/Common"
#include "Shaders/World/LightMapped"

VARYING vec3 vColor;

#ifdef VERTEX

void main()
{
    LightVertex(Bend(StraightPosition(), vec2(1.0)), aNormal);
    vColor = Weathered(aColor.rgb, aNormal, 1.0);
#ifdef HV_RAIN
    // Runs of water down the rock, a darker one every metre or two along the road.
    float run = fract(sin(floor(aPosition.z * 0.6) * 12.9898) * 43758.547);
    vColor *= 1.0 - 0.22 * run * (1.0 - smoothstep(0.3, 0.8, aNormal.y));
#endif
}

#else

void main() { oColor = vec4(vColor * SurfaceLight(texture(_LightMap, vMapUv)) + vAir.rgb, 1.0); }

#endif
