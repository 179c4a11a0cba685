/*
 * Keeps the screens in a list whose head is the top and runs one frame of it per update. A push or
 * a finished flag only records a change: update compares the top with current to activate and
 * deactivate, and removes finished screens at its end. A screen's bDead decides whether the stack
 * deletes it after popping.
 */
#include "game/core/ContextManager.h"

#include "Global.h"
#include "engine/ErrorManager.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/StreamingSound.h"

ContextManager::ContextManager()
    : cursor(0.0, 0.0, global->imgFork)
{
    cursor.bScreenFixed = true;
}

ContextManager::~ContextManager()
{
    // The screens still on the stack belong to Global or are deleted with
    // deleteOneShowingScreens: detach them without deleting any.
    children.pHead = nullptr;
    children.pTail = nullptr;
}

void ContextManager::deleteOneShowingScreens()
{
    ListItem* item = children.pHead;
    while (item != nullptr) {
        // The link is read first because the item may be deleted below.
        ListItem* next = item->pNext;
        if (item->bDead) {
            children.remove(item);
            if (item == current) {
                current = nullptr;
            }
            delete item;
        }
        item = next;
    }
}

StreamingSound* ContextManager::installMusic(StreamingSound* own)
{
    StreamingSound* previous = music;
    music = own;
    return previous;
}

void ContextManager::restoreMusic(StreamingSound* own, StreamingSound* previous)
{
    own->stop();
    music = previous;
}

Context* ContextManager::top() const
{
    return static_cast<Context*>(children.pHead);
}

bool ContextManager::isOnStack(const Context* screen) const
{
    for (ListItem* item = children.pHead; item != nullptr; item = item->pNext) {
        if (item == screen) {
            return true;
        }
    }
    return false;
}

void ContextManager::push(Context* screen)
{
    ASSERT(screen != nullptr);
    ASSERT(!isOnStack(screen));
    // A screen that is kept after its pop still has the flag set from its last showing; left set,
    // it would be popped again at the end of the next update.
    screen->finished = false;
    children.prepend(screen);
}

bool ContextManager::escapePressed(const Context* screen) const
{
    VynInput* input = vyn->pVynInput;
    if (input->keyPressed(VynInput::KEY_ESCAPE)) {
        return true;
    }
    if (!screen->fireAlsoEscapes) {
        return false;
    }
    const SaveData& record = global->saveData;
    return input->keyPressed(record.controlCode(SaveRecord::CONTROL_FIRE, 0)) ||
           input->keyPressed(record.controlCode(SaveRecord::CONTROL_FIRE, 1));
}

void ContextManager::update()
{
    Context* screen = top();
    if (screen == nullptr) {
        finished = true;
        return;
    }

    if (screen->escapable && escapePressed(screen)) {
        if (screen->escapeOpensQuitConfirm) {
            push(global->quitConfirm);
        } else {
            screen->finished = true;
        }
        // The quit prompt may now be on top, and it then gets activated and updated in this same
        // frame.
        screen = top();
    }

    if (screen != current) {
        if (current != nullptr) {
            current->deactivate();
        }
        screen->activate();
        current = screen;
    }

    screen->update();

    // The update may have pushed a screen; it is activated only in the next frame, but its
    // showCursor counts already.
    screen = top();
    if (screen->showCursor) {
        cursor.x = vyn->pVynInput->mouseX;
        cursor.y = vyn->pVynInput->mouseY;
        cursor.update();
    }

    if (music != nullptr) {
        music->update();
    }
    wipe.update();

    while ((screen = top()) != nullptr && screen->finished) {
        children.remove(screen);
        screen->deactivate();
        screen->finish();
        // With current cleared, the next update activates the screen beneath and does not
        // deactivate the popped one again.
        current = nullptr;
        if (screen->bDead) {
            delete screen;
        }
    }
}
