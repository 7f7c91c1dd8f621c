/*
 * Builds shader programs, textures and offscreen targets on OpenGL ES 3. The calls work through
 * the context's current bindings and do not restore them: a new or used target stays the bound
 * framebuffer, so a caller that draws elsewhere must bind that again. A multisampled target keeps
 * its colour in a renderbuffer, which no shader can sample; `CopyTo` takes its picture to a plain
 * target.
 */
#include "engine/render/Gl.h"

#include <string>

#include "engine/system/StartupError.h"

namespace forecourt::gl {
namespace {

void AttachStage(GLuint program, GLenum stage, std::initializer_list<std::string_view> sources, std::string& log) {
    // The version must be the first line of the text, so the sources must not bring their own.
    std::string text = "#version 300 es\nprecision highp float;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    for (std::string_view source : sources) text += source;
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log += message;
    glAttachShader(program, shader);
    // This only marks the shader while it is attached; it goes with the program.
    glDeleteShader(shader);
}

void Attach(GLenum point, GLuint buffer, GLenum format, const Target::Format& target) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, format, target.size.x, target.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
}

}  // namespace

Program::Program(std::initializer_list<std::string_view> sources) : id(glCreateProgram()) {
    std::string log;
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) AttachStage(id, stage, sources, log);
    glLinkProgram(id);
    // A stage that failed to compile also fails the link, so this one check covers both, and the
    // gathered log says why.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char message[1024] = "";
    glGetProgramInfoLog(id, sizeof message, nullptr, message);
    // The destructor does not run when the constructor throws.
    glDeleteProgram(id);
    throw StartupError("The graphics driver cannot compile an OpenGL ES 3 shader: " + log + message);
}

Texture MakeTexture(IVec2 size, GLenum format, const void* pixels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    if (pixels) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void Bind(GLuint texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Unit 0 is left active, so that later plain binds land there.
    glActiveTexture(GL_TEXTURE0);
}

void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Target::Target(const Format& format) : format(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (format.samples > 0) {
        Attach(GL_COLOR_ATTACHMENT0, samples, GL_RGBA8, format);
    } else {
        color = MakeTexture(format.size, GL_RGBA8);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Depth takes the same sample count as the colour, or the framebuffer would be incomplete.
    if (format.hasDepth) Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, format);
}

void Target::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

void Target::CopyTo(GLuint otherFramebuffer, IVec2 otherSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    // From a multisampled target both sizes must be equal, as OpenGL ES 3 does not resolve and
    // scale in one blit.
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT,
                      otherSize == Size() ? GL_NEAREST : GL_LINEAR);
}

Image Target::Read() const {
    Image image(Size().x, Size().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    return image;
}

Target& Fit(std::optional<Target>& slot, const Target::Format& format) {
    // `emplace` destroys the old target first, so earlier references to it and its texture name
    // end here.
    return slot && slot->GetFormat() == format ? *slot : slot.emplace(format);
}

}  // namespace forecourt::gl
