/*
 * Supplies the GPU side of drawing as source strings that are compiled at run time. The surface
 * pair has no #version line, because SurfaceProgram::build puts one in front together with the
 * define that picks a variant; the particle and interface pairs are complete as they stand.
 * Attribute locations and uniform names are a contract with the C++ code that fills the buffers
 * and looks the names up, so both sides must change together. Surfaces and particles read the same
 * packed fog vector, which keeps them fading alike.
 */
#pragma once
// GLSL ES 3.00 sources: lit surfaces, particles, the interface.

namespace vt::shaders {

// The fragment source repeats this number as a literal, in the sizes of its three light arrays and
// in its loop, and so does the initial list in drawScene. A larger value here alone would let the
// C++ side send more lights than the shader has room for.
constexpr int kMaxLights = 4;
// The vertex source repeats it as the size of u_joints. Each matrix takes four vectors, so 48
// joints use 192 of the 256; the other matrices and the skinning switch take 12 more.
constexpr int kMaxJoints = 48;  // vertex uniforms: 48 matrices fit the phones' 256 vectors

// Surfaces come in two variants from one source: one object per draw with its
// material in uniforms, or many static objects baked into one vertex buffer in
// world space with their material in the vertices ("#define BAKED"). Models
// ("#define MODEL") add a second texture-coordinate set and, when skinned,
// four joints and weights per vertex.
inline const char* const kSurfaceVertex = R"(
#if defined(MODEL)
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform float u_skinned;
uniform mat4 u_joints[48];
out vec2 v_uv2;
#elif defined(BAKED)
layout(location = 0) in vec3 a_position;   // world space
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec3 a_emission;
layout(location = 5) in vec2 a_material;   // specular, lit
// Constant over each object, so not interpolated.
flat out vec4 v_color;
flat out vec3 v_emission;
flat out vec2 v_material;
#else
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uvFace;
layout(location = 3) in vec2 a_uvMetres;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform vec4 u_uvTransform;  // scale xy, offset zw
uniform float u_fitFace;     // 1: the texture once per face
#endif
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
#if defined(MODEL)
    vec4 world;
    if (u_skinned > 0.5) {
        mat4 skin = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)] +
                    a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
        world = skin * vec4(a_position, 1.0);
        v_normal = mat3(skin) * a_normal;
    } else {
        world = u_model * vec4(a_position, 1.0);
        v_normal = u_normalMatrix * a_normal;
    }
    v_uv = a_uv;
    v_uv2 = a_uv2;
#elif defined(BAKED)
    vec4 world = vec4(a_position, 1.0);
    v_normal = a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_emission = a_emission;
    v_material = a_material;
#else
    vec4 world = u_model * vec4(a_position, 1.0);
    v_normal = u_normalMatrix * a_normal;
    v_uv = mix(a_uvMetres * u_uvTransform.xy, a_uvFace, u_fitFace) + u_uvTransform.zw;
#endif
    v_world = world.xyz;
    gl_Position = u_viewProjection * world;
}
)";

// Lighting works on roughly linear colour (squared), written back with a
// square root; cheap enough for software rasterisers and phones alike.
inline const char* const kSurfaceFragment = R"(
precision highp float;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
#ifdef BAKED
flat in vec4 v_color;
flat in vec3 v_emission;
flat in vec2 v_material;
#define MAT_COLOR v_color
#define MAT_EMISSION v_emission
#define MAT_SPECULAR v_material.x
#define MAT_LIT v_material.y
#else
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_lit;
uniform float u_specular;
#define MAT_COLOR u_color
#define MAT_EMISSION u_emission
#define MAT_SPECULAR u_specular
#define MAT_LIT u_lit
#endif
uniform sampler2D u_texture;
#ifdef MODEL
in vec2 v_uv2;
uniform sampler2D u_normalMap;
uniform sampler2D u_roughnessMap;
uniform vec4 u_maps;       // x normal map on, y roughness map on, z normal scale, w alpha cut-off
uniform float u_roughness;
#endif
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPosition[4];  // xyz position (or direction towards the light), w type: 0 point 1 spot 2 directional
uniform vec4 u_lightColor[4];     // rgb × intensity, w range
uniform vec4 u_lightSpot[4];      // xyz spot direction, w cos of the half angle
uniform vec3 u_cameraPosition;
uniform vec4 u_fog;               // x on, y density, z mode (0 exp, 1 exp², 2 linear), w end (0: none)
uniform float u_fogStart;
uniform vec3 u_fogColor;
uniform vec3 u_vignette;  // 1/width, 1/height, strength
out vec4 o_color;

float fogClear(float d) {
    float clear = 1.0;
    if (u_fog.z < 0.5) clear = exp(-u_fog.y * d);
    else if (u_fog.z < 1.5) { float k = u_fog.y * d; clear = exp(-k * k); }
    if (u_fog.w > 0.0) clear *= clamp((u_fog.w - d) / max(u_fog.w - u_fogStart, 0.001), 0.0, 1.0);
    return clear;
}

#ifdef MODEL
// Tangent frame from screen-space derivatives: no tangents in the vertices.
vec3 mappedNormal(vec3 n) {
    vec3 m = texture(u_normalMap, v_uv).xyz * 2.0 - 1.0;
    m.xy *= u_maps.z;
    vec3 dp1 = dFdx(v_world), dp2 = dFdy(v_world);
    vec2 duv1 = dFdx(v_uv), duv2 = dFdy(v_uv);
    vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
    vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
    vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
    float k = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-12));
    return normalize(mat3(t * k, -b * k, n) * m);
}
#endif

