#pragma once
// What the chickens share: their strength by system, laying eggs, the knock of a hit and
// the puff and cry of a kill. Every chicken kind has a rule or two of these; the boss
// chicken and the big egg lay and hatch through them too.
class Enemy;
class Oscillator;
class Sound;
class SurfaceChain;

namespace chickens {

constexpr double KNOCK = 10.0;  // pixels a hit throws a chicken up; it glides back

// The running game's system, 0 pluto to 10 the sun: chickens grow stronger with it.
int gameSystem();
// The colours of the systems so far: one more each system, up to all eight.
int coloursInPlay();
// Hit points 100 per system from 1, path speed s / 2 + 5 and the drops of an ordinary
// chicken; the score is each kind's own.
void setStrength(Enemy& chicken);
// Wing frames over the whole chain, from a random start in a random direction.
Oscillator wingsOver(const SurfaceChain& chain);

// One draw: with chance 1 in eggChance, an egg when the chicken is on screen.
void layEgg(Enemy& chicken);
// An egg falling straight down from (x, y) at a speed drawn for the system.
void dropEgg(double x, double y);

// The knock upward, then the base hit.
void knockAndHit(Enemy& chicken, int damage, int player);
// The smoke of a chicken killed or hatched, and its cry played where it is.
void puff(const Enemy& chicken, Sound* cry);

}  // namespace chickens
