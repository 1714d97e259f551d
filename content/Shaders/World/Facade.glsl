/*
keywords: [HV_NIGHTMODE]
*/
// Walls with windows. aUv counts windows; the colour is the wall's, and its alpha how much of a bay is glass.
#include "Shaders/World/Common"

#ifdef VERTEX

out vec2 vBay;
out vec4 vWall;  // and half the width of a pane
out vec4 vGlass; // and what the fog lets through

void main()
{
    vec3 position = Bend(StraightPosition(), vec2(1.0));
    vec3 view = normalize(position - uCameraPosition);
    float street = clamp(1.0 - aPosition.y / 26.0, 0.0, 1.0);
    vec3 light = (Ambient(aNormal) + Sunlight(aNormal)) * (1.0 - 0.35 * street) + LampColor * (Night * street * 0.3);
    vec3 wall = ToLinear(aColor.rgb) * light;

    vec3 mirrored = reflect(view, aNormal);
    mirrored.y = abs(mirrored.y);
    float grazing = 1.0 - abs(dot(view, aNormal));
    vec3 glass = SkyColor(mirrored) * vec3(0.5, 0.8, 1.0) * (0.16 + 0.3 * grazing + 0.3 * aColor.a * (1.0 - street));

    vec4 fog = Fog(position);
    vec3 air = Finish(fog.rgb);
    vBay = aUv;
    vWall = vec4(mix(Finish(wall), air, fog.a), aColor.a * 0.5);
    vGlass = vec4(mix(Finish(glass + wall * 0.08), air, fog.a), 1.0 - fog.a * fog.a);
    gl_Position = uViewProjection * vec4(position, 1.0);
}

#else

in vec2 vBay;
in vec4 vWall;
in vec4 vGlass;

void main()
{
    vec2 footprint = fwidth(vBay) + 0.001;
    vec2 pane = vec2(vWall.a, 0.16 + vWall.a * 0.5);
    vec2 cover = clamp((pane - abs(fract(vBay) - 0.5)) / footprint + 0.5, 0.0, 1.0);
    // Windows smaller than a pixel fade into their average.
    vec2 blur = clamp(footprint * 2.0 - 0.6, 0.0, 1.0);
    cover = mix(cover, pane * 2.0, blur);

    vec2 room = fract(floor(vBay) * vec2(0.3719, 0.6173));
    float chance = mix(fract((room.x + 0.31) * (room.y + 0.17) * 97.3), 0.6, blur.x);
#ifdef HV_NIGHTMODE
    vec3 lamp = mix(vec3(1.0, 0.78, 0.42), vec3(0.7, 0.88, 1.0), step(0.72, room.y));
    vec3 glass = mix(vGlass.rgb, lamp, clamp(chance * 3.0 - 1.55, 0.0, 1.0) * vGlass.a);
#else
    vec3 glass = vGlass.rgb * (1.0 + (chance - 0.5) * 0.22 * vGlass.a);
#endif
    oColor = vec4(mix(vWall.rgb, glass, cover.x * cover.y), 1.0);
}

#endif
