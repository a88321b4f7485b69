/*
 * Joins the store address, a fixed path and an encoded id from the build settings into page
 * addresses.
 */
#include "game/frontend/StoreLinks.h"

#include <cctype>
#include <cstdio>

#include "game/shared/BuildSettings.h"

namespace StoreLinks {

std::string RateUsPage() {
    const BuildSettings& s = BuildSettings::get();
    return s.store_web_address + "/store/apps/details?id=" + EncodeQueryValue(s.rate_us_package);
}

std::string DeveloperPage() {
    const BuildSettings& s = BuildSettings::get();
    return s.store_web_address + "/store/apps/developer?id=" + EncodeQueryValue(s.publisher_name);
}

std::string EncodeQueryValue(std::string_view text) {
    std::string out;
    // Unsigned because std::isalnum is undefined for negative values, which bytes above 127 can be
    // as plain char.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Holds a percent sign, two hex digits and the terminator; a space becomes %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace StoreLinks
