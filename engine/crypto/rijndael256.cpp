// Rijndael-256/256: eight 32-bit columns, 14 rounds, row shifts 0, 1, 3 and 4. The S-boxes
// and the round tables are computed at compile time from the field arithmetic, and the
// static_asserts pin them to the published S-box, so a typo cannot hide in a table literal.
#include "engine/crypto/rijndael256.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Encrypts and decrypts 32-byte blocks, and chains them in CBC mode. Multiplication in GF(2^8) by
// repeated doubling feeds compile-time tables that merge byte substitution with column mixing, so
// an inner round is four lookups and a key XOR per column. The constructor expands the key into
// one schedule for each direction; the block methods only read those schedules, and the CBC
// methods call them block by block in the caller's buffer. Columns are 32-bit words with row 0 in
// the top byte, a convention that the tables, loading, storing and key schedule share.
constexpr std::uint8_t xtime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Adds up the doublings of a that are picked out by the bits of b, where addition is XOR. For a =
// 0x80 and b = 3 the product is 0x80 ^ 0x1b = 0x9b.
constexpr std::uint8_t gf_mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b) {
        if (b & 1) product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

constexpr std::uint32_t pack(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return (std::uint32_t{b0} << 24) | (std::uint32_t{b1} << 16) | (std::uint32_t{b2} << 8) | b3;
}

constexpr std::uint32_t rotr8(std::uint32_t w) { return (w >> 8) | (w << 24); }

struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inv_sbox{};
    // te[r][x]: the MixColumns column of S(x) entering from row r; td the same for the inverse.
    std::array<std::array<std::uint32_t, 256>, 4> te{};
    std::array<std::array<std::uint32_t, 256>, 4> td{};
    std::array<std::uint32_t, 15> rcon{};
};

constexpr Tables make_tables() {
    Tables t;
    // Powers of the generator 3 walk the whole multiplicative group, giving inverses by logs.
    std::array<std::uint8_t, 256> exp{};
    std::array<std::uint8_t, 256> log{};
    std::uint8_t x = 1;
    for (int i = 0; i < 255; ++i) {
        exp[i] = x;
        log[x] = static_cast<std::uint8_t>(i);
        x = gf_mul(x, 3);
    }
    for (int v = 0; v < 256; ++v) {
        // Zero has no logarithm, so it is mapped to itself by hand. The % 255 serves v = 1, whose
        // log is 0: index 255 would read the unset last entry instead of exp[0].
        std::uint8_t inv = v == 0 ? 0 : exp[(255 - log[v]) % 255];
        std::uint8_t s = inv;
        // XORs the inverse with its left rotations by 1 to 4 bits. For v = 1 this gives 0x1f, and
        // 0x1f ^ 0x63 = 0x7c.
        for (int shift = 1; shift <= 4; ++shift)
            s ^= static_cast<std::uint8_t>((inv << shift) | (inv >> (8 - shift)));
        s ^= 0x63;
        t.sbox[v] = s;
        t.inv_sbox[s] = static_cast<std::uint8_t>(v);
    }
    // Needs a second pass, because inv_sbox is filled in the order of S-box outputs and is
    // complete only after the first loop.
    for (int v = 0; v < 256; ++v) {
        std::uint8_t s = t.sbox[v];
        std::uint32_t e = pack(gf_mul(s, 2), s, s, gf_mul(s, 3));
        std::uint8_t i = t.inv_sbox[v];
        std::uint32_t d = pack(gf_mul(i, 14), gf_mul(i, 9), gf_mul(i, 13), gf_mul(i, 11));
        for (int r = 0; r < 4; ++r) {
            t.te[r][v] = e;
            t.td[r][v] = d;
            e = rotr8(e);
            d = rotr8(d);
        }
    }
    std::uint8_t rc = 1;
    for (std::size_t i = 1; i < t.rcon.size(); ++i) {
        t.rcon[i] = pack(rc, 0, 0, 0);
        rc = xtime(rc);
    }
    return t;
}

