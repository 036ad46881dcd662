#include "SayingGenerator.h"

#include "Flicker.h"
#include "RandomDraw.h"
#include "SayingCatalogue.h"

#include <cstddef>
#include <utility>

namespace murmurine {

namespace {

// Saying k and saying 1 exchange places, so that saying k is written last.
FlickerPass passEndingOn(int k) {
    FlickerPass pass = descendingPass();
    std::swap(pass[static_cast<std::size_t>(SayingCatalogue::Count - k)], pass.back());
    return pass;
}

} // namespace

void GenerateSaying(std::optional<float>& SayingNumber, RandomSource& random, TextSink& Mbox,
                    CommandStateSink& commands) {
    SayingNumber = drawWholeNumber(random, static_cast<float>(SayingCatalogue::Count));
    // Each number is tested on its own; a value outside the catalogue matches
    // none of them and leaves the box and the commands alone.
    for (int k = 1; k <= SayingCatalogue::Count; ++k) {
        if (SayingNumber == static_cast<float>(k)) {
            flicker(passEndingOn(k), Mbox);
            enableCommands(Mbox, commands);
        }
    }
}

} // namespace murmurine
