/*
 * Holds the renderer's GLSL as pieces of text to be joined into programs. A piece with both stages
 * tells them apart by `VERTEX`, so one list of varyings serves both. `scene` and then `mesh` must
 * precede `matte`, `glossy`, `ghost`, `halo` and `sky`, which use their uniforms, attributes and
 * functions; `cover` must likewise precede `blur` and `outline`. Names in capitals, such as
 * `LAMP_COUNT`, `SLOTS` and the surfaces, have to be defined ahead of the text. Much of the
 * lighting is worked out at the corners and interpolated, which leaves the pixels the finer work.
 */
#pragma once

#include <string_view>

/// Features are switched by #defines, because a software renderer pays for every line that is compiled in.
/// Light is linear; colours are squared on the way in and rooted on the way out.
namespace forecourt::glsl {

/// Mirrors `SceneUniforms`.
inline constexpr std::string_view scene = R"(
struct Lamp { vec4 positionAndReach, colorAndFocus, directionAndEdge; };
layout(std140) uniform Scene {
    mat4 worldToClip, worldToShadow;
    vec4 eye, eyeRight, eyeUp, toSun, sun, skyLight, bounce, horizon, zenith;
    vec4 fog;      // colour, distance
    vec4 mapArea;  // corner, one over size
    float lampsLit;
    Lamp lamps[LAMP_COUNT];
};

// Measured from the eye: far from the world's origin, rounding would otherwise mix up faces that lie close together.
vec4 ToClip(vec3 p) { return worldToClip * vec4(p - eye.xyz, 0) + worldToClip * vec4(eye.xyz, 1); }
vec3 Tone(vec3 c) { return sqrt(max(c, 0.) * inversesqrt(1. + .3 * c * c)); }
vec3 Fogged(vec3 c, float depth) {
    float d = max(depth - 18., 0.);
    return mix(c, fog.rgb, d / (d + fog.a));
}

#ifndef VERTEX
out vec4 result;
#endif
)";

// `positionAndReach.w` multiplies the distance, so it is one over the reach: at .1 a lamp ends at
// 10 metres, and at 5 metres `near` is .5 and its light a quarter. The added .01 keeps the
// division finite at the lamp itself, and `* .7 + .4` lets light wrap a little past the edge of a
// round shape. `Sunlight` forces full light near the rim of the shadow map, from 0 at .45 off its
// centre to 1 at .5, so that what lies outside is lit and not in shadow. `WorldNormal` suits
// turning and even scaling only.
inline constexpr std::string_view mesh = R"(
uniform mat4 model;
uniform float indoors;
uniform highp sampler2DShadow shadowMap;
uniform sampler2D groundMap, noise, picture;

vec3 LampLight(vec3 p, vec3 n) {
    vec3 sum = vec3(0);
    for (int i = 0; i < LAMP_COUNT; i++) {
        vec3 to = lamps[i].positionAndReach.xyz - p;
        float squared = dot(to, to) + .01, near = max(1. - sqrt(squared) * lamps[i].positionAndReach.w, 0.);
        to *= inversesqrt(squared);
        float cone = (-dot(to, lamps[i].directionAndEdge.xyz) - lamps[i].directionAndEdge.w) * lamps[i].colorAndFocus.w;
        cone = clamp(cone, 0., 1.);
        sum += lamps[i].colorAndFocus.rgb * (near * near * cone * cone * clamp(dot(n, to) * .7 + .4, 0., 1.));
    }
    return sum;
}

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndSurface;
layout(location = 2) in vec4 ink;
layout(location = 3) in float slot;
layout(location = 4) in vec2 uv;

uniform vec4 tints[SLOTS];      // colour, opacity
uniform vec4 emissions[SLOTS];  // light, scan lines

vec3 WorldPosition() { return (model * vec4(position, 1)).xyz; }
vec3 WorldNormal() { return normalize(mat3(model) * normalAndSurface.xyz); }
vec3 Linear(vec3 c) { return c * c; }
float Is(int surface) { return float(int(normalAndSurface.w) == surface); }

