/*
 * Checks how the exception classes carry a message, an explanation, a status and their silent and
 * alert flags. CSystemError picks its explanation by status, CError takes the text it is given,
 * and a plain CException keeps a fixed message. The throw helpers run inside Caught, which turns a
 * thrown CSystemError back into a value that a test can question.
 */
#include "framework/core/errors/exception.h"

#include <gtest/gtest.h>

#include "framework/core/string_printer.h"

#include <stdexcept>

#include "framework/core/errors/throw_if.h"
#include "os/memory.h"

namespace Tarvo {
namespace {

constexpr const char* kTaskText = "$$$/Tarvo/Exception/Task=The operation could not be completed.";
constexpr const char* kUnknownText =
    "$$$/Tarvo/SystemError/Mac/Unknown=An unknown operating system error has occurred.";

// Status 0 stands for "nothing was thrown", so a helper that fails to throw shows up as a
// mismatch. Exceptions of other types pass through and fail the test.
CSystemError Caught(auto&& work) {
  try {
    work();
  } catch (const CSystemError& error) {
    return error;
  }
  return CSystemError(0);
}

TEST(SystemError, ExplainsEachStatusFromTheTable) {
  struct Case {
    std::int32_t status;
    const char* explanation;
  };
  // Statuses may share a text, as -61 and -5000 do. One without a text of its own, 0 included,
  // gets the unknown text and not an empty one.
  const Case cases[] = {
      {-43, "$$$/Tarvo/SystemError/Mac/fnfErr=The file or directory could not be found."},
      {-34, "$$$/Tarvo/SystemError/Mac/dskFulErr=The disk is full."},
      {-54, "$$$/Tarvo/SystemError/Mac/permErr=The file is locked."},
      {-61, "$$$/Tarvo/SystemError/Mac/wrPermErr=A write permissions error has occurred."},
      {-5000, "$$$/Tarvo/SystemError/Mac/wrPermErr=A write permissions error has occurred."},
      {-1410, "$$$/Tarvo/SystemError/Mac/errFSNameTooLong=The file name is too long."},
      {-60, kUnknownText},
      {-109, kUnknownText},
      {0, kUnknownText},
  };
  for (const auto& c : cases) {
    const CSystemError error(c.status);
    EXPECT_EQ(error.Explanation(), c.explanation) << c.status;
    EXPECT_EQ(error.Message(), kTaskText);
    EXPECT_FALSE(error.IsSilent());
    EXPECT_TRUE(error.ShouldAlert());
  }
}

TEST(SystemError, ThrowHelpers) {
  EXPECT_NO_THROW(ThrowIfOSError(0));
  EXPECT_EQ(Caught([] { ThrowIfOSError(-43); }).GetStatus(), -43);
  int value = 0;
  EXPECT_NO_THROW(ThrowIfNull(&value));
  EXPECT_EQ(Caught([] { ThrowIfNull(nullptr); }).GetStatus(), -108);

  // The order of these steps matters: ThrowIfNullMemError throws the error that the memory calls
  // left, and falls back to -108 when they left none.
  os::DisposePtr(os::NewPtr(1));  // leaves no error behind
  EXPECT_EQ(Caught([] { ThrowIfNullMemError(nullptr); }).GetStatus(), -108);
  os::GetHandleSize(nullptr);  // reports a nil handle, -109
  EXPECT_EQ(Caught([] { ThrowIfNullMemError(nullptr); }).GetStatus(), -109);
}

TEST(Error, CarriesItsTextAsTheExplanation) {
  CError error("$$$/Tarvo/Container/Error/EndOfData=The end of data was reached while reading from a container.");
  EXPECT_TRUE(error.Message().IsEmpty());
  EXPECT_EQ(error.Explanation(),
            "$$$/Tarvo/Container/Error/EndOfData=The end of data was reached while reading from a container.");
  error.SetMessage("Shown first");
  EXPECT_EQ(error.Message(), "Shown first");

  // Silent is set and alert is cleared, the reverse of what the system errors above report, so a
  // copy that fell back to such values would be noticed.
  const CError quiet("x", true, false);
  EXPECT_TRUE(quiet.IsSilent());
  EXPECT_FALSE(quiet.ShouldAlert());
  const CError copy(quiet);  // NOLINT(performance-unnecessary-copy-initialization): the copy is under test
  EXPECT_TRUE(copy.IsSilent());
  EXPECT_EQ(copy.Explanation(), "x");
}

TEST(Error, StandardExceptionsLoseTheirText) {
  // The what() text is dropped on purpose of the conversion: both texts come out empty, yet the
  // error still asks for an alert.
  const CError error = ErrorFromStdException(std::runtime_error("disk on fire"));
  EXPECT_TRUE(error.Message().IsEmpty());
  EXPECT_TRUE(error.Explanation().IsEmpty());
  EXPECT_FALSE(error.IsSilent());
  EXPECT_TRUE(error.ShouldAlert());
}

TEST(Exception, PlainAndSystemErrorsIgnoreNewTexts) {
  // The setters may be called on these classes and do not throw, but the texts stay as they were.
  // Only CError above takes a new message.
  CException plain;
  plain.SetMessage("changed");
  plain.SetExplanation("changed");
  EXPECT_EQ(plain.Message(), kTaskText);
  EXPECT_TRUE(plain.Explanation().IsEmpty());

  CSystemError system(-43);
  system.SetExplanation("changed");
  EXPECT_EQ(system.Explanation(), "$$$/Tarvo/SystemError/Mac/fnfErr=The file or directory could not be found.");
}

}  // namespace
}  // namespace Tarvo
