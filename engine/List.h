#pragma once
// An intrusive doubly linked list of ListItems. It keeps no count: it is empty exactly
// when pHead is null. Linking and unlinking allocate nothing and never search; the items
// passed to insertAfter, insertBefore and remove must be in this list. The list owns its
// items only in that its destructor deletes those still in it.
#include "engine/ListItem.h"

class List {
public:
    List() = default;
    ~List();

    List(const List&) = delete;
    List& operator=(const List&) = delete;

    ListItem* append(ListItem* item);
    ListItem* prepend(ListItem* item);
    ListItem* insertAfter(ListItem* item, ListItem* after);
    void insertBefore(ListItem* item, ListItem* before);
    // Unlinks without deleting; the item's own links are left as they were.
    void remove(ListItem* item);
    // Deletes every item, head first, each after the list has moved past it.
    void deleteAll();

    ListItem* pHead = nullptr;
    ListItem* pTail = nullptr;
};
