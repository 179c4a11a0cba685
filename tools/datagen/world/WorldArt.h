#pragma once
// The game-world art: the pieces of buildWorldArt and the drawing they share.
#include "tools/datagen/AssetSink.h"
#include "tools/datagen/Draw.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

namespace datagen::world {

void buildShips(AssetSink& sink);      // fighters, shield, rotating and side-view ships, flames
void buildChickens(AssetSink& sink);   // the eight colours, attack, sergeant, boss, umbrella, intro, feather
void buildEnemies(AssetSink& sink);    // eggs, the mother-hen ship, the saucer, asteroids
void buildShots(AssetSink& sink);      // crystals, zigzags, laser, enemy shot, missile
void buildBonuses(AssetSink& sink);    // food, coin, atom, gift boxes, pick-up sparkle
void buildParticles(AssetSink& sink);  // sparks and smoke
void buildScenery(AssetSink& sink);    // the cut-scene props
void buildPlanets(AssetSink& sink);    // the solar system, pluto to the sun

// Adds the canvas as a keyed image cut to the smallest box centred on the canvas centre
// that holds all its ink with a pixel of key colour round it. The game puts a sprite's
// hotspot at the image centre, so a frame cut this way keeps the drawing's origin there
// however lopsided the drawing is (a wing up, a turned ship); a plain tight crop would
// shift the picture between frames. A drawing that reaches the canvas's edge would be cut,
// so the builder stops there.
void addCentred(AssetSink& sink, const std::string& name, const Canvas& canvas);

// The same for a 640 × 480 canvas that is the screen the picture is shown on: the drawing
// may run off the screen, and along that axis the picture keeps the screen's extent.
void addOnScreen(AssetSink& sink, const std::string& name, const Canvas& canvas);

// Own: each frame cut to its own drawing. Common: every frame cut to one box that holds
// the drawings of all of them, so that the chain keeps one size (and one collision radius).
enum class FrameSize { Own, Common };

// Draws count frames on size × size canvases with the origin at the centre and adds them
// cut as addCentred does. draw(cr, i) draws frame i.
void addCentredChain(AssetSink& sink, const std::string& chain, int count, int size,
                     const std::function<void(cairo_t*, int)>& draw, FrameSize frameSize = FrameSize::Own);

// A rotation chain whose frames are cut by addCentred: frame 0 points up and the frames
// turn clockwise. drawUp draws the picture pointing up, centred on the origin.
void addCentredRotation(AssetSink& sink, const std::string& chain, int count, int size,
                        const std::function<void(cairo_t*)>& drawUp);

// A darker shade for outlines.
inline uint32_t shade(uint32_t colour, double t = 0.45) { return mixColour(colour, 0x101018, t); }
// A lighter tint for highlights.
inline uint32_t tint(uint32_t colour, double t = 0.45) { return mixColour(colour, 0xFFFFFF, t); }

// The cartoon chicken every enemy wave is made of, seen from the front, centred on the
// origin: about 56 × 41 at scale 1 with the wings level. wing runs from 0 (wings raised)
// to 1 (wings lowered).
struct ChickenLook {
    uint32_t body = 0xFFFFFF;
    uint32_t comb = 0xE8282C;
    bool angry = false;
    bool helmet = false;   // the sergeant's
    bool crown = false;    // the boss's
};
void drawChickenFront(cairo_t* cr, const ChickenLook& look, double wing, double scale);

// The same chicken flying to the right, seen from the side, centred on the origin: about
// 48 wide at scale 1.
void drawChickenSide(cairo_t* cr, const ChickenLook& look, double wing, double scale);

// Fills the pinholes of a drawing: pockets of key colour that the drawing encloses and
// that are at most maxArea pixels, left where two outlines nearly meet (a wing against the
// body). Each takes the darkest colour round it, that of the outlines.
void sealPinholes(cairo_surface_t* surface, int maxArea = 6);

}  // namespace datagen::world
