// 0 is the flat colour, 1 darkness and 2 a veil of light. Both thicken towards the corners.
uniform int _FilterType;

vec4 Shade(vec2 uv, vec4 color) {
  float edge = smoothstep(0.15, 0.75, distance(uv, vec2(0.5, 0.6)));
  if (_FilterType == 1) return color * mix(0.85, 1.45, edge);
  if (_FilterType == 2) return color * mix(0.24, 0.8, edge);
  return color;
}
