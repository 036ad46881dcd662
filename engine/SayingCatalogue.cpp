/*
 * Holds the sayings as a compile-time table and joins a saying's frame with the fragments given
 * for its three slots. The views point at string literals, so what saying() hands out stays valid
 * for the whole run. A row's position is its number less one: moving a row changes which saying a
 * drawn number means, and a row too few would still compile, leaving an empty saying at the end.
 */
#include "SayingCatalogue.h"

#include <array>
#include <cstddef>

namespace murmurine {

namespace {

// Trailing blanks (2, 5) and the Tail of 7 are part of the texts: keep them.
constexpr std::array<Saying, SayingCatalogue::Count> sayings{{
    {u"I love the way your eyes glow in the moon light.", u"I love ", u"the way", u" ",
     u"your moon light", u" ", u"glow in the eyes", u" ."},
    {u"I love the way your hair looks in the sunlight. ", u"I love ", u"the way", u" ",
     u"in the sunlight", u" ", u"your hair looks", u" ."},
    {u"Your face is so pretty when you smile.", u"Your ", u"face is", u" ", u"so pretty", u" ",
     u"when you smile", u" ."},
    {u"I like the way your lips quiver when we kiss.", u"I like the way ", u"your lips", u" ",
     u"quiver", u" ", u"when we kiss", u" ."},
    {u"My legs tremble when I touch my lips to your hand. ", u"My ", u"legs",
     u" tremble when I touch my ", u"lips", u" to your ", u"hand", u" ."},
    {u"My heart throbs hard when you kiss my lips.", u"My ", u"heart", u" throbs when you ",
     u"hard", u" kiss my ", u"lips", u" ."},
    {u"When I press my lips to your face, my heart throbs.", u"When I press my ", u"lips",
     u" to your ", u"face", u" my ", u"heart", u" throbs."},
    {u"It warms my heart to hold your hands.", u"It warms my ", u"heart", u" to ", u"hold",
     u" your ", u"hands", u" ."},
    {u"I tremble all over when I hold your face in my hands.", u"I tremble all over when I ",
     u"hold", u" your ", u"face", u" in my ", u"hands", u" ."},
    {u"To hold you in my arms is heaven.", u"To hold ", u"you", u" in my ", u"arms", u" is ",
     u"heaven", u" ."},
}};

} // namespace

const Saying& SayingCatalogue::saying(int number) {
    // Number 0 becomes -1 and wraps to a huge index, so at() rejects it just as it rejects 11.
    return sayings.at(static_cast<std::size_t>(number - 1));
}

std::u16string Saying::compose(std::u16string_view slot1, std::u16string_view slot2,
                               std::u16string_view slot3) const {
    std::u16string text;
    text.reserve(Lead.size() + slot1.size() + Join1.size() + slot2.size() + Join2.size() +
                 slot3.size() + Tail.size());
    for (const auto piece : {Lead, slot1, Join1, slot2, Join2, slot3, Tail}) {
        text += piece;
    }
    return text;
}

} // namespace murmurine
