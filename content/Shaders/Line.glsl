/*
queue: transparent
blend: alpha
cull: none
depthWrite: false
properties: {_MainTex: white, _Color: "#ffffff"}
*/
// Debug lines, in the colour of their vertices.
#include "Shaders/Tinted"
