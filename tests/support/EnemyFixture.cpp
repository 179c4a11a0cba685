/*
 * Starts a game in a chosen system and hands out the sounds played, emptying the event log at each
 * read.
 */
#include "tests/support/EnemyFixture.h"

#include "game/play/ContextGame.h"
#include "platform/headless/HeadlessAudio.h"
#include "tests/support/SoundEvents.h"

void EnemyFixture::newGameIn(int system)
{
    newGame();
    game().system = system;
    game().waveStartTime = -100.0;
    // Drops the sounds logged so far, so a test sees only its own.
    takeSounds();
}

std::vector<std::string> EnemyFixture::takeSounds()
{
    auto* audio = platform::HeadlessAudio::current();
    const std::vector<std::string> played = playsOf(audio->events());
    audio->clearEvents();
    return played;
}
