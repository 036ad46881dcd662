#include "SayingGenerator.h"

#include "Flicker.h"
#include "RandomDraw.h"
#include "SayingCatalogue.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace murmurine {

namespace {

using WriteOrder = std::array<std::u16string_view, SayingCatalogue::Count>;

// Descending from the last saying to the first, with k and 1 exchanged, so
// that saying k is always written last. Looked up once, not on every write.
WriteOrder writeOrderFor(int k) {
    WriteOrder order{};
    for (int number = SayingCatalogue::Count; number >= 1; --number) {
        order[static_cast<std::size_t>(SayingCatalogue::Count - number)] =
            SayingCatalogue::saying(number).FullText;
    }
    std::swap(order[static_cast<std::size_t>(SayingCatalogue::Count - k)], order.back());
    return order;
}

void flickerEndingOn(int k, TextSink& Mbox) {
    const WriteOrder order = writeOrderFor(k);
    for (int pass = 1; pass <= FlickerPasses; ++pass) {
        for (const auto text : order) {
            Mbox.write(text);
        }
    }
}

} // namespace

void GenerateSaying(std::optional<float>& SayingNumber, RandomSource& random, TextSink& Mbox,
                    CommandStateSink& commands) {
    SayingNumber = drawWholeNumber(random, static_cast<float>(SayingCatalogue::Count));
    // Each number is tested on its own; a value outside the catalogue matches
    // none of them and leaves the box and the commands alone.
    for (int k = 1; k <= SayingCatalogue::Count; ++k) {
        if (SayingNumber == static_cast<float>(k)) {
            flickerEndingOn(k, Mbox);
            commands.enableGo();
            if (!Mbox.text().empty()) {
                commands.enableCopyit();
            }
        }
    }
}

} // namespace murmurine
