#include <QGuiApplication>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// QPixmap and QIcon need a running application; one for the whole run.
class GuiEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_.data()); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[10] = "art_tests";
    std::array<char*, 2> argv_{name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
