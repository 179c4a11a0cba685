/*
 * Closing is done by flags alone: onClick marks the top context, and if asked the one linked
 * beneath it, as finished.
 */
#include "game/menus/MenuButtonCloseContext.h"

#include "Global.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"

void MenuButtonCloseContext::onClick()
{
    Context* top = global->contextStack->top();
    top->finished = true;
    if (closeBelow && top->pNext != nullptr) {
        static_cast<Context*>(top->pNext)->finished = true;
    }
}
