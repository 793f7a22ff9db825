/*
 * Checks that a GL context or a shader program that cannot be made throws an error naming the
 * cause, and that a failed context shuts SDL's video down again.
 */
#include "engine/render/GlContext.h"

#include "engine/render/Gl.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace qb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(GlContextTest, SaysWhatIsMissingAndLeavesNothingRunning)
{
    const std::pair<const char*, const char*> cases[] = {{"absent", "no display"}, {"dummy", "OpenGL ES 3.0"}};
    for (const auto& [driver, complaint] : cases) {
        // The override priority beats a driver that is set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        EXPECT_THAT([] { GlContext("Title", 540, 960); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
        EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    }
    // Later tests in the same process need the usual driver again.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(GlContextTest, ReportsAShaderThatDoesNotCompile)
{
    const GlContext context;
    EXPECT_THAT([] { gl::Program("void main() { gl_Position = missing; }", "void main() {}"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("missing")));
}

} // namespace
} // namespace qb
