#pragma once
// The items of an object list of a given kind, in list order, for tests to state what a
// layer of the game holds.
//
//   EXPECT_EQ(itemsOf<Egg>(*game().enemyProjectiles).size(), 1u);
#include "engine/List.h"

#include <vector>

template <class Kind = ListItem>
std::vector<Kind*> itemsOf(const List& list)
{
    std::vector<Kind*> found;
    for (ListItem* item = list.pHead; item != nullptr; item = item->pNext) {
        if (auto* kind = dynamic_cast<Kind*>(item)) {
            found.push_back(kind);
        }
    }
    return found;
}

template <class Kind = ListItem>
int countOf(const List& list)
{
    return static_cast<int>(itemsOf<Kind>(list).size());
}
