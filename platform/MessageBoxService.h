#pragma once

class QString;
class QWidget;

namespace murmurine {

// Modal messages over a window; each call returns once the user closed the box.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // A plain message: no icon, an OK button only.
    virtual void inform(QWidget* over, const QString& text) = 0;
    virtual void warn(QWidget* over, const QString& text) = 0;
};

} // namespace murmurine
