/*
queue: transparent
blend: additive
cull: none
depthWrite: false
properties: {_MainTex: white, _Color: "#ffffff"}
*/
// Sparks and glows, which only add light.
#include "Shaders/Tinted"
