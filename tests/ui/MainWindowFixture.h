#pragma once

#include "FakeServices.h"
#include "FixedRandomSource.h"
#include "Form1.h"
#include "QtClipboardService.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace murmurine::testing {

// The main window, shown and active, with the real clipboard, recorded
// message boxes and a random source the test steers.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QPushButton& button(const char* name) { return *window.findChild<QPushButton*>(name); }
    QTextEdit& Mbox() { return *window.findChild<QTextEdit*>("Mbox"); }

    void generate(int k) {
        random.set(rFor(k, 10));
        QTest::mouseClick(&button("Command1"), Qt::LeftButton);
    }
    void copy() { QTest::mouseClick(&button("Copyit"), Qt::LeftButton); }
    void scramble(int order) {
        random.set(rFor(order, 6));
        QTest::mouseClick(&button("Go"), Qt::LeftButton);
    }

    FixedRandomSource random{0.0f};
    QtClipboardService clipboard;
    RecordingMessageBoxes messages;
    Form1 window{random, clipboard, messages};
};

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
