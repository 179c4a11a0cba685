#pragma once
// Where the data builder's drawing and synthesis code puts what it makes. Names are
// archive member names ("gfx/chicken-boss_0.bmp", "sfx/fx39trimmed-16k.wav").
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

enum class Keying {
    Keyed,   // black is transparent: flattened by alpha and cropped to the ink
    Opaque,  // shown as drawn, black included; never cropped
};

class AssetSink {
public:
    virtual ~AssetSink() = default;

    // Takes a drawn CAIRO_FORMAT_ARGB32 surface (the caller keeps ownership) and stores it
    // as a 24-bit bottom-up BMP. Keyed images are flattened (alpha below one half becomes
    // pure black; the rest the un-premultiplied colour with every channel at least 8) and,
    // when crop is true, cropped to their visible pixels with a pixel of key colour all round.
    virtual void addImage(const std::string& name, cairo_surface_t* surface,
                          Keying keying = Keying::Keyed, bool crop = true) = 0;

    // Any other member: a WAV file, or bytes made by hand.
    virtual void addFile(const std::string& name, std::vector<uint8_t> bytes) = 0;
};

// The builder's parts, each adding its assets to the sink.
void buildInterfaceArt(AssetSink& sink);   // fonts, menus, HUD, splashes, title, ending, wipe, sky
void buildSounds(AssetSink& sink);         // every sound effect and music piece
void buildWorldArt(AssetSink& sink);       // ships, chickens, bosses, shots, bonuses, effects, scenery

}  // namespace datagen