vec3 Ambient(vec3 n, float inRoom) {
    vec3 open = mix(bounce.rgb, skyLight.rgb, n.y * .5 + .5);
    vec3 room = vec3(.96, .86, .72) * (.9 + dot(n, vec3(.09, .17, -.05)));
    return mix(open, room + open * .2, inRoom);
}
// Stepping off the surface keeps it from shadowing itself.
vec3 ShadowPoint(vec3 p, vec3 n) { return (worldToShadow * vec4(p + n * .065, 1)).xyz; }
vec2 MapPoint(vec3 p, vec3 n) { return (p.xz + n.xz * .5 - mapArea.xy) * mapArea.zw; }
#else
float Sunlight(vec3 s) {
#if SHADOW_TAPS == 0
    return 1.;
#else
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, s);
#else
    const vec3 a = vec3(.7, .3, 0) / SHADOW_SIZE, b = vec3(-.3, .7, 0) / SHADOW_SIZE;
    float lit = .25 * (texture(shadowMap, s + a) + texture(shadowMap, s - a) + texture(shadowMap, s + b) +
                       texture(shadowMap, s - b));
#endif
    vec3 off = abs(s - .5);
    return min(lit + max(max(max(off.x, off.y), off.z) * 20. - 9., 0.), 1.);
#endif
}
#endif
)";

// `Is` gives 1 or 0, so each surface adds its own terms without a branch. A `LAMP` surface goes
// from .15 of its ink unlit to 1.5 fully lit; a `CLOUD` takes 32% of the sun and passes on a depth
// of 0, which `Fogged` leaves alone. The pool from the ground map is full up to .7 metres and gone
// at 7.7. The map's alpha darkens only `GROUND` and `FLOOR`, since for others the share is 0 and
// the factor 1. On a picture, the last 40% of each scan line is 30% darker, and a line count of 0
// gives none.
inline constexpr std::string_view matte = R"(
VARYING vec3 albedo, shaded, shadowPoint;
VARYING vec2 facingAndDepth;
#ifdef MAP
VARYING vec4 mapPointAndShares;
#endif
#ifdef LAMPS
VARYING vec3 point, normal;
#endif
#ifdef PICTURE
VARYING vec3 uvAndLines;
#endif

#ifdef VERTEX
void main() {
    vec3 p = WorldPosition(), n = WorldNormal(), own = Linear(ink.rgb / 255.);
    vec4 emission = emissions[int(slot)];
    float cloud = Is(CLOUD), inRoom = max(indoors, Is(INDOOR) + Is(FLOOR) + Is(PICTURE_SURFACE));
    gl_Position = ToClip(p);

    albedo = own * Linear(tints[int(slot)].rgb);
    shaded = albedo * (Ambient(n, inRoom) + Is(LAMP) * (.15 + 1.35 * lampsLit) + cloud * horizon.rgb * .75);
    shaded += albedo * Is(GLOW) * 1.6;
    shaded += own * emission.rgb + Is(LIT_WINDOW) * lampsLit * own.b * vec3(5.5, 2.5, .55);
    shaded = mix(shaded, horizon.rgb, .3 * cloud);
    facingAndDepth = vec2(max(dot(n, toSun.xyz), 0.) * (1. - .68 * cloud - .55 * inRoom), gl_Position.w * (1. - cloud));
    shadowPoint = ShadowPoint(p, n);
#ifdef MAP
    float pool = 2.5 * lampsLit * clamp(1.1 - p.y / 7., 0., 1.) * (.8 + .2 * n.y) * (1. - .85 * inRoom);
    mapPointAndShares = vec4(MapPoint(p, n), pool, Is(GROUND) + Is(FLOOR));
#endif
#ifdef LAMPS
    point = p, normal = n;
#endif
#ifdef PICTURE
    uvAndLines = vec3(uv, emission.w);
#endif
}
#else
void main() {
    vec3 light = sun.rgb * (facingAndDepth.x * Sunlight(shadowPoint));
#ifdef MAP
    vec4 map = texture(groundMap, mapPointAndShares.xy);
    light += map.rgb * map.rgb * mapPointAndShares.z;
#endif
#ifdef LAMPS
    light += LampLight(point, normal);
#endif
    vec3 c = shaded + albedo * light;
#ifdef MAP
    c *= mix(1., map.a * map.a, mapPointAndShares.w);
#endif
#ifdef PICTURE
    vec3 shown = texture(picture, uvAndLines.xy).rgb;
    c *= shown * shown * (1. - .3 * step(.6, fract(uvAndLines.y * uvAndLines.z)));
#endif
    result = vec4(Tone(Fogged(c, facingAndDepth.y)), 1);
}
#endif
)";

