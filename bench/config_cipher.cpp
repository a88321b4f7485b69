// The start-up cost of the ad configuration: decrypting, parsing and applying a 16 KiB file
// (goal: under 3 ms), and our Rijndael-256 CBC throughput beside libmcrypt's (goal: at least
// as fast).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "game/ads/config/AdConfigApply.h"
#include "game/ads/config/AdConfigDocument.h"
#include "engine/crypto/rijndael256.h"
#include "engine/crypto/string_cipher.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"

#if __has_include(<mcrypt.h>)
#include <mcrypt.h>
// Defined only when the header is found. Otherwise the name counts as 0 in the #if below, and the
// libmcrypt benchmarks are left out of the build.
#define RESCUEBOT_BENCH_MCRYPT 1
#endif

namespace {

constexpr const char* pass = "Pw7tkLzu3Nvb0Qa";

// ADDIDs elements carrying every kind of attribute, repeated to 16 KiB.
std::string configuration_of_16_kib() {
    const std::string element =
        R"(  <ADDIDs AdmbBan_ID="ca-app-pub-3940256099942544/6300978111" AdmbInter_ID="ca-app-pub-3940256099942544/1033173712" )"
        R"(AdmbRec_ID="ca-app-pub-3940256099942544/6300978111" Unity_ID="1234567" FbInter_ID="123456789012345_123456789012345" )"
        R"(CheckFull_Pause="false" CheckAdmb="true" CheckAdIcon="true" Inster_StartAdOrder="admob,fb,myinster" )"
        R"(Inster_GPAdOrder="fb,,admob" Video_AdOrder="admob,unityad" AO_UR="" GO_UR="" AO_N="Rescuebot Studio" )"
        R"(PakgeA="http://127.0.0.1/img/com.example.alpha.png" FULAdA="http://127.0.0.1/img/com.example.beta.png" />)"
        "\n";
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n";
    while (xml.size() + element.size() + 8 <= 16 * 1024) xml += element;
    // These 8 bytes are the ones the loop kept free, so the document never exceeds 16,384 bytes
    // and falls short of that by less than one element.
    xml += "</Root>\n";
    return xml;
}

void BM_DecryptParseApply16KiB(benchmark::State& state) {
    const std::string plain = configuration_of_16_kib();
    // Encrypted before the timed loop, with the same pass the loop decrypts with, so that
    // encryption stays out of the measurement.
    const std::string file = engine::StringCipher::Encrypt(plain, pass);
    const BuildSettings settings;
    for (auto _ : state) {
        // Fresh objects for each iteration, so no result is applied on top of the previous one;
        // building them is part of the measured time.
        ReaderXMLFields fields;
        AdOrderHandler orders;
        AdConfigApply rules(fields, orders, settings);
        rules.apply(AdConfigDocument::parse(engine::StringCipher::Decrypt(file, pass)), XMLType::Global);
        benchmark::DoNotOptimize(orders.instance.ad_list.data());
    }
    // Throughput is counted in plain-text bytes, not in the size of the encrypted file.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
    AdIDs::reset();
}
BENCHMARK(BM_DecryptParseApply16KiB)->Unit(benchmark::kMillisecond);

// The fixed seed makes every call return the same sequence, so both implementations get identical
// keys and data. A shorter result is a prefix of a longer one: the 32-byte key equals the first 32
// bytes of the buffer.
std::vector<std::uint8_t> random_bytes(std::size_t n) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = static_cast<std::uint8_t>(rng());
    return v;
}

// CBC works on whole blocks: 65,536 bytes are exactly 2,048 blocks of 32 bytes, so no padding is
// needed.
constexpr std::size_t buffer_size = 64 * 1024;

void BM_Rijndael256CbcDecrypt_Ours(benchmark::State& state) {
    const auto key = random_bytes(32);
    std::array<std::uint8_t, 32> iv{};
    // Random bytes serve as ciphertext here, because CBC decryption without a padding check
    // accepts whole blocks of arbitrary content.
    std::vector<std::uint8_t> data = random_bytes(buffer_size);
    // The fixed-extent span needs at least 32 bytes behind the pointer. Building the cipher
    // outside the loop keeps its construction out of the timing.
    engine::Rijndael256 cipher(std::span<const std::uint8_t, 32>(key.data(), 32));
    for (auto _ : state) {
        cipher.cbc_decrypt(iv, data);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer_size));
}
BENCHMARK(BM_Rijndael256CbcDecrypt_Ours);

void BM_Rijndael256CbcEncrypt_Ours(benchmark::State& state) {
    const auto key = random_bytes(32);
    std::array<std::uint8_t, 32> iv{};
    std::vector<std::uint8_t> data = random_bytes(buffer_size);
    engine::Rijndael256 cipher(std::span<const std::uint8_t, 32>(key.data(), 32));
    for (auto _ : state) {
        cipher.cbc_encrypt(iv, data);
        // Makes the compiler treat memory as read and written here, so it cannot drop the
        // encryption as unused work.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer_size));
}
BENCHMARK(BM_Rijndael256CbcEncrypt_Ours);

#if RESCUEBOT_BENCH_MCRYPT

// Both directions share this body. The calls work in place, so each iteration processes the output
// of the one before, and the handle carries the chaining state from call to call.
void mcrypt_cbc(benchmark::State& state, bool encrypt) {
    auto key = random_bytes(32);
    std::vector<std::uint8_t> iv(32), data = random_bytes(buffer_size);
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                   const_cast<char*>("cbc"), nullptr);
    // The handle is tested first, so a failed open never reaches the init call, which reports its
    // own errors as negative values.
    if (td == MCRYPT_FAILED || mcrypt_generic_init(td, key.data(), 32, iv.data()) < 0) {
        state.SkipWithError("libmcrypt rijndael-256 unavailable");
        return;
    }
    for (auto _ : state) {
        if (encrypt)
            mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
        else
            mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
        benchmark::ClobberMemory();
    }
    // Deinit must come before close, as it releases the cipher state that belongs to the still
    // open module.
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer_size));
}

void BM_Rijndael256CbcDecrypt_Libmcrypt(benchmark::State& state) { mcrypt_cbc(state, false); }
BENCHMARK(BM_Rijndael256CbcDecrypt_Libmcrypt);

void BM_Rijndael256CbcEncrypt_Libmcrypt(benchmark::State& state) { mcrypt_cbc(state, true); }
BENCHMARK(BM_Rijndael256CbcEncrypt_Libmcrypt);

#endif

}  // namespace
