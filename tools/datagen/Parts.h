#pragma once
// The pieces of the interface art and of the sounds, each adding its own members.
#include "tools/datagen/AssetSink.h"

#include <cairo.h>

namespace datagen {

void buildFonts(AssetSink& sink);
void buildMenuArt(AssetSink& sink);      // loading bar, menu item, cursor, HUD, icons, wipe, sky
void buildPictures(AssetSink& sink);     // logos, splashes, title, ending
void buildEffects(AssetSink& sink);      // the sound effects
void buildMusic(AssetSink& sink);        // the music pieces and their format sample

// The sky tile, also the backdrop of the title and ending pictures: 640 × 480, seamless.
void paintSky(cairo_surface_t* surface);

}  // namespace datagen
