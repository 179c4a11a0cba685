#pragma once
// The MD5 message digest (RFC 1321) of a byte string, given as 32 lower-case
// hexadecimal digits. Feed it with update/updateString, then call final() once.
#include <cstdint>
#include <string>

class MD5 {
public:
    MD5();
    virtual ~MD5() = default;

    void update(const char* data, unsigned length);
    // The bytes of the text, without a terminating NUL.
    void updateString(const std::string& text);
    // Pads the message, and gives the digest. The object is not used afterwards.
    std::string final();

private:
    void transform(const uint8_t block[64]);

    uint8_t buffer[64] = {};
    // Bits added so far, modulo 2^64, low word first.
    uint32_t count[2] = {0, 0};
    uint32_t state[4];
};
