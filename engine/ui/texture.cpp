/*
 * Decodes a picture only to prove it readable and learn its size; the pixels are dropped
 * afterwards.
 */
#include "engine/ui/texture.h"

#include "engine/ui/image_decoder.h"

namespace engine {

bool Texture::load_image(std::string_view bytes, std::string* why) {
    const auto decoded = decode_image(bytes, why);
    if (!decoded) return false;
    width_ = decoded->width;
    height_ = decoded->height;
    bytes_.assign(bytes);
    return true;
}

}  // namespace engine
