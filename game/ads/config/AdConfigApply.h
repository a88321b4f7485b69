// The rules that turn a parsed configuration source into values: which source (local,
// account, global) may set the identifiers and switches, the addresses, the order lists, the
// promotion links and the cross-promotion switch. Writes AdIDs, the loader's fields and the
// order store; rebuilding the promotion lists is the loader's, reached through a callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/ads/config/AdConfigDocument.h"
#include "game/ads/config/AdOrderHandler.h"
#include "game/ads/config/ReaderXMLFields.h"
#include "game/ads/config/XMLType.h"
#include "game/shared/BuildSettings.h"

class AdConfigApply {
public:
    AdConfigApply(ReaderXMLFields& loader, AdOrderHandler& orders, const BuildSettings& settings)
        : loader_(loader), orders_(orders), settings_(settings) {}

    // Called when a "CheckAdIcon" turns cross-promotion on, after the element's links are set.
    std::function<void()> rebuild_promotion_lists;

    // Told of every value written, by its watched name ("AdIDs.Admobbanner",
    // "ReaderXMLController.Game_UR", "AdOrder.1"); lists as their elements joined by commas.
    std::function<void(const std::string& field, const std::string& value)> on_set;

    // Every "ADDIDs" element in document order; a later one overrides an earlier one.
    void apply(const AdConfigDocument& document, XMLType source) const;
    void apply(const ADDIDsElement& element, XMLType source) const;

    // A value is true when it holds a "t" or "T" anywhere ("not" too; "yes" is false).
    static bool is_true(std::string_view value);

private:
    void apply_switches_and_identifiers(const ADDIDsElement& element, XMLType source) const;
    void apply_orders(const ADDIDsElement& element, bool global_defaults) const;
    void apply_links(const ADDIDsElement& element) const;
    void apply_check_ad_icon(const ADDIDsElement& element, XMLType source) const;
    void set(std::string& field, std::string value, const char* name) const;
    void set(bool& field, bool value, const char* name) const;
    void trace(const std::string& field, const std::string& value) const;

    ReaderXMLFields& loader_;
    AdOrderHandler& orders_;
    const BuildSettings& settings_;
};
