/*
properties: {_MainTex: white, _Color: "#ffffff"}
*/
// A solid surface that takes neither light nor fog.
#include "Shaders/Tinted"
