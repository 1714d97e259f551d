// Lighting for the road and the land beside it. The vertices work out the light in sun and in shade, already encoded
// and dimmed by fog, so that a pixel only has to choose between them by the map's light map:
// red and green are the sun's visibility from the right and from the left, blue is lamp light, alpha the open sky.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vMapUv;
VARYING vec3 vShade;
VARYING vec3 vSun;
VARYING vec4 vAir; // what the fog adds, and how much it lets through

#ifdef VERTEX

void LightVertex(vec3 position, vec3 normal)
{
    vec4 fog = Fog(position);
    float clear = 1.0 - fog.a;
    vec3 ambient = Ambient(normal);
    vMapUv = aUv;
    vShade = sqrt(ambient) * clear;
    vSun = sqrt(ambient + Sunlight(normal)) * clear - vShade;
    vAir = vec4(Finish(fog.rgb) * fog.a, clear);
    gl_Position = uViewProjection * vec4(position, 1.0);
}

#else

uniform sampler2D _LightMap;

float SunVisibility(vec4 baked) { return mix(baked.g, baked.r, clamp(uSunDirection.x * 4.0 + 0.5, 0.0, 1.0)); }

vec3 LampLight(vec4 baked) { return LampColor * (baked.b * LampsOn(baked.a) * vAir.a * 1.25); }

vec3 SurfaceLight(vec4 baked) { return vShade * baked.a + vSun * SunVisibility(baked) + LampLight(baked); }

#endif
