#pragma once
// The five kinds of bonus, in the order in which a killed enemy tries them; they index an
// enemy's drop chances and counts and the game's once-a-wave drop flags.
enum BonusKind : int {
    BONUS_ATOM = 0,
    BONUS_GIFT_BOX = 1,
    BONUS_ROAST_CHICKEN = 2,
    BONUS_COIN = 3,
    BONUS_CHICKEN_LEG = 4,
    BONUS_KINDS = 5,
};
