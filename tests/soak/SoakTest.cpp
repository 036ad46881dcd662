#include "AboutProgram.h"
#include "ClockSeededRandomSource.h"
#include "MainWindowFixture.h"
#include "QtMessageBoxService.h"
#include "ReferenceTexts.h"

#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace murmurine::testing {
namespace {

constexpr int warmUpCycles = 100;
// Without a leak, resident memory after the warm-up moves by a few pages,
// up to about 16 kB over 700 cycles; the limit, four times that, keeps clear
// of the noise. A QObject leaked each cycle, about 200 bytes with its private
// part, grows it by some 140 kB over 700 cycles, twice the limit.
constexpr long growthLimitKilobytes = 64;

// AddressSanitizer keeps freed blocks in quarantine, so the process grows
// without a leak; there LeakSanitizer does the watching instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryIsMeaningful = false;
#elif defined(__has_feature)
constexpr bool residentMemoryIsMeaningful = !__has_feature(address_sanitizer);
#else
constexpr bool residentMemoryIsMeaningful = true;
#endif

// The number of cycles, from the argument --cycles=N.
int cyclesAsked() {
    const QString option = QStringLiteral("--cycles=");
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(option)) {
            return argument.mid(option.size()).toInt();
        }
    }
    return 0;
}

// Resident memory of this process now, in kB. Not the peak: a spike while
// warming up would hide any growth after it.
long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// A scramble only moves fragments around: its characters are those of the
// saying's catalogue-order composition.
bool isAScrambleOf(int saying, QString text) {
    QString reference = QString::fromStdU16String(
        referenceOrderOneCompositions.at(static_cast<std::size_t>(saying - 1)));
    std::sort(text.begin(), text.end());
    std::sort(reference.begin(), reference.end());
    return text == reference;
}

class Soak
    : public WindowFixture<ClockSeededRandomSource, QtClipboardService, QtMessageBoxService> {
protected:
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }

    void runCycle() {
        click(button(objectName::generateButton));
        ASSERT_TRUE(window.sayingNumber().has_value());
        const int saying = static_cast<int>(*window.sayingNumber());
        ASSERT_EQ(sayingBox().toPlainText().toStdU16String(), fullText(saying));

        click(button(objectName::scrambleButton));
        ASSERT_EQ(window.sayingNumber(), static_cast<float>(saying));
        ASSERT_TRUE(isAScrambleOf(saying, sayingBox().toPlainText()))
            << sayingBox().toPlainText().toStdString();

        copy();
        ASSERT_EQ(QGuiApplication::clipboard()->text(), sayingBox().toPlainText());

        click(button(objectName::aboutButton));
        const QPointer<AboutProgram> about = window.aboutWindow();
        ASSERT_FALSE(about.isNull());
        click(*about->findChild<QPushButton*>(objectName::okButton));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(about.isNull());
        ASSERT_TRUE(button(objectName::scrambleButton).isEnabled());
        ASSERT_TRUE(button(objectName::copyButton).isEnabled());
    }

    // The user's OK on every confirmation.
    const MessageBoxAnswerer answerer{
        [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }};
};

TEST_F(Soak, CycleAfterCycleLeavesTheProgramIntact) {
    const int cycles = cyclesAsked();
    ASSERT_GT(cycles, 0) << "give the number of cycles as --cycles=N";
    const int warmUp = std::min(warmUpCycles, cycles);
    long afterWarmUp = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        ASSERT_NO_FATAL_FAILURE(runCycle()) << "cycle " << cycle;
        if (cycle == warmUp) {
            afterWarmUp = residentKilobytes();
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const long atEnd = residentKilobytes();
    std::cout << cycles << " cycles in " << took.count() << " s: " << cycles / took.count()
              << " a second\n";
    std::cout << "resident memory after " << warmUp << " cycles: " << afterWarmUp << " kB; after "
              << cycles << ": " << atEnd << " kB; growth " << atEnd - afterWarmUp << " kB\n";
    RecordProperty("resident_kB_after_warm_up", static_cast<int>(afterWarmUp));
    RecordProperty("resident_kB_at_end", static_cast<int>(atEnd));
    ASSERT_GT(afterWarmUp, 0) << "no resident memory figure in /proc/self/status";
    if (residentMemoryIsMeaningful) {
        EXPECT_LE(atEnd - afterWarmUp, growthLimitKilobytes);
    }
}

} // namespace
} // namespace murmurine::testing
