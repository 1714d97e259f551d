/*
queue: transparent
depthWrite: false
*/
#include "Shaders/Engine"

// Draws nothing: every vertex lies outside the view.
#ifdef VERTEX
void main() { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); }
#else
void main() { discard; }
#endif
