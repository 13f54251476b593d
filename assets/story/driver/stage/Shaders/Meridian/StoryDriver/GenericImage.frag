// Backgrounds, cut-ins and characters.
uniform float _Opaque;
uniform float _Brightness;
uniform float _MonochromeRatio;
uniform vec4 _BgColor;
uniform vec4 _ShadeColor;
uniform int _SaturationFlag;
uniform vec4 _SaturationColor;
uniform float _SaturationRatio;
// The blink: a second face, elsewhere in the texture.
uniform int _BlendFlag;
uniform float _BlendRatio;
uniform vec4 _BlendUVOffset;
// Turns the picture inside its quad, whose width is `_Aspect` times its height.
uniform int _SlantFlag;
uniform float _SlantRadian;
uniform float _Aspect;
// The lowest `_GhostRatio` of the picture dissolves.
uniform float _GhostRatio;
uniform vec4 _ColorDodge;

vec2 Slant(vec2 uv) {
  vec2 shape = vec2(_Aspect, 1.0);
  float c = cos(_SlantRadian);
  float s = sin(_SlantRadian);
  return mat2(c, s, -s, c) * ((uv - 0.5) * shape) / shape + 0.5;
}

// Whichever way round the two colours are given, light areas stay light.
vec3 Monochrome(vec4 texel) {
  bool bgIsLight = Luminance(_BgColor.rgb) > Luminance(_ShadeColor.rgb);
  vec3 light = bgIsLight ? _BgColor.rgb : _ShadeColor.rgb;
  vec3 dark = bgIsLight ? _ShadeColor.rgb : _BgColor.rgb;
  float level = Luminance(texel.rgb);
  // Highlights go on towards white, as in a toned print.
  float shine = 0.55 * level * smoothstep(0.45, 1.0, level);
  return mix(dark * texel.a + (light - dark) * level, vec3(texel.a), shine);
}

vec4 Shade(vec2 uv, vec4 color) {
  if (_SlantFlag != 0) uv = Slant(uv);
  vec4 texel = Sample(_MainTex, uv);
  if (_BlendFlag != 0) texel = mix(texel, Sample(_MainTex, uv + _BlendUVOffset.xy), _BlendRatio);

  texel.rgb = min(texel.rgb / max(1.0 - _ColorDodge.rgb * _ColorDodge.a, 0.01), texel.a);
  if (_MonochromeRatio > 0.0) texel.rgb = mix(texel.rgb, Monochrome(texel), _MonochromeRatio);
  texel.rgb *= _Brightness;
  if (_SaturationFlag != 0) {
    texel.rgb = mix(texel.rgb, _SaturationColor.rgb * texel.a, _SaturationRatio);
  }
  if (_GhostRatio > 0.0) texel *= smoothstep(0.0, _GhostRatio, uv.y);
  return texel * color * _Opaque;
}
