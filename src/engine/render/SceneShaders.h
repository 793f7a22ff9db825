/*
 * Holds the GLSL for the shadow pass and the colour pass. The colour vertex shader works out
 * ambient and sun light separately, so that the fragment shader can dim only the sun's part by the
 * shadow map before adding pattern and foot shade. Normals go through the cofactors of the matrix,
 * which keeps them upright to their faces under uneven scaling, and the sign corrects mirrored
 * objects. Sunlight is divided by toSun.y, which gives level ground the full sun colour and needs
 * a sun above the horizon.
 */
#pragma once

// The shaders of the 3D scene. Their inputs follow Mesh::Vertex (0 to 4) and MeshBatcher::Instance (5 to 10).
namespace qb::shaders {

// Each column of localToWorldRows is a row of the world matrix, so the vector stands on the left
// of the product. Position is supplied as three floats and OpenGL fills in w as 1, which is what
// brings in the translation.
inline constexpr const char* shadowVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 5) in mat3x4 localToWorldRows;
uniform mat4 worldToClip;

void main()
{
    gl_Position = worldToClip * vec4(position * localToWorldRows, 1.0);
}
)";

// Depth is written without the fragment shader's help, so it has nothing to do.
inline constexpr const char* shadowFragment = "void main() {}";

// Faces are flat, so all the light is worked out here, once for the shade and once for what the sun adds.
inline constexpr const char* colorVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 normalAndLineSize;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 surface; // tinted, glow, pattern contrast, checked
layout(location = 4) in vec2 patternPoint;
layout(location = 5) in mat3x4 localToWorldRows;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 tintAndLineSize;
layout(location = 10) in vec4 tilingAndOffset;

uniform mat4 worldToClip;
uniform mat4 worldToShadowClip;
uniform float shadowOffset;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 bounce;

out vec4 shaded;
out vec3 sunlit;
out vec4 shadowPointAndHeight;
out vec2 pattern;
flat out vec4 finish; // pattern contrast, checked, line size, foot shade

void main()
{
    vec3 world = position * localToWorldRows;
    gl_Position = worldToClip * vec4(world, 1.0);

    mat3 rows = mat3(localToWorldRows);
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vec3 normal = normalize(normalAndLineSize.xyz * cofactors) * sign(dot(rows[0], cofactors[0]));

    vec4 base = paint * color * vec4(mix(vec3(1.0), tintAndLineSize.rgb, surface.x), 1.0);
    float glow = surface.y;
    float facing = dot(normal, toSun);
    // The sky is brighter on the sun's side, which keeps apart the faces that the sun does not reach.
    vec3 ambient = mix(bounce, sky, normal.y * 0.5 + 0.5) * (1.0 + 0.14 * min(facing, 0.0) + 0.06 * (1.0 - normal.y));
    shaded = vec4(base.rgb * mix(ambient, vec3(1.0), glow), base.a);
    sunlit = base.rgb * sun * (max(facing, 0.0) / toSun.y) * (1.0 - glow);

    // Looking a little way off the face keeps it from shadowing itself.
    vec4 shadowClip = worldToShadowClip * vec4(world + normal * shadowOffset, 1.0);
    shadowPointAndHeight = vec4(shadowClip.xyz * 0.5 + 0.5, world.y);
    pattern = patternPoint * tilingAndOffset.xy + tilingAndOffset.zw;
    finish = vec4(surface.zw, normalAndLineSize.w * tintAndLineSize.w, 0.14 * (1.0 - abs(normal.y)) * (1.0 - glow));
}
)";

// Sunshine averages four shadow lookups set diagonally around the point. Bands measures how much
// of a pixel is dark: with line size 0.1, a pixel 0.2 wide centred on 0 spans -0.1 to 0.1 and gets
// 0.1 / 0.2 = 0.5. Where bands of both axes cross, 1 + 1 - 2 = 0 leaves the spot light, which
// makes a checkerboard; without the check, the second axis is zeroed and stripes remain. Foot
// shade fades out at height 1.2, so an unlit-by-glow wall at 0.6 darkens by 0.14 * 0.5 = 0.07.
inline constexpr const char* colorFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;

in vec4 shaded;
in vec3 sunlit;
in vec4 shadowPointAndHeight;
in vec2 pattern;
flat in vec4 finish;
out vec4 fragment;

float Sunshine()
{
    vec3 point = shadowPointAndHeight.xyz;
    vec3 step = vec3(shadowTexel, 0.0);
    vec3 across = vec3(step.x, -step.y, 0.0);
    return 0.25 * (texture(shadowMap, point + step) + texture(shadowMap, point - step) +
                   texture(shadowMap, point + across) + texture(shadowMap, point - across));
}

// How much of this pixel the darker bands cover, along each axis; bands finer than a pixel fade to their mean.
vec2 Bands(float lineSize)
{
    vec2 pixel = max(fwidth(pattern), 1e-3);
    vec2 from = fract(pattern) - 0.5 * pixel;
    vec2 to = from + pixel;
    return ((floor(to) - floor(from)) * lineSize + min(fract(to), lineSize) - min(fract(from), lineSize)) / pixel;
}

void main()
{
    vec2 bands = Bands(finish.z) * vec2(1.0, finish.y);
    float dark = bands.x + bands.y - 2.0 * bands.x * bands.y;
    // Walls darken towards the ground, which sets things firmly on it.
    float foot = finish.w * clamp(1.0 - shadowPointAndHeight.w / 1.2, 0.0, 1.0);
    fragment = vec4((shaded.rgb + sunlit * Sunshine()) * (1.0 - finish.x * dark) * (1.0 - foot), shaded.a);
}
)";

} // namespace qb::shaders
