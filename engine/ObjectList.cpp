#include "engine/ObjectList.h"

ObjectList::~ObjectList()
{
    children.deleteAll();
}

void ObjectList::update()
{
    ListItem* item = children.pHead;
    while (item != nullptr) {
        // Read before the update: the child may append after itself or die in it.
        ListItem* next = item->pNext;
        item->update();
        if (item->bDead) {
            children.remove(item);
            delete item;
        }
        item = next;
    }
}
