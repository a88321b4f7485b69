// The configuration shipped in the streaming assets decrypts with the build's pass phrase to
// its plain source in the repository, and names no server.
#include <gtest/gtest.h>

#include "game/ads/config/AdConfigApply.h"
#include "game/ads/config/AdConfigDocument.h"
#include "game/ads/config/ConfigTestSupport.h"
#include "engine/crypto/string_cipher.h"
#include "game/shared/BuildSettings.h"

using ShippedDataXml = config_test::CleanAdIDs;

TEST_F(ShippedDataXml, DecryptsToItsPlainSourceAndNamesNoServer) {
    const BuildSettings settings =
        BuildSettings::load(RESCUEBOT_SOURCE_DIR "/content/build-settings.json");
    const std::string plain =
        engine::StringCipher::Decrypt(config_test::read_text(RESCUEBOT_SOURCE_DIR "/content/streaming/Data.xml"),
                              settings.configuration_pass_phrase);
    EXPECT_EQ(plain, config_test::read_text(RESCUEBOT_SOURCE_DIR "/content/streaming-src/Data.plain.xml"));

    ReaderXMLFields fields;
    AdOrderHandler orders;
    AdConfigApply(fields, orders, settings).apply(AdConfigDocument::parse(plain), XMLType::local);
    EXPECT_EQ(fields.Account_UR, "");
    EXPECT_EQ(fields.Game_UR, "");
    EXPECT_EQ(AdIDs::Admobbanner, settings.admob_banner);
    EXPECT_NE(orders.get_NetworkName(0, 0), "null");
}
