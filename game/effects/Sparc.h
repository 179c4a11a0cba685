#pragma once
// One particle of an explosion or a smoke puff, and what the two bursts share: the cone
// of random headings and speeds they start with.
constexpr int MAXSPARCS = 250;

class SurfaceChain;

// Plain data without initialisers: a burst sets only the particles it uses, so that a
// one-particle trail does not clear all MAXSPARCS of them every time one is made.
struct Sparc {
    double x;  // screen position
    double y;
    double vx;  // pixels per frame
    double vy;
    double life;  // alive while above 0; loses 0.125 a frame
    int frameBase;  // explosions only: the heading column of the sparc chain
};

// Sets every field of the first numSparcs sparcs. Two draws per sparc, in order: the offset within the spread, then the speed. Within a
// cone narrower than a full circle the sparcs toward its edge get less life.
// Returns the heading of each sparc through `angles` when it is not null.
void scatterSparcs(Sparc* sparcs, int numSparcs, double x, double y, double maxSpeed,
                   double direction, double spread, double* angles);

// One frame of a burst: every living sparc moves, then is drawn on the back surface in
// screen coordinates with the frame of `chain` that `ageFrames` age steps and its heading
// column give, chosen from its life before this frame's loss. False once none lives.
bool updateSparcs(Sparc* sparcs, int numSparcs, SurfaceChain* chain, int ageFrames, int headings);
