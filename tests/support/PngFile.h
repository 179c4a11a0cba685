#pragma once
// A captured picture written as a PNG file for a person to look at: 8-bit RGB, stored
// without compression (the file is about as large as the pixels).
#include "platform/headless/HeadlessVideo.h"

#include <string>

// False when the picture is empty or the file cannot be written.
bool writeFramePng(const platform::CapturedFrame& frame, const std::string& path);
