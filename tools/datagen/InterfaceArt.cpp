#include "tools/datagen/AssetSink.h"
#include "tools/datagen/Draw.h"

namespace datagen {

void buildInterfaceArt(AssetSink& sink)
{
    Canvas logo(200, 100);
    setColour(logo.cr(), 0xFF8040);
    cairo_paint(logo.cr());
    sink.addImage("channelLogo.bmp", logo.surface());
}

}  // namespace datagen
