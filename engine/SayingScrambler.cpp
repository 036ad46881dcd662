#include "SayingScrambler.h"

#include "Flicker.h"
#include "RandomDraw.h"
#include "SayingCatalogue.h"

#include <array>
#include <cstddef>
#include <string>

namespace murmurine {

namespace {

constexpr int OrderCount = 6;

using Fragment = std::u16string_view Saying::*;
using Placement = std::array<Fragment, 3>;

// Slot 1, slot 2, slot 3 for each order; order 1 keeps the catalogue's order.
constexpr std::array<Placement, OrderCount> placements{{
    {&Saying::FragmentA, &Saying::FragmentB, &Saying::FragmentC},
    {&Saying::FragmentA, &Saying::FragmentC, &Saying::FragmentB},
    {&Saying::FragmentC, &Saying::FragmentA, &Saying::FragmentB},
    {&Saying::FragmentB, &Saying::FragmentA, &Saying::FragmentC},
    {&Saying::FragmentB, &Saying::FragmentC, &Saying::FragmentA},
    {&Saying::FragmentC, &Saying::FragmentB, &Saying::FragmentA},
}};

int chosenSayingNumber(const std::optional<float>& sayingNumber) {
    for (int k = 1; k <= SayingCatalogue::Count; ++k) {
        if (sayingNumber == static_cast<float>(k)) {
            return k;
        }
    }
    return 1;
}

// Like the saying number, the order is matched by numeric equality; an order
// that matches no placement leaves the slots empty.
std::u16string composeInOrder(const Saying& saying, const std::optional<float>& scrambleOrder) {
    for (int order = 1; order <= OrderCount; ++order) {
        if (scrambleOrder == static_cast<float>(order)) {
            const Placement& slots = placements[static_cast<std::size_t>(order - 1)];
            return saying.compose(saying.*slots[0], saying.*slots[1], saying.*slots[2]);
        }
    }
    return saying.compose({}, {}, {});
}

// Every saying but the first flashes past before the composed text each pass.
FlickerPass passEndingOn(std::u16string_view composed) {
    FlickerPass pass = descendingPass();
    pass.back() = composed;
    return pass;
}

} // namespace

void ScrambleSaying(const std::optional<float>& sayingNumber, RandomSource& random, TextSink& box,
                    CommandStateSink& commands) {
    const std::optional<float> scrambleOrder = drawWholeNumber(random, OrderCount);
    const Saying& saying = SayingCatalogue::saying(chosenSayingNumber(sayingNumber));
    const std::u16string composed = composeInOrder(saying, scrambleOrder);
    if (scrambleOrder == 1.0f) {
        box.write(saying.FullText);
    }
    box.write(composed);
    flicker(passEndingOn(composed), box);
    enableCommands(box, commands);
}

} // namespace murmurine