void main() {
    vec4 albedo = texture(u_texture, v_uv) * MAT_COLOR;
#ifdef MODEL
    if (albedo.a < u_maps.w) discard;
#endif
    vec3 base = albedo.rgb * albedo.rgb;
    vec3 light = u_ambient * u_ambient;
    vec3 highlight = vec3(0.0);
    vec3 toEye = u_cameraPosition - v_world;
    float eyeDistance = length(toEye);
    vec3 v = toEye / max(eyeDistance, 1e-4);
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    float shininess = 40.0;
    float specular = MAT_SPECULAR;
#ifdef MODEL
    if (u_maps.x > 0.5) n = mappedNormal(n);
    float rough = u_roughness * (u_maps.y > 0.5 ? texture(u_roughnessMap, v_uv).g : 1.0);
    shininess = mix(90.0, 6.0, rough);
    specular = (1.0 - rough) * 0.8;
#endif
    if (MAT_LIT > 0.5) {
        for (int i = 0; i < 4; ++i) {
            if (i >= u_lightCount) break;
            vec3 l;
            float att = 1.0;
            if (u_lightPosition[i].w > 1.5) {
                l = u_lightPosition[i].xyz;
            } else {
                vec3 d = u_lightPosition[i].xyz - v_world;
                float dist = length(d);
                if (dist >= u_lightColor[i].w) continue;
                l = d / max(dist, 1e-4);
                float r = dist / u_lightColor[i].w;
                float window = clamp(1.0 - r * r * r * r, 0.0, 1.0);
                att = window * window / (1.0 + 25.0 * r * r);
                if (u_lightPosition[i].w > 0.5) {
                    float c = dot(-l, u_lightSpot[i].xyz);
                    att *= smoothstep(u_lightSpot[i].w, mix(u_lightSpot[i].w, 1.0, 0.25), c);
                }
            }
            float ndl = max(dot(n, l), 0.0);
            vec3 c = u_lightColor[i].rgb * att;
            light += c * ndl;
            vec3 h = normalize(l + v);
            highlight += c * pow(max(dot(n, h), 0.0), shininess) * ndl;
        }
    } else {
        light = vec3(1.0);
    }
    vec3 colour = base * light + highlight * specular * 0.3 + MAT_EMISSION * MAT_EMISSION;
    colour = sqrt(min(colour, vec3(1.0)));
    if (u_fog.x > 0.5) colour = mix(u_fogColor, colour, fogClear(eyeDistance));
    // Darker towards the corners of the screen, done here for free instead of in a pass of its own.
    vec2 q = gl_FragCoord.xy * u_vignette.xy * 2.0 - 1.0;
    colour *= 1.0 - u_vignette.z * smoothstep(0.35, 1.4, dot(q, q));
    o_color = vec4(colour, albedo.a);
}
)";

// Receives corners already placed in the world by drawParticles, so it only projects them. The
// corner coordinates are passed on for the round fade, and the distance to the eye for fog. The
// #version directive has to open the source, which is why it follows the opening bracket of the
// string directly instead of starting on a new line.
inline const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_corner;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
out vec2 v_corner;
out vec4 v_color;
out float v_distance;
void main() {
    v_corner = a_corner;
    v_color = a_color;
    v_distance = length(a_position - u_cameraPosition);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Makes a soft round dot out of a square: alpha is scaled by (1 - r) squared, so it is full at the
// centre, a quarter at r = 0.5 and zero from r = 1 outwards, which hides the quad's corners. Fog
// pulls the colour towards the fog colour and also lowers alpha, so a distant particle disappears
// instead of leaving a fog-coloured patch. In linear mode only the ramp counts: with start 10 and
// end 30, distance 20 gives 0.5. Unlike surfaces, the colour is not squared and rooted.
inline const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
in float v_distance;
uniform vec4 u_fog;
uniform float u_fogStart;
uniform vec3 u_fogColor;
out vec4 o_color;
void main() {
    float r = length(v_corner);
    float soft = clamp(1.0 - r, 0.0, 1.0);
    vec4 c = v_color;
    c.a *= soft * soft;
    if (u_fog.x > 0.5) {
        float k = u_fog.z < 0.5 ? exp(-u_fog.y * v_distance) : exp(-(u_fog.y * v_distance) * (u_fog.y * v_distance));
        if (u_fog.z > 1.5) k = 1.0;
        if (u_fog.w > 0.0) k *= clamp((u_fog.w - v_distance) / max(u_fog.w - u_fogStart, 0.001), 0.0, 1.0);
        c.rgb = mix(u_fogColor, c.rgb, k);
        c.a *= k;
    }
    o_color = c;
}
)";

// Maps pixels to clip space. On a screen 1280 wide, x = 0 becomes -1, 640 becomes 0 and 1280
// becomes 1. Both origins are at the bottom left, so y needs no flip, and code that lays things
// out from the top has to convert first. u_screen must use the same pixel unit as the positions
// and must not be zero. Every vertex gets depth 0, so depth says nothing about which item lies in
// front.
inline const char* const kGuiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;  // pixels, bottom-left origin
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Multiplies the texture by the vertex colour, alpha included: a white vertex colour shows the
// texture unchanged, and a vertex alpha of 0.5 halves its opacity. There is no lighting, fog or
// vignette, so interface colours reach the output just as they were given.
inline const char* const kGuiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_color;
}
)";

}  // namespace vt::shaders
