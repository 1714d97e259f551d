/*
depthWrite: false
*/
// Draws nothing: for particles that the interface shows in place of a camera.
#include "Shaders/Engine"

#ifdef VERTEX
void main() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }
#else
void main() { oColor = vec4(0.0); }
#endif
