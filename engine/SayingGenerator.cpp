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

void GenerateSaying(std::optional<float>& sayingNumber, RandomSource& random, TextSink& box,
                    CommandStateSink& commands) {
    sayingNumber = drawWholeNumber(random, static_cast<float>(SayingCatalogue::Count));
    // Each number is tested on its own; a value outside the catalogue matches
    // none of them and leaves the box and the commands alone.
    for (int k = 1; k <= SayingCatalogue::Count; ++k) {
        if (sayingNumber == static_cast<float>(k)) {
            flicker(passEndingOn(k), box);
            enableCommands(box, commands);
        }
    }
}

} // namespace murmurine
