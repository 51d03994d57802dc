#pragma once
// OpenGL ES 3.0, the same headers on the desktop and on the phone.
#include <GLES3/gl3.h>

#include <string>

namespace vt::gl {

// Compiles and links a program; 0 with `error` on failure.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);
enum class TextureUse {
    Surface,    // mipmapped and repeating, for tiling on walls
    Interface,  // mipmapped and clamped: no bleeding from the opposite edge
    Text,       // one level, clamped: drawn at its own size
};
GLuint uploadTexture(int width, int height, const void* rgba, TextureUse use);
void replaceTexture(GLuint tex, int width, int height, const void* rgba, TextureUse use);

}  // namespace vt::gl
