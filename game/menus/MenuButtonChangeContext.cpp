#include "game/menus/MenuButtonChangeContext.h"

#include "Global.h"
#include "engine/ErrorManager.h"
#include "game/core/ContextManager.h"

#include <cstddef>

void MenuButtonChangeContext::onClick()
{
    // The statement is reported as written.
    ASSERT(newContext!=NULL);
    global->contextStack->push(newContext);
}
