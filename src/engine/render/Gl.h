#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"
#include "engine/system/Image.h"

/// Owners of OpenGL objects. Private to this folder.
namespace forecourt::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &id); }
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() { release(1, &id); }
    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Both stages from one source, in which `VERTEX` is defined for the first and `VARYING` is `out` or `in`.
/// Throws `StartupError` if the driver refuses it.
class Program {
public:
    explicit Program(std::initializer_list<std::string_view> sources);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }
    operator GLuint() const { return id; }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// A smooth, clamped texture without mipmaps, left bound to the active unit. `pixels` are RGBA bytes.
Texture MakeTexture(IVec2 size, GLenum format, const void* pixels = nullptr);
void Bind(GLuint texture, int unit);

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Describes one field of the vertices in the bound buffer. Whole numbers reach the shader as they are, as floats.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Somewhere to draw.
class Target {
public:
    struct Format {
        IVec2 size;
        bool hasDepth = true;
        int samples = 0;

        friend bool operator==(const Format&, const Format&) = default;
    };

    explicit Target(const Format& format);

    const Format& GetFormat() const { return format; }
    IVec2 Size() const { return format.size; }
    /// What has been drawn, unless it is multisampled.
    GLuint Color() const { return color; }

    /// Draws go here from now on, over its whole size.
    void Use() const;
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer, other.Size()); }
    void CopyTo(GLuint otherFramebuffer, IVec2 otherSize) const;
    Image Read() const;

private:
    Format format;
    Framebuffer framebuffer;
    Texture color;
    Renderbuffer samples, depth;
};

/// The target in `slot`, made anew if it is not of that format.
Target& Fit(std::optional<Target>& slot, const Target::Format& format);

}  // namespace forecourt::gl
