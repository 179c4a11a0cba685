/*
 * Encodes a captured frame as BMP or PNG bytes and writes them to a file. For PNG the rows are
 * laid out as raw bytes, compressed by a small deflate encoder (BitWriter, then putSymbol and
 * putMatch, driven by deflate), wrapped as a zlib stream and framed in chunks with a CRC.
 * writeFrameFile rejects an empty frame, picks the encoder by the file's name and passes the bytes
 * to writeBytes.
 */
#include "platform/headless/FrameFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/headless/HeadlessVideo.h"

namespace platform {

namespace {

void put16le(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32le(std::vector<uint8_t>& out, uint32_t value)
{
    put16le(out, value & 0xFFFF);
    put16le(out, value >> 16);
}

// PNG lengths, sizes and check values are big-endian, unlike the fields of a BMP.
void put32be(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// The sign tests come first, so negative sizes never reach the casts to size_t. A frame with fewer
// pixels than its size promises counts as empty too, which keeps the encoders from reading past
// the end.
bool isEmpty(const CapturedFrame& frame)
{
    return frame.width <= 0 || frame.height <= 0 ||
           frame.pixels.size() < static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height);
}

// The CRC of PNG chunks (ISO 3309, reflected polynomial 0xEDB88320).
uint32_t crc32(const uint8_t* data, size_t size)
{
    // Each entry is the CRC effect of one byte value, worked out once on the first call so that
    // the loop below can take whole bytes instead of bits.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count; from zero they would leave the CRC
    // unchanged.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// The check value that ends a zlib stream.
uint32_t adler32(const std::vector<uint8_t>& data)
{
    // The modulus is below 65536, so both sums fit in 16 bits and pack into one word. The single
    // byte 97 gives a = 98 and b = 98, hence 0x00620062.
    constexpr uint32_t MOD = 65521;
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % MOD;
        b = (b + a) % MOD;
    }
    return (b << 16) | a;
}

// Deflate's bit order: values go in from their lowest bit, Huffman codes from their highest.
class BitWriter {
public:
    // Keeps a reference to the vector, which must outlive the writer.
    explicit BitWriter(std::vector<uint8_t>& out) : out(out) {}

    void put(uint32_t value, int count)
    {
        // At most 7 bits are pending on entry and the largest field here has 13, so 32 bits
        // suffice. The value must have no bits set above count, or they would spill into the next
        // field.
        bits |= value << used;
        used += count;
        while (used >= 8) {
            out.push_back(static_cast<uint8_t>(bits));
            bits >>= 8;
            used -= 8;
        }
    }
    void putCode(uint32_t code, int length)
    {
        // put sends the lowest bit first, so the code is mirrored: 110 of length 3 becomes 011 and
        // leaves as 1, 1, 0.
        uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) {
            reversed = (reversed << 1) | ((code >> i) & 1);
        }
        put(reversed, length);
    }
    void flush()
    {
        // The last partial byte is filled up with zero bits; without this step the end of the
        // stream would be lost.
        if (used > 0) {
            out.push_back(static_cast<uint8_t>(bits));
        }
        bits = 0;
        used = 0;
    }

private:
    std::vector<uint8_t>& out;
    uint32_t bits = 0;
    int used = 0;
};

// Deflate's fixed Huffman code for literals, the end of the block (256) and lengths.
void putSymbol(BitWriter& w, int symbol)
{
    // The four ranges have different code lengths, yet no code is the start of another, so a
    // decoder needs no separators. Literal 200 becomes 0x190 + 56 = 0x1C8 in 9 bits; the end mark
    // 256 is seven zero bits.
    if (symbol < 144) {
        w.putCode(0x30 + symbol, 8);
    } else if (symbol < 256) {
        w.putCode(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        w.putCode(symbol - 256, 7);
    } else {
        w.putCode(0xC0 + symbol - 280, 8);
    }
}

// Entry l belongs to symbol 257 + l: a length is its base plus a number held in that many extra
// bits. The distance tables work the same way.
constexpr std::array<uint16_t, 29> LENGTH_BASE = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> DISTANCE_BASE = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                    33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DISTANCE_EXTRA = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr size_t MAX_MATCH = 258;
constexpr size_t MAX_DISTANCE = 32768;

// The index of the last base not above value.
template <size_t N>
size_t baseIndex(const std::array<uint16_t, N>& bases, size_t value)
{
    // The value must be at least the first base, or the subtraction wraps round. Length 14 finds
    // 15 at index 10 as the first larger base and so returns 9, whose base is 13.
    return static_cast<size_t>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

// Length 14 at distance 100 is sent as symbol 266 with 1 in one extra bit, then distance code 13
// (base 97) with 3 in five extra bits.
void putMatch(BitWriter& w, size_t length, size_t distance)
{
    const size_t l = baseIndex(LENGTH_BASE, length);
    putSymbol(w, 257 + static_cast<int>(l));
    w.put(static_cast<uint32_t>(length - LENGTH_BASE[l]), LENGTH_EXTRA[l]);
    const size_t d = baseIndex(DISTANCE_BASE, distance);
    w.putCode(static_cast<uint32_t>(d), 5);
    w.put(static_cast<uint32_t>(distance - DISTANCE_BASE[d]), DISTANCE_EXTRA[d]);
}

// One fixed-Huffman block. A game's picture is mostly runs of one colour and rows like the
// row above, so the only matches looked for are the previous pixel and the pixel above:
// fast, and far smaller than the raw rows.
std::vector<uint8_t> deflate(const std::vector<uint8_t>& raw, size_t stride, size_t pixelBytes)
{
    std::vector<uint8_t> out;
    BitWriter w(out);
    w.put(1, 1);  // the last block
    w.put(1, 2);  // fixed Huffman codes
    const size_t size = raw.size();
    size_t i = 0;
    while (i < size) {
        size_t bestLength = 0;
        size_t bestDistance = 0;
        // The nearer distance is tried first and replaced only by a strictly longer match, so ties
        // keep the cheaper short distance. A distance reaching before the start, or beyond
        // deflate's window, is skipped; a very wide picture then still gets its previous-pixel
        // matches.
        for (size_t distance : {pixelBytes, stride}) {
            if (distance > i || distance > MAX_DISTANCE) {
                continue;
            }
            const size_t limit = std::min(MAX_MATCH, size - i);
            size_t length = 0;
            // A match may run into the bytes it is producing, since the decoder copies byte by
            // byte: after one 3-byte pixel, a whole run of that colour is matched at distance 3.
            while (length < limit && raw[i + length] == raw[i + length - distance]) {
                ++length;
            }
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
            }
        }
        // Deflate has no length symbol below 3, so shorter matches go out as literals.
        if (bestLength >= LENGTH_BASE[0]) {
            putMatch(w, bestLength, bestDistance);
            i += bestLength;
        } else {
            putSymbol(w, raw[i]);
            ++i;
        }
    }
    putSymbol(w, 256);
    w.flush();
    return out;
}

void putChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data)
{
    // The length counts the data alone while the CRC covers type and data, hence start is taken
    // after the length is written. IEND has no data, so its CRC covers just the type.
    put32be(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32be(png, crc32(png.data() + start, png.size() - start));
}

bool writeBytes(const std::vector<uint8_t>& bytes, const std::string& path, std::string* error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        if (error != nullptr) *error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved because fclose may overwrite errno. The file is closed even after a failed write, and
    // a failed close counts as failure because buffered bytes may reach the disk only then.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (error != nullptr) *error = std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> encodeFrameBmp(const CapturedFrame& frame)
{
    if (isEmpty(frame)) return {};
    // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(frame.width) * 3 + 3) & ~3u;
    const uint32_t dataSize = rowBytes * static_cast<uint32_t>(frame.height);
    constexpr uint32_t HEADERS = 14 + 40;
    std::vector<uint8_t> bmp;
    bmp.reserve(HEADERS + dataSize);
    bmp.push_back('B');
    bmp.push_back('M');
    put32le(bmp, HEADERS + dataSize);
    put32le(bmp, 0);
    put32le(bmp, HEADERS);
    put32le(bmp, 40);
    put32le(bmp, static_cast<uint32_t>(frame.width));
    put32le(bmp, static_cast<uint32_t>(frame.height));  // positive: the bottom row first
    put16le(bmp, 1);
    put16le(bmp, 24);
    put32le(bmp, 0);  // no compression
    put32le(bmp, dataSize);
    for (int field = 0; field < 4; ++field) {
        put32le(bmp, 0);  // no resolution, no colour table
    }
    for (int y = frame.height - 1; y >= 0; --y) {
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t pixel = frame.at(x, y);
            bmp.push_back(static_cast<uint8_t>(pixel));
            bmp.push_back(static_cast<uint8_t>(pixel >> 8));
            bmp.push_back(static_cast<uint8_t>(pixel >> 16));
        }
        bmp.resize(bmp.size() + (rowBytes - static_cast<uint32_t>(frame.width) * 3), 0);
    }
    return bmp;
}

std::vector<uint8_t> encodeFramePng(const CapturedFrame& frame)
{
    if (isEmpty(frame)) return {};
    constexpr size_t PIXEL_BYTES = 3;
    // Counts the filter byte before each row, so going back one stride lands on the same column of
    // the row above. Width 2 gives 7.
    const size_t stride = 1 + static_cast<size_t>(frame.width) * PIXEL_BYTES;
    std::vector<uint8_t> raw;
    raw.reserve(stride * static_cast<size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        raw.push_back(0);  // the row is not filtered
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t pixel = frame.at(x, y);
            raw.push_back(static_cast<uint8_t>(pixel >> 16));
            raw.push_back(static_cast<uint8_t>(pixel >> 8));
            raw.push_back(static_cast<uint8_t>(pixel));
        }
    }

    std::vector<uint8_t> header;
    put32be(header, static_cast<uint32_t>(frame.width));
    put32be(header, static_cast<uint32_t>(frame.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace

    // The two bytes read as one big-endian number must divide by 31, as 0x7801 does, so neither
    // can be changed alone.
    std::vector<uint8_t> stream = {0x78, 0x01};  // deflate with a 32 KiB window, no dictionary
    const std::vector<uint8_t> blocks = deflate(raw, stride, PIXEL_BYTES);
    stream.insert(stream.end(), blocks.begin(), blocks.end());
    // This check value covers the uncompressed rows, while the chunk's CRC covers the compressed
    // stream.
    put32be(stream, adler32(raw));

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", stream);
    putChunk(png, "IEND", {});
    return png;
}

bool isPngName(const std::string& path)
{
    if (path.size() < 4) return false;
    std::string ending = path.substr(path.size() - 4);
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return ending == ".png";
}

bool writeFrameFile(const CapturedFrame& frame, const std::string& path, std::string* error)
{
    if (isEmpty(frame)) {
        if (error != nullptr) *error = "no picture was presented";
        return false;
    }
    return writeBytes(isPngName(path) ? encodeFramePng(frame) : encodeFrameBmp(frame), path, error);
}

}  // namespace platform
