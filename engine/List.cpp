/*
 * Links and unlinks items by rewriting their own pointers, keeping pHead and pTail right at both
 * ends. prepend() and insertBefore() lean on append() and insertAfter() for the cases those
 * already handle.
 */
#include "engine/List.h"

List::~List()
{
    deleteAll();
}

ListItem* List::append(ListItem* item)
{
    if (pHead == nullptr) {
        pHead = item;
        pTail = item;
        item->pPrev = nullptr;
        item->pNext = nullptr;
        return item;
    }
    pTail->pNext = item;
    item->pPrev = pTail;
    item->pNext = nullptr;
    pTail = item;
    return item;
}

ListItem* List::prepend(ListItem* item)
{
    if (pHead == nullptr) {
        // append() sets both ends and clears the item's links for an empty list.
        return append(item);
    }
    item->pPrev = nullptr;
    item->pNext = pHead;
    pHead->pPrev = item;
    pHead = item;
    return item;
}

ListItem* List::insertAfter(ListItem* item, ListItem* after)
{
    // The new item takes over after's old successor before after->pNext is overwritten.
    item->pNext = after->pNext;
    item->pPrev = after;
    after->pNext = item;
    if (item->pNext != nullptr) {
        item->pNext->pPrev = item;
    }
    if (pTail == after) {
        pTail = item;
    }
    return item;
}

void List::insertBefore(ListItem* item, ListItem* before)
{
    if (before == pHead) {
        prepend(item);
    } else {
        // before is not the head here, so it has a predecessor.
        insertAfter(item, before->pPrev);
    }
}

void List::remove(ListItem* item)
{
    if (item == pHead) {
        pHead = item->pNext;
        if (pHead != nullptr) {
            pHead->pPrev = nullptr;
        } else {
            pTail = nullptr;
        }
    } else if (item == pTail) {
        // The head was handled above, so this tail has a predecessor.
        pTail = item->pPrev;
        pTail->pNext = nullptr;
    } else {
        item->pPrev->pNext = item->pNext;
        item->pNext->pPrev = item->pPrev;
    }
}

void List::deleteAll()
{
    while (pHead != nullptr) {
        ListItem* item = pHead;
        // Read before the delete, which destroys the link.
        pHead = item->pNext;
        delete item;
    }
    pTail = nullptr;
}
