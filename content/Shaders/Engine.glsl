// What the renderer supplies to every shader. VERTEX or FRAGMENT is defined for the stage, PASS as the pass's number.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#else
out vec4 oColor;
#endif

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

uniform mat4 uView; // to the camera's own axes: x right, y up, z forward
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uTargetSize; // pixels
uniform float uTime;      // scaled seconds

uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;     // sRGB
uniform float uSunIntensity;
uniform vec3 uAmbientSky; // sRGB; the three are equal under flat ambient light
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor; // sRGB
uniform vec2 uFogRange; // where fog begins and where it is complete; both beyond the far plane when there is none

uniform samplerCube uReflection;
uniform float uReflectionWeight; // 1 while uReflection holds a probe's picture or the scene's own cube map, else 0

// A material's texture _X also supplies vec4 _X_ST (scale, offset) and vec4 _X_TexelSize (1/w, 1/h, w, h).
