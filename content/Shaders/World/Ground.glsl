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
}

#else

void main() { oColor = vec4(vColor * SurfaceLight(texture(_LightMap, vMapUv)) + vAir.rgb, 1.0); }

#endif
