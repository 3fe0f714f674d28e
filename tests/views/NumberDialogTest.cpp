// How the number dialogs read a typed text: the one parse behind every
// number edit, strict where the C library's reading would cut a text short.
#include "views/common/NumberDialog.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct SParseCase {
    const char* pszText;
    std::optional<int64_t> nValue;  // none: refused as no number
};

class CNumberTextTest : public ::testing::TestWithParam<SParseCase> {};

TEST_P(CNumberTextTest, readsAWholeDecimalOrRefusesIt)
{
    EXPECT_EQ(GetParam().nValue, CNumberDialog::ParseNumberText(QString::fromLatin1(GetParam().pszText)))
        << GetParam().pszText;
}

INSTANTIATE_TEST_SUITE_P(NumberDialog, CNumberTextTest,
                         ::testing::Values(SParseCase{"", 0}, SParseCase{"0", 0}, SParseCase{"007", 7},
                                           SParseCase{"-5", -5}, SParseCase{"+9", 9},
                                           SParseCase{"999999999999999999", 999999999999999999},
                                           SParseCase{"9223372036854775807", INT64_MAX},
                                           SParseCase{"9223372036854775808", std::nullopt},
                                           SParseCase{"42abc", std::nullopt}, SParseCase{"x1", std::nullopt},
                                           SParseCase{"1.5", std::nullopt}));

}  // namespace
