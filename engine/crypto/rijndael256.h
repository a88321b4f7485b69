// Rijndael with a 256-bit block and a 256-bit key (not AES, which fixes the block at 128 bits),
// table-driven, with CBC over whole blocks. The ad configuration cipher is built on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class Rijndael256 {
public:
    static constexpr std::size_t block_size = 32;
    static constexpr std::size_t key_size = 32;
    static constexpr int rounds = 14;

    explicit Rijndael256(std::span<const std::uint8_t, key_size> key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    void encrypt_block(const std::uint8_t* in, std::uint8_t* out) const;
    void decrypt_block(const std::uint8_t* in, std::uint8_t* out) const;

    // In place; data.size() must be a multiple of block_size (throws std::invalid_argument).
    void cbc_encrypt(std::span<const std::uint8_t, block_size> iv, std::span<std::uint8_t> data) const;
    void cbc_decrypt(std::span<const std::uint8_t, block_size> iv, std::span<std::uint8_t> data) const;

private:
    static constexpr std::size_t schedule_words = 8 * (rounds + 1);
    std::array<std::uint32_t, schedule_words> enc_keys_{};
    std::array<std::uint32_t, schedule_words> dec_keys_{};
};

}  // namespace engine
