#pragma once
// A node of an intrusive doubly linked list. The links belong to the one list that holds
// the item; destroying an item does not unlink it, so the item is removed first (or its
// list is being emptied). An item that is finished sets bDead and its owning ObjectList
// removes and deletes it right after that item's update.
#include "engine/Object.h"

class ListItem : public Object {
public:
    ListItem() = default;
    ~ListItem() override = default;

    // The object's per-frame work (logic and drawing).
    virtual void update();

    ListItem* pPrev = nullptr;
    ListItem* pNext = nullptr;
    bool bDead = false;
};
