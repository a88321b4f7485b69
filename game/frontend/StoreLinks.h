// The store and document addresses the menus open, composed from the build settings.
#pragma once

#include <string>
#include <string_view>

namespace StoreLinks {

// The store's web page of the rate-us app: ".../store/apps/details?id=" + package id.
std::string RateUsPage();
// The publisher's page: ".../store/apps/developer?id=" + the publisher's store name.
std::string DeveloperPage();
// Percent-encodes everything but letters, digits and "-._~", so a name with spaces or
// reserved characters stays one query value.
std::string EncodeQueryValue(std::string_view text);

}  // namespace StoreLinks