// Chrome and glass replace the slot's finish; with `CUT`, other surfaces but paint lose their
// gloss, what stands above the cut is discarded, and a glow marks the last .05 below it. Wear goes
// on in layers, so the order matters: scrape, then rust, then mud over both, which also dulls the
// gloss and makes glass opaque. Rust creeps up from below: at full rust, grain of .3 is enough at
// height 0 (.3 + .27 = .57), but height 1 needs .66. Head on, full gloss mirrors .02 on opaque
// surfaces and .16 on glass; edge on, both gain .3.
inline constexpr std::string_view glossy = R"(
VARYING vec3 normal, view, shadowPoint, albedo, ambient;
flat VARYING vec4 finish;  // smoothness, metallic, rust, opacity
flat VARYING vec4 glowAndDirt;
#if defined(WEAR) || defined(CUT)
VARYING vec3 local;
#endif
#ifdef WEAR
flat VARYING vec4 dent;
#endif
#ifdef CUT
flat VARYING float cut;
#endif

#ifdef VERTEX
uniform vec4 finishes[SLOTS];  // smoothness, metallic, rust, dirt
uniform vec4 dents[SLOTS];     // centre, depth
#ifdef CUT
uniform vec4 cuts[SLOTS];      // height
#endif

void main() {
    int id = int(slot);
    vec3 p = WorldPosition(), own = Linear(ink.rgb / 255.);
    normal = WorldNormal(), view = p - eye.xyz, shadowPoint = ShadowPoint(p, normal);
    // Chrome keeps its ink's colour: it may be the trim of a painted panel, worn with it but never painted.
    albedo = own * mix(Linear(tints[id].rgb), vec3(1), Is(CHROME));
    vec3 pool = textureLod(groundMap, MapPoint(p, normal), 0.).rgb;
    ambient = Ambient(normal, indoors) + pool * pool * (lampsLit * (1.3 + .7 * normal.y) * (1. - .85 * indoors));
#ifdef LAMPS
    ambient += LampLight(p, normal);
#endif
    finish = vec4(finishes[id].xyz, 1);
#ifdef CUT
    // Only paint shines here: the rest would be matte in its own shader.
    finish.xy *= Is(PAINT);
    local = position, cut = cuts[id].x;
#endif
    finish = mix(finish, vec4(vec2(.9, .7) * ink.a / 255., finish.z, 1), Is(CHROME));
    finish = mix(finish, vec4(.9, 0, 0, ink.a / 255.), Is(GLASS));
    glowAndDirt = vec4(own * emissions[id].rgb, finishes[id].w);
#ifdef WEAR
    local = position, dent = dents[id] * (Is(PAINT) + Is(CHROME));
#endif
    gl_Position = ToClip(p);
}
#else
void main() {
    vec3 n = normalize(normal), v = normalize(view), color = albedo;
    float gloss = finish.x, alpha = finish.w;
#ifdef CUT
    float below = cut - local.y;
    if (below < 0.) discard;
#endif
#ifdef WEAR
    vec4 grain = texture(noise, vec2(local.z + local.x * .6, local.y + local.x * .45) * .4);
    // A dent bends the normal into a crumpled bowl, and is scraped down to the primer.
    vec3 d = (local - dent.xyz) * vec3(2.2, 3., 1.9);
    float bowl = dent.w * (1. - smoothstep(.5, 1.1, length(d)));
    vec3 facet = mat3(model) * round(normalize(d + d.yzx * .45 + (grain.gbg - .5) * .12) * 1.4) * bowl;
    n = normalize(n - facet * .42);
    float scrape = bowl * step(.86, fract(d.y * 3. + d.z * .7 + d.x * 2.)) * step(.47, grain.r) * step(dot(d, d), .35);
    color = mix(color * (1. - .12 * bowl - .42 * dot(facet, toSun.xyz)), vec3(.5), scrape);
    // Rust and mud both creep up from below.
    float rot = finish.z * (grain.r + .27 - .36 * clamp(local.y, 0., 1.)), rust = smoothstep(.55, .57, rot);
    color = mix(color, vec3(.42, .2, .06), smoothstep(.47, .57, rot) * .6);
    color = mix(color, mix(vec3(.26, .075, .02), vec3(.07, .025, .015), smoothstep(.57, .72, rot)), rust);
    float mud = glowAndDirt.w * (.3 + .3 * grain.g + .5 * smoothstep(-.1, .16, grain.r * .7 + .4 - local.y * .9));
    mud = min(mud, 1.);
    color = mix(color, vec3(.2, .135, .075) * (.7 + .7 * grain.a), mud);
    gloss *= (1. - mud) * (1. - rust) * (1. - .7 * bowl), alpha = max(alpha, mud * 1.3);
#endif
    float sunlit = Sunlight(shadowPoint), grazing = 1. - clamp(dot(n, -v), 0., 1.);
    vec3 r = reflect(v, n);
    // All there is to mirror: dark ground, a crisp bright horizon, blue above.
    vec3 above = mix(horizon.rgb * 1.4, zenith.rgb, clamp(r.y * 1.3, 0., 1.));
    above = mix(above, vec3(.9, .82, .7) * (1. - .6 * r.y), indoors);
    vec3 around = mix(bounce.rgb * .45, above, smoothstep(-.06, .04, r.y));
    float glint = clamp(dot(r, toSun.xyz), 0., 1.);
    glint = glint / (glint + (1. - glint) * (20. + 260. * gloss));
    float metal = finish.y * gloss;
    float mirror = gloss * (mix(.16, .02, step(1., finish.w)) + .3 * grazing * grazing * grazing);
    vec3 c = color * ((ambient + sun.rgb * sunlit * max(dot(n, toSun.xyz), 0.)) * (1. - .55 * metal) + around * metal);
    c = mix(c, around, mirror) + sun.rgb * (sunlit * glint * gloss) + glowAndDirt.rgb;
#ifdef CUT
    c += vec3(.45, 1.3, 2.4) * (1. - smoothstep(0., .05, below));
#endif
    result = vec4(Tone(Fogged(c, 1. / gl_FragCoord.w)), min(alpha + mirror * .7, 1.));
}
#endif
)";

