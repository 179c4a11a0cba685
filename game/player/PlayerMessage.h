#pragma once
// A bonus message of a player's head-up display: an icon with a title and the points it
// paid. Making one pays its points to the player at once, whether or not it is ever
// shown, so every named bonus is paid by making its message and handing it to the
// player's display.
#include "engine/Sprite.h"

#include <string>

class PlayerMessage final : public Sprite {
public:
    // Frames of the HUD image chain that serve as icons.
    static constexpr int ICON_SKILL = 1;   // "multi kill", "efficiency"
    static constexpr int ICON_WEAPON = 2;  // "firepower", "weapon"
    static constexpr int ICON_LIFE = 3;    // "extra life!", "life assist"
    static constexpr int ICON_PRIZE = 4;   // "early bird", "treasure", "max power!", ...
    static constexpr int ICON_TEAM = 5;    // "first kill", "teamplay", "destroyer"

    // An empty subtitle shows the points ("50,000"), or nothing for 0 points.
    PlayerMessage(int player, const std::string& title, const std::string& subtitle, int points, int icon);

    // Makes the message (paying its points) and hands it to the player's display.
    static void award(int player, const std::string& title, int points, int icon);

    // Drawn at the position its display has just set, slid toward the screen's edge by
    // what is left of `slide`, which halves: the icon, the title over it reaching toward
    // the edge, the subtitle reaching toward the middle.
    void update() override;

    int player;
    int icon;
    int slide = 100;  // pixels still to slide in from the screen edge
    std::string title;
    std::string subtitle;
    int points;
};
