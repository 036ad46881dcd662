/*
 * Holds the expected wording of ten sayings in two tables that share one index, and looks up a
 * full text by its number. The tables differ in more than spacing: in the first, second and sixth
 * entries the words also stand in another order.
 */
#pragma once

#include <array>
#include <string>

namespace murmurine::testing {

// Written out by hand, not copied from the catalogue, so the tests never
// compare the catalogue with itself. Index 0 is saying 1.
inline const std::array<std::u16string, 10> referenceFullTexts{
    u"I love the way your eyes glow in the moon light.",
    u"I love the way your hair looks in the sunlight. ",
    u"Your face is so pretty when you smile.",
    u"I like the way your lips quiver when we kiss.",
    u"My legs tremble when I touch my lips to your hand. ",
    u"My heart throbs hard when you kiss my lips.",
    u"When I press my lips to your face, my heart throbs.",
    u"It warms my heart to hold your hands.",
    u"I tremble all over when I hold your face in my hands.",
    u"To hold you in my arms is heaven.",
};

// Joined pieces leave a space before the full stop, except in the seventh entry. These strings are
// compared as they stand, so that spacing must not be tidied.
inline const std::array<std::u16string, 10> referenceOrderOneCompositions{
    u"I love the way your moon light glow in the eyes .",
    u"I love the way in the sunlight your hair looks .",
    u"Your face is so pretty when you smile .",
    u"I like the way your lips quiver when we kiss .",
    u"My legs tremble when I touch my lips to your hand .",
    u"My heart throbs when you hard kiss my lips .",
    u"When I press my lips to your face my heart throbs.",
    u"It warms my heart to hold your hands .",
    u"I tremble all over when I hold your face in my hands .",
    u"To hold you in my arms is heaven .",
};

// Numbers run from 1 to 10. Saying 1 reads index 0; 0 wraps to a huge index, so at() throws, as it
// does for 11.
inline const std::u16string& fullText(int number) {
    return referenceFullTexts.at(static_cast<std::size_t>(number - 1));
}

} // namespace murmurine::testing
