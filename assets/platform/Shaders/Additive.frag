// Light with no opacity hides nothing behind it, so it is simply added.
vec4 Shade(vec2 uv, vec4 color) {
  return vec4((Sample(_MainTex, uv) * color).rgb, 0.0);
}
