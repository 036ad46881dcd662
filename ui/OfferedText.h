#pragma once

#include <QString>

#include <optional>

class QMimeData;

namespace murmurine {

// The text that an offer from the clipboard or a drag brings: plain text
// under any of its names, or else a list of URLs, one URL a line.
//
// The offer's formats are looked at once and one of them is fetched once.
// Under X11 every formats() and hasFormat() (hasText() makes two) asks the
// offering program again for its formats while their list is empty, as it is
// when the program never answered, and each ask waits up to 5 s; text()
// fetches up to three formats in turn, each one offered a wait of its own.
// So a program that never answers costs one wait.

// Whether OFFER names a format the text is read from; nothing is fetched.
[[nodiscard]] bool offersText(const QMimeData& offer);

// The text OFFER brings, empty if it is empty; nothing if OFFER names no
// format the text is read from.
[[nodiscard]] std::optional<QString> offeredText(const QMimeData& offer);

} // namespace murmurine
