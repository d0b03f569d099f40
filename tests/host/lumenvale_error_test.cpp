/*
 * Checks how an error built from a host code explains itself: listed codes give their own text,
 * other codes one shared text. The general message stays that of the base exception class,
 * whatever the code.
 */
#include "host/errors/lumenvale_error.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarvo {
namespace {

std::string ExplanationOf(std::int16_t code) {
  CString text;
  CLumenvaleError(code).GetExplanation(text);
  return std::string(text.View());
}

TEST(LumenvaleError, ExplainsItselfByCode) {
  EXPECT_EQ(ExplanationOf(-108), "$$$/Tarvo/LumenvaleError/memFullErr=There is not enough memory.");
  EXPECT_EQ(ExplanationOf(-128), "$$$/Tarvo/LumenvaleError/userCanceledErr=The operation was canceled.");
  EXPECT_EQ(ExplanationOf(-19), "$$$/Tarvo/LumenvaleError/readErr=The data could not be read.");
  const std::string unknown = "$$$/Tarvo/LumenvaleError/Unknown=An unknown host error has occurred.";
  EXPECT_EQ(ExplanationOf(-30900), unknown);
  EXPECT_EQ(ExplanationOf(1), unknown);
  // Zero is treated like an unlisted code here, not as success.
  EXPECT_EQ(ExplanationOf(0), unknown);
}

TEST(LumenvaleError, IsReportedAsAnAlertWithTheBaseMessage) {
  const CLumenvaleError error(-43);
  EXPECT_FALSE(error.IsSilent());
  EXPECT_TRUE(error.ShouldAlert());
  EXPECT_EQ(error.Code(), -43);
  // The expected text is taken from a default CException, so the test does not fix its wording.
  CString base;
  CException().GetMessage(base);
  CString message;
  error.GetMessage(message);
  EXPECT_EQ(message.View(), base.View());
}

}  // namespace
}  // namespace Tarvo
