// What racers and traffic share: the kinds of surface that a vehicle's vertices name, and how each takes light.
// Include it after Shaders/Lighting.

// A vertex's alpha is its kind, in fifteenths. The list is that of Surface in tools/bake/car/Surface.h.
const int Paint = 0, Matt = 1, Plastic = 2, Gloss = 3, Metal = 4, Glass = 5, HeadLamp = 6, Lamp = 7, Rim = 8;

int SurfaceKind(vec4 color) { return int(color.a * 15.0 + 0.5); }

// How strong the clear coat is, how bright the sun's glint, how tight that glint, and how metallic the colour.
vec4 Sheen(int kind)
{
    if (kind == Matt) return vec4(0.0, 0.0, 1.0, 0.0);
    if (kind == Plastic) return vec4(0.14, 0.03, 5.0, 0.0);
    if (kind == Metal) return vec4(0.3, 1.0, 60.0, 0.9);
    if (kind == Glass) return vec4(1.35, 0.9, 240.0, 0.0);
    if (kind == Rim) return vec4(0.5, 0.5, 24.0, 0.35);
    if (kind == HeadLamp || kind == Lamp) return vec4(0.25, 0.2, 60.0, 0.0);
    return vec4(0.7, 0.6, 120.0, 0.0);
}

// Lamps shine with their own light; everything else takes what falls on it.
vec3 Illumination(int kind, vec3 falling)
{
#ifdef HV_NIGHTMODE
    const float LampPower = 1.9;
#else
    const float LampPower = 1.0;
#endif
    return kind == HeadLamp ? vec3(1.7) : kind == Lamp ? vec3(LampPower) : falling;
}

// Schlick's approximation, lifted a little head-on so that the coat shows on panels that face the camera.
float Fresnel(float facing)
{
    float grazing = 1.0 - clamp(facing, 0.0, 1.0);
    grazing *= grazing;
    return 0.055 + 0.5 * grazing * grazing;
}

// A rational stand-in for pow(alignment, power).
float Glint(float alignment, float power)
{
    float falloff = 1.0 / (1.0 + (1.0 - alignment) * power * 0.5);
    falloff *= falloff;
    return falloff * falloff;
}

// Opponents are driven through, so they dissolve where they would hide the player's car, but not beside it.
float OpponentSolidity(vec3 toEye) { return clamp((length(toEye) + 1.2 * abs(toEye.x) - 5.5) * 0.28, 0.0, 1.0); }

// 1 under a tunnel's roof, 0 in the open, fading over half a second from when the player passed a portal.
uniform vec4 uShelter; // the shelter before, after, and when the change began
float Shelter() { return mix(uShelter.x, uShelter.y, clamp((uTime - uShelter.z) * 2.0, 0.0, 1.0)); }

// The tunnel's lamps overhead, warm, with a little cold daylight from the portals.
vec3 TunnelLight(vec3 normal) { return LampColor * (0.3 + 0.6 * max(normal.y, 0.0)) + vec3(0.05, 0.06, 0.08); }

// What a panel mirrors in a tunnel: the dark lining, and a lamp every ten metres overhead.
vec3 TunnelSurroundings(vec3 position, vec3 direction)
{
    float lamp = clamp(1.0 - abs(fract(position.z * 0.1 + direction.z * 0.45) - 0.5) * 10.0, 0.0, 1.0);
    return vec3(0.05, 0.045, 0.04) + LampColor * (2.4 * lamp * clamp(direction.y * 2.0 - 0.4, 0.0, 1.0));
}
