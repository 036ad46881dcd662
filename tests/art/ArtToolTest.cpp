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
    EXPECT_TRUE(tool.waitForFinished(Limit)) << "murmurine-art did not finish within 2 minutes";
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    return {tool.exitCode(), tool.readAllStandardError()};
}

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
    ASSERT_EQ(runTool({QStringLiteral(MURMURINE_DRAWINGS_DIR), out.path(),
                       QStringLiteral(MURMURINE_APP_ID)})
                  .exitCode,
              0);

    const QStringList files = filesUnder(out.path());
    const qsizetype bitmaps = 3; // the About picture at 1× and 2×, the window icon
    const auto hicolor = static_cast<qsizetype>(testing::HicolorSizes.size()) + 1; // and the SVG
    const qsizetype windowsIcon = 1;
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
    const ToolRun run = runTool({empty.path(), out.path(), QStringLiteral(MURMURINE_APP_ID)});
    EXPECT_EQ(run.exitCode, 1);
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

INSTANTIATE_TEST_SUITE_P(Cases, ArtToolFailure,
                         ::testing::Values(FailureCase{"NoArguments", {}, 2},
                                           FailureCase{"NoApplicationId",
                                                       {QStringLiteral(MURMURINE_DRAWINGS_DIR),
                                                        QStringLiteral("out")},
                                                       2},
                                           FailureCase{"OutputUnderAFile",
                                                       {QStringLiteral(MURMURINE_DRAWINGS_DIR),
                                                        QStringLiteral(MURMURINE_ICO_FILE "/out"),
                                                        QStringLiteral(MURMURINE_APP_ID)},
                                                       1}));

} // namespace
} // namespace murmurine::art
