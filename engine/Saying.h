#pragma once

#include <string>
#include <string_view>

namespace murmurine {

// One saying: the text the generator shows, and the frame and fragments the
// scrambler rebuilds it from. The cut-up form is data of its own, not derived
// from FullText, so the two may differ in words, commas and blanks.
struct Saying {
    std::u16string_view FullText;
    std::u16string_view Lead;
    std::u16string_view FragmentA;
    std::u16string_view Join1;
    std::u16string_view FragmentB;
    std::u16string_view Join2;
    std::u16string_view FragmentC;
    std::u16string_view Tail;

    // Lead, slot 1, Join1, slot 2, Join2, slot 3, Tail: nothing added or trimmed.
    [[nodiscard]] std::u16string compose(std::u16string_view slot1, std::u16string_view slot2,
                                         std::u16string_view slot3) const;
};

} // namespace murmurine