/// A see-through preview, or with `FLAT` a shape in one colour.
inline constexpr std::string_view ghost = R"(
VARYING vec4 color;
#ifdef VERTEX
void main() {
#ifdef FLAT
    color = tints[0];
#else
    color = tints[int(slot)];
    color.rgb *= mix(ink.rgb / 255., vec3(1), .5) * (.85 + dot(WorldNormal(), vec3(.08, .15, -.05)));
#endif
    gl_Position = ToClip(WorldPosition());
}
#else
void main() { result = color; }
#endif
)";

// `uv` is a corner's offset in metres along the eye's right and up, so the quad turns to face the
// camera. Slot 0 follows the lamps; other slots follow their emission, at 30% by day. Once the
// light falls below .001 the offset is dropped, and corners that share a position fold into
// nothing. The pull towards the eye grows with the width, .3 metres for .6, and stops at .4. The
// glow is zero by the middle of each edge, and its alpha of 0 adds light without covering when
// colours are blended as premultiplied.
inline constexpr std::string_view halo = R"(
VARYING vec3 color;
VARYING vec2 corner;
#ifdef VERTEX
void main() {
    vec3 p = WorldPosition(), emission = emissions[int(slot)].rgb;
    float lit = slot == 0. ? lampsLit : min(max(emission.r, max(emission.g, emission.b)), 1.) * (.3 + .7 * lampsLit);
    color = Linear(ink.rgb / 255.) * lit, corner = sign(uv);
    // Pulled towards the eye, so that the lamp's own housing does not cut it.
    p += normalize(eye.xyz - p) * min(abs(uv.x) * .5, .4) + (eyeRight.xyz * uv.x + eyeUp.xyz * uv.y) * step(.001, lit);
    gl_Position = ToClip(p);
}
#else
void main() {
    float near = max(1. - length(corner), 0.);
    result = vec4(color * (near * near * near), 0);
}
#endif
)";

