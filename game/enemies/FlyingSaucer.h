#pragma once
// The flying saucer of the bonus wave: it hums across the screen from left to right,
// firing straight down, faster and more often in the later systems, and is gone past the
// right edge.
#include "game/enemies/Enemy.h"

class FlyingSaucer final : public Enemy {
public:
    FlyingSaucer(double x, double y);
    // Stops the hum.
    ~FlyingSaucer() override;

    void update() override;
    void kill(int player) override;

    // Frames between two shots in the running game's system.
    static int fireInterval();

private:
    void panHum() const;
};
