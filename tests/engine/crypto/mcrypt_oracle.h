// libmcrypt's "rijndael-256" in CBC mode: the independent implementation our cipher and the
// encrypted fixtures are checked against.
#pragma once

#if RESCUEBOT_HAVE_MCRYPT
#include <gtest/gtest.h>
#include <mcrypt.h>

#include <cstdint>
#include <vector>

namespace config_test {

// Whole blocks, encrypted or decrypted.
inline std::vector<std::uint8_t> mcrypt_cbc(bool encrypt, std::vector<std::uint8_t> key,
                                            std::vector<std::uint8_t> iv, std::vector<std::uint8_t> data) {
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    EXPECT_TRUE(td != MCRYPT_FAILED);
    EXPECT_EQ(mcrypt_enc_get_block_size(td), 32);
    EXPECT_EQ(mcrypt_generic_init(td, key.data(), 32, iv.data()), 0);
    if (!data.empty()) {
        const int rc = encrypt ? mcrypt_generic(td, data.data(), static_cast<int>(data.size()))
                               : mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
        EXPECT_EQ(rc, 0);
    }
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

}  // namespace config_test
#endif
