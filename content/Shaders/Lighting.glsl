// Light, sky, fog and tone mapping, shared by everything lit so that cars and scenery sit in one picture.
// Include it after Shaders/Engine. Directions are unit vectors in world space; colours are linear unless said otherwise.
// A gamma of 2 stands in for sRGB throughout: it costs a multiplication and a square root.

const vec3 LampColor = vec3(1.0, 0.66, 0.34);

vec3 ToLinear(vec3 srgb) { return srgb * srgb; }

// Rolls highlights off and encodes for the screen. Everything below the knee comes out as it was authored.
vec3 Finish(vec3 color)
{
    const float Knee = 0.72;
    vec3 over = max(color - Knee, 0.0);
    return sqrt(max(color, 0.0) - over * over / (over + (1.0 - Knee)));
}

// Half a step of the screen's precision, in a pattern that hides banding. Add it after Finish.
float Dither(vec2 pixel) { return (fract(dot(pixel, vec2(0.7548777, 0.5698403))) - 0.5) / 200.0; }

vec3 SunRadiance() { return ToLinear(uSunColor) * uSunIntensity; }

vec3 Sunlight(vec3 normal) { return SunRadiance() * clamp(dot(normal, uSunDirection) * 1.15 + 0.1, 0.0, 1.0); }

// The sun stands ahead of the driver, so whatever faces the camera would be flat without the bounce from behind.
vec3 Ambient(vec3 normal)
{
    vec3 pole = ToLinear(normal.y > 0.0 ? uAmbientSky : uAmbientGround);
    vec3 bounce = vec3(uSunDirection.x * 0.35, 0.25, -0.9);
    return mix(ToLinear(uAmbientEquator), pole, abs(normal.y)) + SunRadiance() * 0.42 * max(dot(normal, bounce), 0.0);
}

// All the light on something that drives along the road, where the street lamps never quite leave it.
vec3 Diffuse(vec3 normal)
{
    vec3 light = Ambient(normal) + Sunlight(normal);
#ifdef HV_NIGHTMODE
    light += mix(LampColor, vec3(1.0), 0.45) * (0.16 + 0.26 * max(normal.y - 0.5 * normal.z, 0.0));
#endif
    return light;
}

// The colour of the air, which glows around the sun.
vec3 Haze(vec3 direction)
{
    float towardsSun = max(dot(direction, uSunDirection), 0.0);
    towardsSun *= towardsSun;
    return ToLinear(uFogColor) + SunRadiance() * (0.2 * towardsSun * towardsSun);
}

// What a mirror shows in a direction: the sky, or the ground below the horizon.
vec3 SkyColor(vec3 direction)
{
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    vec3 sky = mix(ToLinear(uAmbientSky), Haze(direction), low * low);
    return mix(sky, ToLinear(uAmbientGround) * 0.6, smoothstep(0.0, 0.08, -direction.y));
}

// The air between the camera and a point: its colour, and how much of the point it hides.
vec4 Fog(vec3 position)
{
    vec3 ray = position - uCameraPosition;
    float range = max(length(ray), 0.001);
    float depth = clamp((range - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    return vec4(Haze(ray / range), depth * (0.35 + 0.65 * depth));
}
