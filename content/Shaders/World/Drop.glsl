/*
queue: transparent
blend: alpha
cull: none
depthWrite: false
*/
// A raindrop or a snowflake: a soft spot in the light of the sky, which melts away before it reaches the lens.
#include "Shaders/Engine"

#ifdef VERTEX

out vec2 vCorner;
out vec4 vColor;

void main()
{
    vec4 position = uModel * vec4(aPosition, 1.0);
    vCorner = aUv * 2.0 - 1.0;
    vColor = aColor * vec4(min(uAmbientSky + 0.42, 1.0), smoothstep(0.8, 3.0, (uView * position).z));
    gl_Position = uViewProjection * position;
}

#else

in vec2 vCorner;
in vec4 vColor;

void main() { oColor = vec4(vColor.rgb, vColor.a * clamp(1.6 - 1.6 * dot(vCorner, vCorner), 0.0, 1.0)); }

#endif