constexpr Tables T = make_tables();

static_assert(T.sbox[0x00] == 0x63 && T.sbox[0x01] == 0x7c && T.sbox[0x53] == 0xed &&
              T.sbox[0xff] == 0x16);
static_assert(T.inv_sbox[0x63] == 0x00 && T.inv_sbox[0x16] == 0xff);
static_assert(T.te[0][0x00] == 0xc66363a5 && T.td[0][0x00] == 0x51f4a750);
static_assert(T.rcon[10] == 0x36000000);

// Row r of output column j comes from column j + shift[r] (encryption) or j - shift[r].
constexpr int shift1 = 1, shift2 = 3, shift3 = 4;

constexpr std::uint8_t byte_of(std::uint32_t w, int row) {
    return static_cast<std::uint8_t>(w >> (24 - 8 * row));
}

std::uint32_t load(const std::uint8_t* p) { return pack(p[0], p[1], p[2], p[3]); }

void store(std::uint32_t w, std::uint8_t* p) {
    p[0] = byte_of(w, 0);
    p[1] = byte_of(w, 1);
    p[2] = byte_of(w, 2);
    p[3] = byte_of(w, 3);
}

std::uint32_t sub_word(std::uint32_t w) {
    return pack(T.sbox[byte_of(w, 0)], T.sbox[byte_of(w, 1)], T.sbox[byte_of(w, 2)],
                T.sbox[byte_of(w, 3)]);
}

std::uint32_t inv_mix_column(std::uint32_t w) {
    // td undoes the S-box as well, so feed it S(b) to get InvMixColumns alone.
    return T.td[0][T.sbox[byte_of(w, 0)]] ^ T.td[1][T.sbox[byte_of(w, 1)]] ^
           T.td[2][T.sbox[byte_of(w, 2)]] ^ T.td[3][T.sbox[byte_of(w, 3)]];
}

void check_whole_blocks(std::size_t size) {
    if (size % Rijndael256::block_size != 0)
        throw std::invalid_argument("Rijndael256: data length is not a multiple of 32 bytes");
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, key_size> key) {
    constexpr int nk = 8;
    for (int i = 0; i < nk; ++i) enc_keys_[i] = load(key.data() + 4 * i);
    for (std::size_t i = nk; i < schedule_words; ++i) {
        std::uint32_t temp = enc_keys_[i - 1];
        // Every eighth word is rotated left one byte, substituted and mixed with a round constant;
        // the word halfway between is only substituted, an extra step for 256-bit keys.
        if (i % nk == 0)
            temp = sub_word((temp << 8) | (temp >> 24)) ^ T.rcon[i / nk];
        else if (i % nk == 4)
            temp = sub_word(temp);
        enc_keys_[i] = enc_keys_[i - nk] ^ temp;
    }
    // Equivalent inverse cipher: round keys in reverse order, the inner ones through
    // InvMixColumns, so decryption runs the same table-driven round shape.
    for (int round = 0; round <= rounds; ++round)
        for (int j = 0; j < 8; ++j) {
            std::uint32_t w = enc_keys_[(rounds - round) * 8 + j];
            // An inner decryption round mixes columns before it adds its key, so that key must be
            // mixed too; the first and last keys belong to steps without mixing and stay as they
            // are.
            dec_keys_[round * 8 + j] = (round == 0 || round == rounds) ? w : inv_mix_column(w);
        }
}

Rijndael256::~Rijndael256() {
    OPENSSL_cleanse(enc_keys_.data(), sizeof enc_keys_);
    OPENSSL_cleanse(dec_keys_.data(), sizeof dec_keys_);
}

