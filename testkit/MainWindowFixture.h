#pragma once

#include "FakeServices.h"
#include "FixedRandomSource.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "QtClipboardService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace murmurine::testing {

// The main window and the services it is built on: by default the real
// clipboard, recorded message boxes and a random source the test steers.
template <typename Random = FixedRandomSource, typename Clipboard = QtClipboardService,
          typename Messages = RecordingMessageBoxes>
struct MainWindowParts {
    Random random;
    Clipboard clipboard;
    Messages messages;
    MainWindow window{random, clipboard, messages};
};

// Shows the window and waits until it is the active one, as a user finds it:
// shortcuts need an active window.
[[nodiscard]] inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The main window, shown and active, built on the services a test picks.
template <typename Random = FixedRandomSource, typename Clipboard = QtClipboardService,
          typename Messages = RecordingMessageBoxes>
class WindowFixture : public ::testing::Test,
                      protected MainWindowParts<Random, Clipboard, Messages> {
protected:
    void SetUp() override { ASSERT_TRUE(showActive(this->window)); }

    QPushButton& button(const char* name) {
        return *this->window.template findChild<QPushButton*>(name);
    }
    QTextEdit& sayingBox() {
        return *this->window.template findChild<QTextEdit*>(objectName::sayingBox);
    }

    void generate(int k) {
        this->random.set(rFor(k, 10));
        QTest::mouseClick(&button(objectName::generateButton), Qt::LeftButton);
    }
    void copy() { QTest::mouseClick(&button(objectName::copyButton), Qt::LeftButton); }
    void scramble(int order) {
        this->random.set(rFor(order, 6));
        QTest::mouseClick(&button(objectName::scrambleButton), Qt::LeftButton);
    }
};

using MainWindowFixture = WindowFixture<>;

// Types text key by key, as a keyboard with any layout would deliver it.
inline void typeInto(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(&widget, Qt::Key_Return);
        } else {
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Answers every message box the moment it is shown, as a user would, while
// it exists: the box's own modal loop runs the answer.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(std::function<void(QMessageBox&)> answer)
        : answer_(std::move(answer)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            // Queued: the box is shown before its exec() starts the loop
            // that the answer must end.
            QMetaObject::invokeMethod(
                this,
                [this, shown = QPointer<QMessageBox>(box)] {
                    if (shown) {
                        answer_(*shown);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QMessageBox&)> answer_;
};

// Runs action inside the event loop and tells whether it ended the program:
// the loop then stops before the follow-up timer can stop it instead.
inline bool endsTheProgram(const std::function<void()>& action) {
    constexpr int notEnded = 2;
    QTimer start;
    QTimer followUp;
    start.setSingleShot(true);
    followUp.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        action();
        followUp.start(0);
    });
    QObject::connect(&followUp, &QTimer::timeout, [] { QCoreApplication::exit(notEnded); });
    start.start(0);
    return QApplication::exec() == 0;
}

} // namespace murmurine::testing
