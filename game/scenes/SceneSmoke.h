#pragma once
// The smoke of the scripted ships and cars: a burst aimed down over a half circle, put at
// the head of a screen's children so that it is drawn beneath everything else there.
class ObjectList;

constexpr double SCENE_SMOKE_SPEED = 3.0;  // pixels per frame, at most

void addSmokeUnder(ObjectList& screen, double x, double y, int puffs);