// A w of 0 leaves the camera's position out, so the sky never comes nearer. `.xyww` makes the
// depth that of the far plane, and the factor just under 1 keeps rounding from clipping it there.
// Below the horizon the height is clamped to 0, which gives pure horizon colour; at height .5 only
// about 8% of it is left. The .999 and the .001 keep the base of `pow` above zero. The dither is
// smaller than one step of an 8-bit channel, and breaks up bands in the smooth gradient.
inline constexpr std::string_view sky = R"(
VARYING vec3 color;
#ifdef VERTEX
void main() {
    vec3 way = normalize(position);
    float sunward = max(dot(way, toSun.xyz), 0.);
    color = mix(Tone(zenith.rgb * zenith.w), Tone(horizon.rgb * zenith.w), pow(1. - clamp(way.y, 0., .999), 3.6));
    color += sun.rgb * (.14 * pow(sunward + .001, 8.));
    gl_Position = (worldToClip * vec4(way, 0)).xyww;
    gl_Position.z *= .999999;
}
#else
void main() {
    float dither = fract(dot(gl_FragCoord.xy, vec2(.7549, .5698))) / 255.;
    result = vec4(color + dither, 1);
}
#endif
)";

// Stands without `scene` and `mesh`, and gives no colour, only depth. Its position is at location
// 0 as in `mesh`, so the same vertex layout can feed both.
inline constexpr std::string_view depth = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 modelToClip;
void main() { gl_Position = modelToClip * vec4(position, 1); }
#else
void main() {}
#endif
)";

/// A rounded rectangle with a soft edge, in premultiplied colour.
inline constexpr std::string_view sprite = R"(
VARYING vec2 offset;
flat VARYING vec4 color;
flat VARYING vec3 coreAndSoftness;
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerOffset;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec3 shape;
uniform mat4 worldToClip;
void main() {
    offset = cornerOffset, color = cornerColor, coreAndSoftness = shape;
    gl_Position = worldToClip * vec4(position, 1);
}
#else
out vec4 result;
void main() {
    float inside = (1. - length(max(abs(offset) - coreAndSoftness.xy, 0.))) / coreAndSoftness.z;
    inside = clamp(inside, 0., 1.);
    result = color * (inside * inside);
}
#endif
)";

/// One triangle over the whole target, for the two passes below.
inline constexpr std::string_view cover = R"(
VARYING vec2 uv;
#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.;
    gl_Position = vec4(uv * 2. - 1., 0, 1);
}
#else
uniform sampler2D source;
uniform vec2 reach;
out vec4 result;
#endif
)";

inline constexpr std::string_view blur = R"(
#ifndef VERTEX
vec4 Pair(float steps) { return texture(source, uv + reach * steps) + texture(source, uv - reach * steps); }
void main() { result = texture(source, uv) * .2 + Pair(1.) * .18 + Pair(2.) * .135 + Pair(3.) * .085; }
#endif
)";

// Takes the strongest of eight samples on a circle of radius `reach`; .707 puts the diagonal ones
// as far out as the straight ones. Outside a silhouette the pixel's own alpha is 0 and the ring
// shows in full. Inside, an alpha of 1 leaves a tenth, a faint tint. Further out every sample is
// empty, and so is the result.
inline constexpr std::string_view outline = R"(
#ifndef VERTEX
vec4 Pair(float x, float y) {
    return max(texture(source, uv + reach * vec2(x, y)), texture(source, uv - reach * vec2(x, y)));
}
void main() {
    vec4 near = max(max(Pair(1., 0.), Pair(0., 1.)), max(Pair(.707, .707), Pair(.707, -.707)));
    result = near * (1. - .9 * texture(source, uv).a);
}
#endif
)";

}  // namespace forecourt::glsl
