/*
 * Supplies what generating and scrambling share: the default order of texts, the repeated writing
 * and the enabling of commands afterwards.
 */
#include "Flicker.h"

#include <cstddef>

namespace murmurine {

FlickerPass descendingPass() {
    FlickerPass pass{};
    for (int number = SayingCatalogue::Count; number >= 1; --number) {
        // With a Count of 10, saying 10 goes to index 0 and saying 1 to index 9, the place callers
        // overwrite or swap.
        pass[static_cast<std::size_t>(SayingCatalogue::Count - number)] =
            SayingCatalogue::saying(number).FullText;
    }
    return pass;
}

void flicker(std::span<const std::u16string_view> pass, TextSink& box) {
    for (int count = 1; count <= FlickerPasses; ++count) {
        for (const auto text : pass) {
            box.write(text);
        }
    }
}

void enableCommands(const TextSink& box, CommandStateSink& commands) {
    commands.enableScramble();
    // Reads the box as the flicker left it, so this must run after the last write.
    if (!box.text().empty()) {
        commands.enableCopy();
    }
}

} // namespace murmurine
