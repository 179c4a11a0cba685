#pragma once
// A list node that owns a list of children: its update runs each child once, head first
// (which is also the drawing order), and deletes each child whose dead flag is set right
// after that child's own update. Destroying it destroys the whole subtree.
#include "engine/List.h"
#include "engine/ListItem.h"

class ObjectList : public ListItem {
public:
    ObjectList() = default;
    ~ObjectList() override;

    void update() override;

    List children;
};
