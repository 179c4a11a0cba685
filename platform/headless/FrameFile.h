#pragma once
// A captured picture as a file a person can open: a 24-bit bottom-up BMP with the plain
// 40-byte header, or an 8-bit RGB PNG. Both encoders are our own, so that a picture gives
// the same bytes with every version of every library on every machine.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct CapturedFrame;

std::vector<uint8_t> encodeFrameBmp(const CapturedFrame& frame);
std::vector<uint8_t> encodeFramePng(const CapturedFrame& frame);

// The file's form by its name: PNG when it ends in ".png" (in any case), BMP otherwise.
bool isPngName(const std::string& path);

// Writes the picture in the form its name asks for. False when the picture is empty or the
// file cannot be written whole, with the reason in `error` when one is given.
bool writeFrameFile(const CapturedFrame& frame, const std::string& path, std::string* error = nullptr);

}  // namespace platform
