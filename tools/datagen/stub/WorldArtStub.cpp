// Stands in for the game-world art while tools/datagen/world/ has no sources, so that the
// builder links and the archive holds everything else.
#include "tools/datagen/AssetSink.h"

namespace datagen {

void buildWorldArt(AssetSink&) {}

}  // namespace datagen
