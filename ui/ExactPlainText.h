#pragma once

#include <QString>

class QTextDocument;

namespace murmurine {

// The document's text as the user sees it. Unlike QTextDocument::toPlainText
// it keeps no-break spaces, so a copy holds exactly what the box shows.
QString exactPlainText(const QTextDocument& document);

} // namespace murmurine
