/*
 * Checks the linked list and the object tree built on it by filling them with probes that write
 * every update and deletion into one journal. Most tests change a list and then compare both
 * directions of its links with an expected order; the others compare the journal with the expected
 * sequence of calls. Probes and nodes hold a reference to the fixture's journal, so they must be
 * gone before the fixture is.
 */
#include "engine/List.h"
#include "engine/ObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records its updates and deletions in a shared journal.
struct Probe : ListItem {
    Probe(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    ~Probe() override { journal.push_back("~" + name); }
    void update() override
    {
        // The name goes in before the callback runs, so whatever the callback causes is journaled
        // after it.
        journal.push_back(name);
        if (onUpdate) {
            onUpdate(*this);
        }
    }

    std::string name;
    std::vector<std::string>& journal;
    std::function<void(Probe&)> onUpdate;
};

std::vector<ListItem*> forward(const List& list)
{
    std::vector<ListItem*> items;
    for (ListItem* i = list.pHead; i != nullptr; i = i->pNext) {
        items.push_back(i);
    }
    return items;
}

// Walks from the tail but inserts at the front, so the result is head first and can be compared
// with the same expected list as forward().
std::vector<ListItem*> backward(const List& list)
{
    std::vector<ListItem*> items;
    for (ListItem* i = list.pTail; i != nullptr; i = i->pPrev) {
        items.insert(items.begin(), i);
    }
    return items;
}

// Both directions of the links agree with the expected order.
void expectOrder(const List& list, const std::vector<ListItem*>& expected)
{
    EXPECT_EQ(forward(list), expected);
    EXPECT_EQ(backward(list), expected);
    // An empty list has no head or tail to look through; there, the two walks above are the whole
    // check.
    if (!expected.empty()) {
        EXPECT_EQ(list.pHead->pPrev, nullptr);
        EXPECT_EQ(list.pTail->pNext, nullptr);
    }
}

class ListTest : public ::testing::Test {
protected:
    Probe* make(const std::string& name) { return new Probe(name, journal); }
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(ListTest, LinkingOperationsKeepBothDirections)
{
    List list;
    ListItem* b = list.append(make("b"));
    ListItem* a = list.prepend(make("a"));
    ListItem* d = list.append(make("d"));
    ListItem* c = list.insertAfter(make("c"), b);
    expectOrder(list, {a, b, c, d});

    // Inserting after the last item has to move pTail as well, just as inserting before the first
    // has to move pHead.
    ListItem* e = list.insertAfter(make("e"), d);
    EXPECT_EQ(list.pTail, e);
    ListItem* z = make("z");
    list.insertBefore(z, a);
    EXPECT_EQ(list.pHead, z);
    ListItem* y = make("y");
    list.insertBefore(y, c);
    expectOrder(list, {z, a, b, y, c, d, e});

    // remove() only unlinks: the three items stay alive and belong to the test, which deletes them
    // below.
    list.remove(z);  // head
    list.remove(e);  // tail
    list.remove(y);  // middle
    expectOrder(list, {a, b, c, d});
    delete z;
    delete e;
    delete y;
    journal.clear();
}

TEST_F(ListTest, RemovingTheOnlyItemEmptiesTheList)
{
    List list;
    ListItem* only = list.append(make("only"));
    list.remove(only);
    EXPECT_EQ(list.pHead, nullptr);
    EXPECT_EQ(list.pTail, nullptr);
    // The same object goes back in and has to be head and tail at once, with null links on both
    // sides.
    ListItem* fresh = list.append(only);
    expectOrder(list, {fresh});
}

TEST_F(ListTest, DeleteAllGoesHeadFirstAndLeavesAReusableList)
{
    List list;
    // On an empty list this must do nothing.
    list.deleteAll();
    EXPECT_EQ(list.pHead, nullptr);
    list.append(make("a"));
    list.append(make("b"));
    list.append(make("c"));
    list.deleteAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"~a", "~b", "~c"}));
    EXPECT_EQ(list.pHead, nullptr);
    EXPECT_EQ(list.pTail, nullptr);
    ListItem* p = list.prepend(make("p"));
    ListItem* q = list.append(make("q"));
    expectOrder(list, {p, q});
}

TEST_F(ListTest, DestroyingAnObjectListDestroysTheSubtreeDepthFirst)
{
    struct Node : ObjectList {
        Node(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
        // The children go before the node's own entry. Left to the base class, whose destructor
        // runs after this body, the leaves would be journaled after "~first".
        ~Node() override
        {
            children.deleteAll();
            journal.push_back("~" + name);
        }
        std::vector<std::string>& journal;
        std::string name;
    };
    {
        // The inner block ends the root's life before the journal is compared.
        ObjectList root;
        auto* first = new Node(journal, "first");
        first->children.append(make("leaf1"));
        first->children.append(make("leaf2"));
        root.children.append(first);
        root.children.append(make("second"));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"~leaf1", "~leaf2", "~first", "~second"}));
}

TEST_F(ListTest, UpdateRunsChildrenInOrderAndDeletesTheDeadAfterTheirUpdate)
{
    ObjectList root;
    Probe* a = make("a");
    Probe* b = make("b");
    Probe* c = make("c");
    root.children.append(a);
    root.children.append(b);
    root.children.append(c);
    // a marks c dead before c's turn: c is still updated once, then deleted.
    a->onUpdate = [c](Probe&) { c->bDead = true; };
    b->onUpdate = [](Probe& self) { self.bDead = true; };
    root.update();
    // "~b" stands before "c", so a dead child is deleted right after its own update and not at the
    // end of the walk.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "~b", "c", "~c"}));
    expectOrder(root.children, {a});
}

TEST_F(ListTest, ChildrenAddedDuringTheWalk)
{
    ObjectList root;
    Probe* a = make("a");
    Probe* b = make("b");
    root.children.append(a);
    root.children.append(b);
    bool added = false;
    // Appended by a middle child: updated in the same walk. Prepended, or inserted before
    // the current child: first updated at the next walk.
    a->onUpdate = [&](Probe& self) {
        if (added) {
            return;
        }
        added = true;
        root.children.append(make("appended"));
        root.children.prepend(make("prepended"));
        root.children.insertBefore(make("before"), &self);
    };
    root.update();
    // The walk goes on from a to b and then to the new last item. The other two were linked in at
    // places it had already passed.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "appended"}));

    journal.clear();
    ObjectList other;
    Probe* tail = make("tail");
    other.children.append(tail);
    tail->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        other.children.append(make("late"));
    };
    // Here the appending child is itself the last one, and the new item waits for the next walk.
    // This fits a walk that picks the next item before it updates the current one.
    other.update();
    EXPECT_EQ(journal, (std::vector<std::string>{"tail"}));
    journal.clear();
    other.update();
    EXPECT_EQ(journal, (std::vector<std::string>{"tail", "late"}));
    journal.clear();
}
