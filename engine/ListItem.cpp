/*
 * The default per-frame step does nothing, so subclasses without such work need no override.
 */
#include "engine/ListItem.h"

void ListItem::update()
{
}
