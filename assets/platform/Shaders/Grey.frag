// 1 is fully grey, 0 leaves the colours.
uniform float _Grayscale;

vec4 Shade(vec2 uv, vec4 color) {
  vec4 texel = Sample(_MainTex, uv) * color;
  return vec4(mix(texel.rgb, vec3(Luminance(texel.rgb)), _Grayscale), texel.a);
}
