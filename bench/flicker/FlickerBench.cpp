#include "ChosenRandomSource.h"
#include "Comparison.h"
#include "FlickerTexts.h"
#include "FloorWrites.h"
#include "Form1.h"
#include "QtClipboardService.h"
#include "QtMessageBoxService.h"
#include "SayingCatalogue.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <chrono>
#include <cstdio>

namespace murmurine::bench {

namespace {

constexpr int WarmUpRounds = 2;
constexpr int MeasuredRounds = 31;
constexpr int ScrambleOrders = 6;

// The r that lands in the middle of whole number k out of range.
float rFor(int k, int range) {
    return (static_cast<float>(k) - 0.5f) / static_cast<float>(range);
}

template <typename Work> Comparison::Duration timed(Work&& work) {
    // Pending updates and replies from the display are dealt with first, so
    // they are not charged to the flicker that follows.
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// Times both, each going first every other round, so neither always inherits
// what the other left for the display server to catch up on.
template <typename Murmurine, typename Floor>
void compare(Comparison& comparison, int round, Murmurine&& murmurine, Floor&& floor) {
    Comparison::Duration murmurineTime{};
    Comparison::Duration floorTime{};
    if (round % 2 == 0) {
        murmurineTime = timed(murmurine);
        floorTime = timed(floor);
    } else {
        floorTime = timed(floor);
        murmurineTime = timed(murmurine);
    }
    if (round >= WarmUpRounds) {
        comparison.add(murmurineTime, floorTime);
    }
}

// Both boxes end on the last text written; anything else means the window and
// the floor were not given the same texts.
bool sameText(const QTextEdit& murmurine, const QTextEdit& floor) {
    return murmurine.document()->toRawText() == floor.document()->toRawText();
}

int run() {
    ChosenRandomSource random;
    QtClipboardService clipboard;
    QtMessageBoxService messages;
    Form1 window(random, clipboard, messages);
    auto* generate = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* scramble = window.findChild<QPushButton*>(QStringLiteral("Go"));
    auto* Mbox = window.findChild<QTextEdit*>(QStringLiteral("Mbox"));
    if (generate == nullptr || scramble == nullptr || Mbox == nullptr) {
        std::fputs("flicker_bench: the main window lacks Command1, Go or Mbox\n", stderr);
        return 1;
    }

    // Same size as the window's box, below the window so neither hides the other.
    QTextEdit floor;
    floor.setGeometry(window.x(), window.y() + window.height() + 40, Mbox->width(), Mbox->height());

    window.show();
    floor.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&floor)) {
        std::fputs("flicker_bench: the windows were never shown\n", stderr);
        return 1;
    }

    Comparison generation;
    Comparison scrambling;
    for (int round = 0; round < WarmUpRounds + MeasuredRounds; ++round) {
        random.choose(rFor(round % SayingCatalogue::Count + 1, SayingCatalogue::Count));
        const RecordedGeneration generated = recordGeneration(random);
        compare(
            generation, round, [&] { generate->click(); },
            [&] { writeEach(floor, generated.writes); });

        random.choose(rFor(round % ScrambleOrders + 1, ScrambleOrders));
        const auto scrambled = recordScramble(generated.SayingNumber, random);
        compare(
            scrambling, round, [&] { scramble->click(); }, [&] { writeEach(floor, scrambled); });

        if (!sameText(*Mbox, floor)) {
            std::fputs("flicker_bench: the window and the floor ended on different texts\n",
                       stderr);
            return 1;
        }
    }

    std::puts("figure\tmurmurine_ns\tfloor_ns\tratio");
    generation.print("generation");
    scrambling.print("scramble");
    return 0;
}

} // namespace

} // namespace murmurine::bench

// Times one generation and one scramble in the real window against a bare box
// given the same writes, and prints the medians.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return murmurine::bench::run();
}
