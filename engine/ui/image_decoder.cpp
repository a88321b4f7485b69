// PNG through libpng and JPEG through libjpeg-turbo, libraries made for hostile input: each
// reports a fault to a handler that jumps back here, and the size from the header is checked
// before any pixel buffer exists. A function that sets a jump target keeps no object a jump
// could skip or clobber: its strings are set by the handlers or by its caller.
#include "engine/ui/image_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including it
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// The decoders' working memory besides the pixels: PNG text and profile chunks, the whole-image
// coefficients of a progressive JPEG.
constexpr long kMaxDecoderMemory = 64L << 20;
// Every scan of a progressive JPEG is a pass over the whole image, and nothing else ends them.
constexpr int kMaxJpegScans = 100;

bool within_limits(unsigned long width, unsigned long height) {
    return width <= unsigned(kMaxImageSide) && height <= unsigned(kMaxImageSide) && width * height <= kMaxImagePixels;
}

std::string too_large(unsigned long width, unsigned long height) {
    return "image of " + std::to_string(width) + "x" + std::to_string(height) + " is too large";
}

bool starts_with(std::string_view bytes, std::string_view signature) {
    return bytes.substr(0, signature.size()) == signature;
}

struct PngSource {
    std::string_view bytes;
    size_t at = 0;
    std::string refusal;
    bool too_large = false;
};

[[noreturn]] void png_failed(png_structp png, png_const_charp message) {
    static_cast<PngSource*>(png_get_error_ptr(png))->refusal = std::string("unreadable image: ") + message;
    png_longjmp(png, 1);
}

// Warnings are for damage in optional chunks, which libpng drops.
void png_warned(png_structp, png_const_charp) {}

void png_read_bytes(png_structp png, png_bytep out, size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (source.bytes.size() - source.at < count) png_error(png, "the data ends early");
    std::memcpy(out, source.bytes.data() + source.at, count);
    source.at += count;
}

bool read_png(png_structp png, png_infop info, PngSource& source, DecodedImage& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_chunk_malloc_max(png, kMaxDecoderMemory);
    png_set_read_fn(png, &source, png_read_bytes);
    png_read_info(png, info);
    source.too_large = !within_limits(png_get_image_width(png, info), png_get_image_height(png, info));
    if (source.too_large) return false;
    png_set_expand(png);  // palette, grey under 8 bits and a transparent colour become 8-bit channels
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    out.width = int(png_get_image_width(png, info));
    out.height = int(png_get_image_height(png, info));
    const size_t stride = size_t(out.width) * 4;
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row layout");
    out.rgba.assign(stride * size_t(out.height), 0);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < out.height; ++y) png_read_row(png, out.rgba.data() + stride * size_t(y), nullptr);
    png_read_end(png, nullptr);
    return true;
}

std::string decode_png(std::string_view bytes, DecodedImage& out) {
    PngSource source{bytes, 0, {}, false};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, png_failed, png_warned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "unreadable image: out of memory";
    }
    const bool read = read_png(png, info, source, out);
    if (source.too_large) source.refusal = too_large(png_get_image_width(png, info), png_get_image_height(png, info));
    png_destroy_read_struct(&png, &info, nullptr);
    return read ? std::string() : source.refusal;
}

struct JpegReading {
    jpeg_error_mgr errors;  // first: libjpeg hands back a pointer to it
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    std::string refusal;
    bool too_large = false;
};

JpegReading& reading_of(j_common_ptr cinfo) { return *reinterpret_cast<JpegReading*>(cinfo->err); }

[[noreturn]] void jpeg_failed(j_common_ptr cinfo) {
    char message[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, message);
    reading_of(cinfo).refusal = std::string("unreadable image: ") + message;
    std::longjmp(reading_of(cinfo).jump, 1);
}

// Level -1 is damaged data, which libjpeg would patch over (a cut-off file turns grey); such a
// picture is refused. Higher levels are trace messages.
void jpeg_message(j_common_ptr cinfo, int level) {
    if (level < 0) jpeg_failed(cinfo);
}

void jpeg_count_scans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxJpegScans) return;
    reading_of(cinfo).refusal = "unreadable image: more than " + std::to_string(kMaxJpegScans) + " scans";
    std::longjmp(reading_of(cinfo).jump, 1);
}

bool read_jpeg(jpeg_decompress_struct& cinfo, JpegReading& reading, std::string_view bytes, DecodedImage& out) {
    if (setjmp(reading.jump)) return false;
    jpeg_create_decompress(&cinfo);  // clears every field but the error handler
    cinfo.progress = &reading.progress;
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), (unsigned long)bytes.size());
    jpeg_read_header(&cinfo, TRUE);
    reading.too_large = !within_limits(cinfo.image_width, cinfo.image_height);
    if (reading.too_large) return false;
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    const size_t stride = size_t(out.width) * 4;
    out.rgba.assign(stride * size_t(out.height), 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.rgba.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

std::string decode_jpeg(std::string_view bytes, DecodedImage& out) {
    JpegReading reading{};
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = jpeg_failed;
    reading.errors.emit_message = jpeg_message;
    reading.progress.progress_monitor = jpeg_count_scans;
    const bool read = read_jpeg(cinfo, reading, bytes, out);
    if (reading.too_large) reading.refusal = too_large(cinfo.image_width, cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);  // also after a fault, even one inside jpeg_create_decompress
    return read ? std::string() : reading.refusal;
}

}  // namespace

std::optional<DecodedImage> decode_image(std::string_view bytes, std::string* why) {
    DecodedImage out;
    std::string refusal = "not a PNG or JPEG image";
    if (starts_with(bytes, "\x89PNG\r\n\x1a\n"))
        refusal = decode_png(bytes, out);
    else if (starts_with(bytes, "\xff\xd8\xff"))
        refusal = decode_jpeg(bytes, out);
    if (refusal.empty()) return out;
    if (why) *why = std::move(refusal);
    return std::nullopt;
}

}  // namespace engine