void Rijndael256::encrypt_block(const std::uint8_t* in, std::uint8_t* out) const {
    std::uint32_t s[8], t[8];
    for (int j = 0; j < 8; ++j) s[j] = load(in + 4 * j) ^ enc_keys_[j];
    for (int round = 1; round < rounds; ++round) {
        const std::uint32_t* rk = enc_keys_.data() + round * 8;
        // Builds the new state in t because each column still reads old bytes from three others.
        // The & 7 wraps the column index: for j = 6 and row 2, (6 + 3) & 7 = 1.
        for (int j = 0; j < 8; ++j)
            t[j] = T.te[0][byte_of(s[j], 0)] ^ T.te[1][byte_of(s[(j + shift1) & 7], 1)] ^
                   T.te[2][byte_of(s[(j + shift2) & 7], 2)] ^
                   T.te[3][byte_of(s[(j + shift3) & 7], 3)] ^ rk[j];
        for (int j = 0; j < 8; ++j) s[j] = t[j];
    }
    // The last round has no column mixing, so it takes bare S-box bytes rather than te. The input
    // was fully loaded into s before this, so in and out may be the same block.
    const std::uint32_t* rk = enc_keys_.data() + rounds * 8;
    for (int j = 0; j < 8; ++j)
        store(pack(T.sbox[byte_of(s[j], 0)], T.sbox[byte_of(s[(j + shift1) & 7], 1)],
                   T.sbox[byte_of(s[(j + shift2) & 7], 2)],
                   T.sbox[byte_of(s[(j + shift3) & 7], 3)]) ^
                  rk[j],
              out + 4 * j);
}

void Rijndael256::decrypt_block(const std::uint8_t* in, std::uint8_t* out) const {
    std::uint32_t s[8], t[8];
    for (int j = 0; j < 8; ++j) s[j] = load(in + 4 * j) ^ dec_keys_[j];
    for (int round = 1; round < rounds; ++round) {
        const std::uint32_t* rk = dec_keys_.data() + round * 8;
        // Shifts run the other way here, undoing the row shifts of encryption. A negative index
        // still wraps: for j = 0 and row 3, (0 - 4) & 7 = 4.
        for (int j = 0; j < 8; ++j)
            t[j] = T.td[0][byte_of(s[j], 0)] ^ T.td[1][byte_of(s[(j - shift1) & 7], 1)] ^
                   T.td[2][byte_of(s[(j - shift2) & 7], 2)] ^
                   T.td[3][byte_of(s[(j - shift3) & 7], 3)] ^ rk[j];
        for (int j = 0; j < 8; ++j) s[j] = t[j];
    }
    const std::uint32_t* rk = dec_keys_.data() + rounds * 8;
    for (int j = 0; j < 8; ++j)
        store(pack(T.inv_sbox[byte_of(s[j], 0)], T.inv_sbox[byte_of(s[(j - shift1) & 7], 1)],
                   T.inv_sbox[byte_of(s[(j - shift2) & 7], 2)],
                   T.inv_sbox[byte_of(s[(j - shift3) & 7], 3)]) ^
                  rk[j],
              out + 4 * j);
}

void Rijndael256::cbc_encrypt(std::span<const std::uint8_t, block_size> iv,
                              std::span<std::uint8_t> data) const {
    check_whole_blocks(data.size());
    // A pointer is enough here: the previous block already holds its final cipher text and is not
    // changed again.
    const std::uint8_t* chain = iv.data();
    for (std::size_t at = 0; at < data.size(); at += block_size) {
        std::uint8_t* block = data.data() + at;
        for (std::size_t i = 0; i < block_size; ++i) block[i] ^= chain[i];
        encrypt_block(block, block);
        chain = block;
    }
}

void Rijndael256::cbc_decrypt(std::span<const std::uint8_t, block_size> iv,
                              std::span<std::uint8_t> data) const {
    check_whole_blocks(data.size());
    std::array<std::uint8_t, block_size> chain, next;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (std::size_t at = 0; at < data.size(); at += block_size) {
        std::uint8_t* block = data.data() + at;
        // Decryption overwrites the block, so its cipher text must be saved first; the next block
        // is XORed with it.
        std::copy(block, block + block_size, next.begin());
        decrypt_block(block, block);
        for (std::size_t i = 0; i < block_size; ++i) block[i] ^= chain[i];
        chain = next;
    }
}

}  // namespace engine
