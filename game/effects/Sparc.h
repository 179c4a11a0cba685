#pragma once
// One particle of an explosion or a smoke puff, and what the two bursts share: the cone
// of random headings and speeds they start with.
constexpr int MAXSPARCS = 250;

class SurfaceChain;

struct Sparc {
    double x = 0.0;  // screen position
    double y = 0.0;
    double vx = 0.0;  // pixels per frame
    double vy = 0.0;
    double life = 0.0;  // alive while above 0; loses 0.125 a frame
    int frameBase = 0;  // explosions only: the heading column of the sparc chain
};

// Two draws per sparc, in order: the offset within the spread, then the speed. Within a
// cone narrower than a full circle the sparcs toward its edge get less life.
// Returns the heading of each sparc through `angles` when it is not null.
void scatterSparcs(Sparc* sparcs, int numSparcs, double x, double y, double maxSpeed,
                   double direction, double spread, double* angles);

// One frame of a burst: every living sparc moves, then is drawn on the back surface in
// screen coordinates with the frame of `chain` that `ageFrames` age steps and its heading
// column give, chosen from its life before this frame's loss. False once none lives.
bool updateSparcs(Sparc* sparcs, int numSparcs, SurfaceChain* chain, int ageFrames, int headings);
