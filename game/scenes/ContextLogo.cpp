#include "game/scenes/ContextLogo.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/SurfaceChain.h"

ContextLogo::ContextLogo()
{
    bDead = true;
    fireAlsoEscapes = true;
    children.append(new Sprite(0, 0, global->imgQwlogo));
    global->sndMelorise->play(false);
}

void ContextLogo::update()
{
    // Tested before the clock advances.
    if (isTime(GLINT_TIME)) {
        // The glint chain ends after its last frame, so the sprite plays once and dies.
        children.append(new Sprite(418, 377, global->imgQwlogoglint->getSurf(0)));
    }
    if (isTime(END_TIME)) {
        finished = true;
    }
    Context::update();
}

void ContextLogo::deactivate()
{
    global->sndMelorise->stop();
}
