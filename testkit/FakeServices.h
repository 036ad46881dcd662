#pragma once

#include "ClipboardService.h"
#include "MessageBoxService.h"

#include <QString>
#include <QStringList>

namespace murmurine::testing {

// A clipboard that another program holds: every copy is refused.
class RefusingClipboard final : public ClipboardService {
public:
    bool putPlainText(const QString&) override { return false; }
};

class RecordingMessageBoxes final : public MessageBoxService {
public:
    void inform(QWidget*, const QString& text) override { informed << text; }
    void warn(QWidget*, const QString& text) override { warned << text; }
    QStringList informed;
    QStringList warned;
};

} // namespace murmurine::testing
