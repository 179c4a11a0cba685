/*
 * Turns capability flag names into bit words and fills in the capabilities of a software display
 * device. The order of the lists is the data here: capsFlagNames hands out one ordered list per
 * kind, capsFlags makes each name's index its bit number, and softwareCaps builds its words
 * through capsFlags alone. Inserting, removing or reordering a name therefore changes the bits of
 * the names after it, and whoever decodes a word must use the list of the same kind.
 */
#include "platform/VideoCaps.h"

#include <cstring>

namespace platform {

namespace {

// Keeps the order in which the names are written, since that order becomes the bit numbers.
std::vector<std::string> prefixed(const char* prefix, std::initializer_list<const char*> names)
{
    std::vector<std::string> list;
    for (const char* name : names) list.push_back(std::string(prefix) + name);
    return list;
}

}  // namespace

const std::vector<std::string>& capsFlagNames(CapsKind kind)
{
    // All the lists are built on the first call, whatever kind is asked for, and live until the
    // program ends, so the returned references stay valid. Bits are places in these lists and need
    // not equal the constants of the DirectDraw headers: DDCAPS_BLT is the ninth name, so its bit
    // is 8 and its value 0x100.
    static const std::vector<std::string> caps = prefixed(
        "DDCAPS_", {"3D", "ALIGNBOUNDARYDEST", "ALIGNBOUNDARYSRC", "ALIGNSIZEDEST", "ALIGNSIZESRC", "ALIGNSTRIDE",
                    "ALPHA", "BANKSWITCHED", "BLT", "BLTCOLORFILL", "BLTDEPTHFILL", "BLTFOURCC", "BLTQUEUE",
                    "BLTSTRETCH", "CANBLTSYSMEM", "CANCLIP", "CANCLIPSTRETCHED", "COLORKEY", "COLORKEYHWASSIST",
                    "GDI", "NOHARDWARE", "OVERLAY", "OVERLAYCANTCLIP", "OVERLAYFOURCC", "OVERLAYSTRETCH", "PALETTE",
                    "PALETTEVSYNC", "READSCANLINE", "VBI", "ZBLTS", "ZOVERLAYS"});
    static const std::vector<std::string> caps2 = prefixed(
        "DDCAPS2_", {"AUTOFLIPOVERLAY", "CANAUTOGENMIPMAP", "CANBOBHARDWARE", "CANBOBINTERLEAVED",
                     "CANBOBNONINTERLEAVED", "CANCALIBRATEGAMMA", "CANDROPZ16BIT", "CANFLIPODDEVEN",
                     "CANMANAGERESOURCE", "CANMANAGETEXTURE", "CANRENDERWINDOWED", "CERTIFIED",
                     "COLORCONTROLOVERLAY", "COLORCONTROLPRIMARY", "COPYFOURCC", "FLIPINTERVAL", "FLIPNOVSYNC",
                     "NO2DDURING3DSCENE", "NONLOCALVIDMEM", "NONLOCALVIDMEMCAPS", "NOPAGELOCKREQUIRED",
                     "PRIMARYGAMMA", "STEREO", "SYSTONONLOCAL_AS_SYSTOLOCAL", "TEXMANINNONLOCALVIDMEM", "VIDEOPORT",
                     "WIDESURFACES"});
    static const std::vector<std::string> colorKey = prefixed(
        "DDCKEYCAPS_", {"DESTBLT", "DESTBLTCLRSPACE", "DESTBLTCLRSPACEYUV", "DESTBLTYUV", "DESTOVERLAY",
                        "DESTOVERLAYCLRSPACE", "DESTOVERLAYCLRSPACEYUV", "DESTOVERLAYONEACTIVE", "DESTOVERLAYYUV",
                        "NOCOSTOVERLAY", "SRCBLT", "SRCBLTCLRSPACE", "SRCBLTCLRSPACEYUV", "SRCBLTYUV", "SRCOVERLAY",
                        "SRCOVERLAYCLRSPACE", "SRCOVERLAYCLRSPACEYUV", "SRCOVERLAYONEACTIVE", "SRCOVERLAYYUV"});
    static const std::vector<std::string> effects = prefixed(
        "DDFXCAPS_", {"BLTALPHA", "BLTARITHSTRETCHY", "BLTARITHSTRETCHYN", "BLTFILTER", "BLTMIRRORLEFTRIGHT",
                      "BLTMIRRORUPDOWN", "BLTROTATION", "BLTROTATION90", "BLTSHRINKX", "BLTSHRINKXN", "BLTSHRINKY",
                      "BLTSHRINKYN", "BLTSTRETCHX", "BLTSTRETCHXN", "BLTSTRETCHY", "BLTSTRETCHYN", "OVERLAYALPHA",
                      "OVERLAYARITHSTRETCHY", "OVERLAYARITHSTRETCHYN", "OVERLAYDEINTERLACE", "OVERLAYFILTER",
                      "OVERLAYMIRRORLEFTRIGHT", "OVERLAYMIRRORUPDOWN", "OVERLAYSHRINKX", "OVERLAYSHRINKXN",
                      "OVERLAYSHRINKY", "OVERLAYSHRINKYN", "OVERLAYSTRETCHX", "OVERLAYSTRETCHXN",
                      "OVERLAYSTRETCHY", "OVERLAYSTRETCHYN"});
    static const std::vector<std::string> alphaEffects = prefixed(
        "DDFXALPHACAPS_", {"BLTALPHAEDGEBLEND", "BLTALPHAPIXELS", "BLTALPHAPIXELSNEG", "BLTALPHASURFACES",
                           "BLTALPHASURFACESNEG", "OVERLAYALPHAEDGEBLEND", "OVERLAYALPHAPIXELS",
                           "OVERLAYALPHAPIXELSNEG", "OVERLAYALPHASURFACES", "OVERLAYALPHASURFACESNEG"});
    static const std::vector<std::string> palette = prefixed(
        "DDPCAPS_", {"1BIT", "2BIT", "4BIT", "8BIT", "8BITENTRIES", "ALLOW256", "ALPHA", "INITIALIZE",
                     "PRIMARYSURFACE", "PRIMARYSURFACELEFT", "VSYNC"});
    static const std::vector<std::string> stereo = {"DDSVCAPS_STEREOSEQUENTIAL"};
    static const std::vector<std::string> depths = {"DDBD_1", "DDBD_2", "DDBD_4", "DDBD_8"};
    // Without DDBD_1 each name moves down by one: DDBD_2 is bit 0 here but bit 1 in the list
    // above, so words of the two kinds cannot be compared or combined directly.
    static const std::vector<std::string> constDepths = {"DDBD_2", "DDBD_4", "DDBD_8"};
    switch (kind) {
    case CapsKind::Caps: return caps;
    case CapsKind::Caps2: return caps2;
    case CapsKind::ColorKey: return colorKey;
    case CapsKind::Effects: return effects;
    case CapsKind::AlphaEffects: return alphaEffects;
    case CapsKind::Palette: return palette;
    case CapsKind::Stereo: return stereo;
    case CapsKind::BitDepths: return depths;
    case CapsKind::ConstBitDepths: return constDepths;
    }
    // Each enumerator has returned by now; this serves only a value cast from outside the enum.
    return stereo;
}

// Compares by text, so each name must be spelled in full with its prefix and must not be null. A
// repeated name is harmless because bits are OR-ed. For Effects, DDFXCAPS_BLTSHRINKX (index 8) and
// DDFXCAPS_BLTSTRETCHX (index 12) give 0x1100.
uint32_t capsFlags(CapsKind kind, std::initializer_list<const char*> names)
{
    const std::vector<std::string>& list = capsFlagNames(kind);
    uint32_t flags = 0;
    for (const char* name : names) {
        for (size_t i = 0; i < list.size(); ++i) {
            // The shift is defined only for indexes below 32, so no list may grow past 32 names;
            // the longest now hold 31.
            if (list[i] == name) flags |= 1u << i;
        }
    }
    return flags;
}

// Fields not assigned here keep the zero of their initialisers, which reports the feature as
// absent.
VideoCaps softwareCaps(uint32_t memoryBytes)
{
    VideoCaps caps;
    caps.dwCaps = capsFlags(CapsKind::Caps, {"DDCAPS_BLT", "DDCAPS_BLTCOLORFILL", "DDCAPS_BLTSTRETCH",
                                             "DDCAPS_CANBLTSYSMEM", "DDCAPS_CANCLIP", "DDCAPS_CANCLIPSTRETCHED",
                                             "DDCAPS_COLORKEY", "DDCAPS_NOHARDWARE"});
    caps.dwCaps2 = capsFlags(CapsKind::Caps2, {"DDCAPS2_CANRENDERWINDOWED", "DDCAPS2_FLIPNOVSYNC",
                                               "DDCAPS2_WIDESURFACES"});
    caps.dwCKeyCaps = capsFlags(CapsKind::ColorKey, {"DDCKEYCAPS_SRCBLT"});
    caps.dwFXCaps = capsFlags(CapsKind::Effects, {"DDFXCAPS_BLTSHRINKX", "DDFXCAPS_BLTSHRINKY",
                                                  "DDFXCAPS_BLTSTRETCHX", "DDFXCAPS_BLTSTRETCHY"});
    // Nothing is subtracted for surfaces already made, so free and total start out equal.
    caps.dwVidMemTotal = memoryBytes;
    caps.dwVidMemFree = memoryBytes;
    // The SVB, VSB and SSB groups repeat the main words, so these copies must come after dwCaps,
    // dwCKeyCaps and dwFXCaps are set; a flag added above reaches the three groups by itself.
    caps.dwSVBCaps = caps.dwCaps;
    caps.dwSVBCKeyCaps = caps.dwCKeyCaps;
    caps.dwSVBFXCaps = caps.dwFXCaps;
    caps.dwVSBCaps = caps.dwCaps;
    caps.dwVSBCKeyCaps = caps.dwCKeyCaps;
    caps.dwVSBFXCaps = caps.dwFXCaps;
    caps.dwSSBCaps = caps.dwCaps;
    caps.dwSSBCKeyCaps = caps.dwCKeyCaps;
    caps.dwSSBFXCaps = caps.dwFXCaps;
    return caps;
}

}  // namespace platform
