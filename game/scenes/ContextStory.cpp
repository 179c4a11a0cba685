/*
 * Scrolls the closing story over a moving sky, one step per update, until the last line has left
 * the top. The constructor fills children with the lines in reading order, and the shared scroll
 * function draws them and moves scrollOffset.
 */
#include "game/scenes/ContextStory.h"

#include "Global.h"
#include "game/scenes/CreditLine.h"

ContextStory::ContextStory() : background(false)
{
    background.targetSpeed[1] = -1.0;
    bDead = true;
    fireAlsoEscapes = true;
    wipe = true;

    Font* big = global->fontBig;
    Font* small = global->fontSmall;
    // Empty texts are lines too and take up 22 pixels each, which makes the gaps between
    // paragraphs.
    appendCreditLines(children, {
        {"with the destruction of the mother-hen ship,", small},
        {"the last of the pluckstormbrood flee the solar system,", small},
        {"never to return again...", small},
        {"", small},
        {"", small},
        {"", small},
        {"...at least not until the sequel comes out.", small},
        {"", small},
        {"", small},
        {"", small},
        {"as for our hero,", small},
        {"he returned to his favourite spot", small},
        {"at the \"space burger\",", small},
        {"content in the knowledge", small},
        {"that the future of chicken burgers", small},
        {"was safe once more.", small},
        {"", small},
        {"", small},
        {"", small},
        {"congratulations!", big},
        {"", small},
        {"you have successfully completed this adventure.", small},
        {"you have cleaned up every planet in the solar system", small},
        {"from invading chickens and made sure that", small},
        {"humanity will forever be in your debt.", small},
        {"well done!", small},
    });
}

void ContextStory::update()
{
    // The last of the 26 lines starts at y 25 * 22 + 545 = 1095, so the scroll ends on the 1197th
    // update.
    if (scrollCreditLines(children, background, scrollOffset, lineSpacing, scrollStep)) {
        finished = true;
    }
}
