/*
 * Ties an OpenGL texture to the life of one object: created and sized at the start, overwritten in
 * parts by `write`, deleted at the end.
 */
#include "engine/render/gl_texture.h"

#include <GLES2/gl2.h>

namespace kitchen {

GlTexture::GlTexture(IVec2 size, const uint8_t* pixels, bool smooth) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
    // OpenGL ES 2 samples sizes that are not powers of two only with clamped edges and no mipmaps.
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // With null pixels the storage is made but its contents are undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::write(IVec2 corner, const Texture& premultiplied) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, premultiplied.width(), premultiplied.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, premultiplied.bytes().data());
}

} // namespace kitchen
