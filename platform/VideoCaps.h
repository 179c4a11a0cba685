#pragma once
// The display device's capabilities, field for field as the draw service's log lists them,
// and the flag names of each kind of flag field. A flag's bit is its place in its kind's
// list (bit 0 for the first name).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

enum class CapsKind { Caps, Caps2, ColorKey, Effects, AlphaEffects, Palette, Stereo, BitDepths, ConstBitDepths };

const std::vector<std::string>& capsFlagNames(CapsKind kind);
// The flag word with the named flags set; a name not of the kind sets nothing.
uint32_t capsFlags(CapsKind kind, std::initializer_list<const char*> names);

struct VideoCaps {
    uint32_t dwCaps = 0;
    uint32_t dwCaps2 = 0;
    uint32_t dwCKeyCaps = 0;
    uint32_t dwFXCaps = 0;
    uint32_t dwFXAlphaCaps = 0;
    uint32_t dwPalCaps = 0;
    uint32_t dwSVCaps = 0;
    uint32_t dwAlphaBltConstBitDepths = 0;
    uint32_t dwAlphaBltPixelBitDepths = 0;
    uint32_t dwAlphaBltSurfaceBitDepths = 0;
    uint32_t dwAlphaOverlayConstBitDepths = 0;
    uint32_t dwAlphaOverlayPixelBitDepths = 0;
    uint32_t dwAlphaOverlaySurfaceBitDepths = 0;
    uint32_t dwVidMemTotal = 0;
    uint32_t dwVidMemFree = 0;
    uint32_t dwMaxVisibleOverlays = 0;
    uint32_t dwCurrVisibleOverlays = 0;
    uint32_t dwNumFourCCCodes = 0;
    uint32_t dwAlignBoundarySrc = 0;
    uint32_t dwAlignSizeSrc = 0;
    uint32_t dwAlignBoundaryDest = 0;
    uint32_t dwAlignSizeDest = 0;
    uint32_t dwAlignStrideAlign = 0;
    uint32_t dwMinOverlayStretch = 0;
    uint32_t dwMaxOverlayStretch = 0;
    uint32_t dwSVBCaps = 0;
    uint32_t dwSVBCaps2 = 0;
    uint32_t dwSVBCKeyCaps = 0;
    uint32_t dwSVBFXCaps = 0;
    uint32_t dwVSBCaps = 0;
    uint32_t dwVSBCKeyCaps = 0;
    uint32_t dwVSBFXCaps = 0;
    uint32_t dwSSBCaps = 0;
    uint32_t dwSSBCKeyCaps = 0;
    uint32_t dwSSBFXCaps = 0;
    uint32_t dwMaxVideoPorts = 0;
    uint32_t dwCurrVideoPorts = 0;
    uint32_t dwNLVBCaps = 0;
    uint32_t dwNLVBCaps2 = 0;
    uint32_t dwNLVBCKeyCaps = 0;
    uint32_t dwNLVBFXCaps = 0;
};

// What a software device that blits, keys, stretches, clips and fills offers.
VideoCaps softwareCaps(uint32_t memoryBytes);

}  // namespace platform
