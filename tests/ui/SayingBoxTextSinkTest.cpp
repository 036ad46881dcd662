/*
 * Checks that texts written one after another through the sink into one QTextEdit read back
 * unchanged, even a no-break space, which toPlainText() turns into a plain one.
 */
#include "SayingBoxTextSink.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace murmurine {
namespace {

TEST(SayingBoxTextSink, ReadsBackExactlyWhatWasWritten) {
    QTextEdit box;
    SayingBoxTextSink sink(box);
    for (const std::u16string text : {u"", u"trailing blank ", u"no\u00a0break", u"two\nlines"}) {
        sink.write(text);
        EXPECT_EQ(sink.text(), text);
    }
}

} // namespace
} // namespace murmurine
