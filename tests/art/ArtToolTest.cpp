/*
 * Runs the art tool as a separate process and judges it by its exit code, its error output and the
 * files it leaves. One test draws everything into a temporary directory and compares it byte for
 * byte with the build's own output. The others give it missing drawings, bad arguments or an
 * impossible output path, and expect a failure with a reason.
 */
#include "BuiltArt.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace murmurine::art {
namespace {

struct ToolRun {
    int exitCode;
    QByteArray errors;
};

ToolRun runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(MURMURINE_ART_TOOL), arguments);
    constexpr int Limit = 120'000;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(tool.waitForFinished(Limit)) << "murmurine-art did not finish within 2 minutes";
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    return {tool.exitCode(), tool.readAllStandardError()};
}

// The arguments the build gives the tool, writing into out.
QStringList buildArguments(const QString& out) {
    QStringList arguments{QStringLiteral(MURMURINE_DRAWINGS_DIR), out,
                          QStringLiteral(MURMURINE_APP_ID)};
    for (const int size : testing::HicolorSizes) {
        arguments << QString::number(size);
    }
    return arguments;
}

// Paths are relative to root, so the same name can be looked up in another directory; sorting
// makes the order independent of the file system.
QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(root).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

// The packages and the embedded resources must not change between builds of
// the same source, so a second run has to reproduce the build's files exactly.
TEST(ArtTool, DrawsTheSameBytesEveryRun) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ASSERT_EQ(runTool(buildArguments(out.path())).exitCode, 0);

    const QStringList files = filesUnder(out.path());
    const qsizetype bitmaps = 3; // the About picture at 1× and 2×, the window icon
    const auto hicolor = static_cast<qsizetype>(testing::HicolorSizes.size()) + 1; // and the SVG
    const qsizetype windowsIcon = 1;
    // The loop below visits just the files of the new run and would not notice one that was left
    // out, so the count has to catch that.
    EXPECT_EQ(files.size(), bitmaps + hicolor + windowsIcon) << files.join(u' ').toStdString();
    for (const QString& file : files) {
        EXPECT_EQ(testing::bytesOf(QDir(out.path()).filePath(file)),
                  testing::bytesOf(testing::builtArt(file)))
            << file.toStdString();
    }
}

TEST(ArtTool, NamesTheDrawingItCannotRead) {
    QTemporaryDir empty;
    QTemporaryDir out;
    ASSERT_TRUE(empty.isValid() && out.isValid());
    // The directory exists but holds no drawings, so the arguments are well formed and the run
    // fails at reading, with 1 rather than 2.
    const ToolRun run =
        runTool({empty.path(), out.path(), QStringLiteral(MURMURINE_APP_ID), QStringLiteral("16")});
    EXPECT_EQ(run.exitCode, 1);
    // The extension alone is looked for, so the test does not depend on which drawing the tool
    // reads first.
    EXPECT_TRUE(run.errors.contains(".svg")) << run.errors.toStdString();
}

struct FailureCase {
    const char* name;
    QStringList arguments;
    int exitCode;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ArtToolFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ArtToolFailure, ExitsWithAReason) {
    const ToolRun run = runTool(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_FALSE(run.errors.isEmpty());
}

const QString drawings = QStringLiteral(MURMURINE_DRAWINGS_DIR);
const QString appId = QStringLiteral(MURMURINE_APP_ID);
const QString output = QStringLiteral("out");

// Exit code 2 goes with arguments that are missing or malformed, 1 with a run that fails on its
// files. "48px" follows a valid 16, so a later size has to be checked too. The last case puts the
// output directory beneath a regular file, where no directory can be created.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtToolFailure,
    ::testing::Values(
        FailureCase{"NoArguments", {}, 2}, FailureCase{"NoApplicationId", {drawings, output}, 2},
        FailureCase{"NoIconSizes", {drawings, output, appId}, 2},
        FailureCase{"IconSizeNotInPixels", {drawings, output, appId, "16", "48px"}, 2},
        FailureCase{"IconSizeZero", {drawings, output, appId, "0"}, 2},
        FailureCase{"OutputUnderAFile", {drawings, MURMURINE_ICO_FILE "/out", appId, "16"}, 1}));

} // namespace
} // namespace murmurine::art
