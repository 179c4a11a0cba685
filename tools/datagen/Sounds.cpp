/*
 * Defines buildSounds with an empty body, so it adds no sounds.
 */
#include "tools/datagen/AssetSink.h"

namespace datagen {

void buildSounds(AssetSink&) {}

}  // namespace datagen
