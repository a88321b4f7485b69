// A picture for a raw image: PNG or JPEG bytes that decode, kept as they came so they can be
// written to a file unchanged and drawn by the window.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}

    // Takes the picture and its size from the bytes when they decode; otherwise the texture
    // keeps what it had, and `why` says what was wrong.
    bool load_image(std::string_view bytes, std::string* why = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    // Empty until a picture is loaded.
    const std::string& bytes() const { return bytes_; }

private:
    int width_;
    int height_;
    std::string bytes_;
};

}  // namespace engine
