/*
 * Checks particle bursts by reducing each list to a sequence of kind, particle array and count,
 * then comparing the two sequences position by position. The expected list is filled with real
 * Smoke and Explosion objects, so both sides come from the same constructors. The comparison stops
 * at the first difference and returns it as the failure message.
 */
#include "tests/support/Bursts.h"

#include "game/effects/Explosion.h"
#include "game/effects/Smoke.h"

#include <string>

namespace {

// The particle pointer is borrowed from the list item, so a Shape must not outlive the item it was
// taken from.
struct Shape {
    const char* kind = nullptr;
    const Sparc* sparcs = nullptr;
    int numSparcs = 0;
};

// Null kind: neither a smoke puff nor an explosion.
Shape shapeOf(const ListItem* item)
{
    if (const auto* smoke = dynamic_cast<const Smoke*>(item)) {
        return {"smoke", smoke->sparcs, smoke->numSparcs};
    }
    if (const auto* explosion = dynamic_cast<const Explosion*>(item)) {
        return {"explosion", explosion->sparcs, explosion->numSparcs};
    }
    return {};
}

std::vector<Shape> shapesOf(const List& list)
{
    std::vector<Shape> shapes;
    for (const ListItem* item = list.pHead; item != nullptr; item = item->pNext) {
        const Shape shape = shapeOf(item);
        if (shape.kind != nullptr) shapes.push_back(shape);
    }
    return shapes;
}

bool sameSparc(const Sparc& a, const Sparc& b)
{
    // Exact comparison without a tolerance: the same draws and arguments run through the same
    // arithmetic, so a matching burst has identical numbers.
    return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy && a.life == b.life &&
           a.frameBase == b.frameBase;
}

}  // namespace

Bursts::Bursts() = default;

Bursts::~Bursts()
{
    items.deleteAll();
}

void Bursts::smoke(double x, double y, int numSparcs, double maxSpeed, double direction, double spread)
{
    // Bursts must be added in the order the game is expected to make them, since they are matched
    // by position.
    items.append(new Smoke(x, y, numSparcs, maxSpeed, direction, spread));
}

void Bursts::explosion(double x, double y, int numSparcs, double maxSpeed, double direction, double spread)
{
    items.append(new Explosion(x, y, numSparcs, maxSpeed, direction, spread));
}

testing::AssertionResult sameBursts(const List& made, const Bursts& expected)
{
    const std::vector<Shape> got = shapesOf(made);
    const std::vector<Shape> want = shapesOf(expected.items);
    // Both lists are indexed by the same i below, so their lengths must agree first.
    if (got.size() != want.size()) {
        return testing::AssertionFailure() << got.size() << " bursts made, " << want.size() << " expected";
    }
    for (size_t i = 0; i < got.size(); ++i) {
        const Shape& g = got[i];
        const Shape& w = want[i];
        // Wrapping one side in a string compares the text of the kinds, not their pointers. Equal
        // counts are settled here because the next loop indexes both particle arrays up to
        // g.numSparcs.
        if (std::string(g.kind) != w.kind || g.numSparcs != w.numSparcs) {
            return testing::AssertionFailure() << "burst " << i << ": a " << g.kind << " of " << g.numSparcs
                                               << " sparcs, expected a " << w.kind << " of " << w.numSparcs;
        }
        for (int s = 0; s < g.numSparcs; ++s) {
            if (!sameSparc(g.sparcs[s], w.sparcs[s])) {
                const Sparc& a = g.sparcs[s];
                const Sparc& b = w.sparcs[s];
                return testing::AssertionFailure()
                       << "burst " << i << " (" << g.kind << "), sparc " << s << ": at (" << a.x << ", " << a.y
                       << ") moving (" << a.vx << ", " << a.vy << "), expected at (" << b.x << ", " << b.y
                       << ") moving (" << b.vx << ", " << b.vy << ")";
            }
        }
    }
    return testing::AssertionSuccess();
}
