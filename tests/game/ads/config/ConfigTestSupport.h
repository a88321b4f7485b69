// Helpers shared by the ad configuration tests: the cipher fixtures in tests/fixtures/config,
// hex, and a clean store before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/config/AdConfigError.h"
#include "game/shared/AdIDs.h"

namespace config_test {

inline const std::string fixture_dir = RESCUEBOT_SOURCE_DIR "/tests/fixtures/config";
// The phrase in fixture_dir/pass.txt, which the encrypted fixtures were made with.
inline const std::string fixture_pass = "Pw7tkLzu3Nvb0Qa";

// A file that cannot be read fails the test with its name and the reason; it never hands an
// empty text to a test that would then index past it.
inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string fixture(const std::string& name) { return read_text(fixture_dir + "/" + name); }

inline std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return out;
}

inline std::string to_hex(const std::uint8_t* p, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// The reason of the AdConfigError that f throws; empty when it throws none.
template <typename F>
std::optional<AdConfigFailure> failure_of(F&& f) {
    try {
        f();
    } catch (const AdConfigError& e) {
        return e.reason();
    }
    return std::nullopt;
}

// Every test starts and ends with the store as a fresh process holds it.
class CleanAdIDs : public ::testing::Test {
protected:
    void SetUp() override { AdIDs::reset(); }
    void TearDown() override { AdIDs::reset(); }
};

}  // namespace config_test
