vec4 Shade(vec2 uv, vec4 color) {
  return Sample(_MainTex, uv) * color;
}
