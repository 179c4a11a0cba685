#pragma once
// Where the screen ends for what flies off it. An object that has left marks itself dead
// without scoring; one that starts far outside and flies toward the screen lives until it
// has crossed it.
class Sprite;

// Any of the sprite's frame lies on the screen in both directions.
bool isOnScreen(const Sprite& sprite);

// Beyond x < -40, x > 680, y < -40 or y > 520 and still moving away (velocity in pixels
// per frame).
bool isLeavingScreen(double x, double y, double vx, double vy);
