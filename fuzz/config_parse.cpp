// Fuzzes the configuration path end to end: input starting with "<" is taken as decrypted
// text (UTF-8 check, XML, apply rules for all three sources); anything else as an encrypted
// file (Base64, lengths, decryption, padding, then the same). Only AdConfigError may escape
// the parsing steps; anything else, or a sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/config/AdConfigApply.h"
#include "game/ads/config/AdConfigDocument.h"
#include "game/ads/config/AdConfigError.h"
#include "engine/crypto/string_cipher.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"

namespace {

void apply_all_sources(std::string_view plain) {
    const AdConfigDocument document = AdConfigDocument::parse(plain);
    static const BuildSettings settings;
    AdIDs::reset();
    ReaderXMLFields fields;
    AdOrderHandler orders;
    AdConfigApply rules(fields, orders, settings);
    rules.rebuild_promotion_lists = [&] { AdIDs::Iconlist.assign(1, fields.ICON_AdA); };
    for (XMLType source : {XMLType::local, XMLType::Acount, XMLType::Global})
        rules.apply(document, source);
    // Every list reads back its own elements, then "null" just past its end, however long it is.
    for (int list = 0; list < AdOrderHandler::list_count; ++list) {
        const std::vector<std::string> elements = orders.elements(list);
        const int end = static_cast<int>(elements.size());
        if (end > 0 && orders.get_NetworkName(list, end - 1) != elements.back()) __builtin_trap();
        if (orders.get_NetworkName(list, end) != "null") __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        if (!input.empty() && input.front() == '<') {
            engine::StringCipher::check_utf8(input);
            apply_all_sources(input);
        } else {
            apply_all_sources(engine::StringCipher::Decrypt(input, "Pw7tkLzu3Nvb0Qa"));
        }
    } catch (const AdConfigError&) {
    }
    return 0;
}
