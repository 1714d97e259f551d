/*
queue: transparent
blend: alpha
cull: none
depthWrite: false
properties: {_MainTex: white, _Color: "#ffffff"}
*/
// Smoke, dust and marks, which cover what lies behind them.
#include "Shaders/Tinted"
