/*
 * Groups the interface and sound builders into two entry points that fill a caller's sink.
 */
#include "tools/datagen/Parts.h"

namespace datagen {

void buildInterfaceArt(AssetSink& sink)
{
    buildMenuArt(sink);
    buildFonts(sink);
    buildPictures(sink);
}

void buildSounds(AssetSink& sink)
{
    buildEffects(sink);
    buildMusic(sink);
}

}  // namespace datagen
