// The flat image cache of the promoted apps in the persistent data folder, and the link rules
// every promotion component shares: a link's package id, its download address, the cache
// file of a package, and the store page. A package id becomes a file name or a store link
// only when it is a plain package name, since the links come from downloaded configuration.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/object.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui.h"

// The link rules as members of each promotion component.
struct PromotionLinkRules {
    // The last path segment up to its last endkey; nothing without a "/" or the endkey.
    static std::optional<std::string> Get_package(std::string_view link, std::string_view endkey);
    // The whole link when it ends in "dl=1", else the link without its last segment; nothing
    // without a "/".
    static std::optional<std::string> Get_link(std::string_view link);
};

namespace promotion {

// Letters, digits, "_" and "."; 1 to 255 characters; no "..".
bool is_safe_package(std::string_view package);
// The link's package id when it is safe to use; otherwise nothing, and a log line (once).
std::optional<std::string> safe_package(std::string_view link);

// Data folder + "/" + package + link key + ".png".
std::filesystem::path cache_file(const std::string& package, const std::string& linkKey);
bool is_cached(const std::filesystem::path& file);
// The file's bytes into the texture; false (logged once) when it cannot be read or decoded.
bool load_cached(const std::filesystem::path& file, engine::Texture& tex);
// Written to a temporary file beside it and renamed into place, so a file under the cache's
// name is always complete. False (logged once) when the folder cannot be written.
bool write_cache_file(const std::filesystem::path& file, std::string_view bytes);

std::string store_link(const std::string& package);

// Downloads stop at 8 MiB, and pictures at 4096 px a side (the decoder's limit).
inline constexpr std::size_t kMaxImageBytes = std::size_t{8} << 20;

// Makes sure the link's image is in the cache under `linkKey`: at once when it is there,
// else by requesting the link's download address and waiting for it. Only a PNG or JPEG
// within the limits is written; any failure is logged once per address and reason.
engine::Routine cache_image(std::string link, std::string linkKey, bool& cached);

// The image step of an icon or the house interstitial: the link's image from the cache
// (downloaded first when missing), shown on `raw` through `tex`. A link that cannot be shown
// logs "icon not find" and hides `shown`.
engine::Routine show_image(std::string link, std::string linkKey, engine::Texture& tex,
                           engine::RawImage* raw, engine::Object& shown);

// Writes a line to the debug log unless the same line was written before in this run.
void log_once(const std::string& line);

}  // namespace promotion
