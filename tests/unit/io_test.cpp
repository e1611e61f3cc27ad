/*
 * Tests the toolkit's number reading and printing through redirected standard input and output.
 * The reading tests run a fresh tk::Input over a temporary file, first on short texts with chosen
 * formats, then on one long text. The printing tests capture what tk::out writes and compare it
 * with exact text, at the limits of the integer types and over a long run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/io.hpp"

namespace {

// Reads with `format` ('d' for "%d", 's' for "%d ", 'x' for "%x") one per
// letter and describes the results: the value read, or "fail".
std::string readAll(const std::string& input, const std::string& formats) {
  std::string got;
  fixture::withInput(input, [&] {
    // Created inside the redirection and anew for each call, so neither buffered text nor a
    // failure carries over from one case to the next.
    auto in = std::make_unique<tk::Input>();
    for (char f : formats) {
      std::int32_t v = 12345;
      bool ok = f == 'd' ? in->readInt(v) : f == 's' ? in->readIntWs(v) : in->readHex(v);
      got += (ok ? std::to_string(v) : "fail") + " ";
    }
  });
  return got;
}

struct ReadCase {
  const char* input;
  const char* formats;
  const char* expected;
};

TEST(Input, ReadsLikeScanfWithFailuresThatStick) {
  // Decimal values outside 32 bits fail, while hex takes magnitudes up to ffffffff and wraps them:
  // ffffffff reads as -1, and -ffffffff as 1. After a failure later reads fail too, so "7 x 8"
  // gives 7, fail, fail.
  const std::vector<ReadCase> cases = {
      {"1 -2 +3\n\t 4", "dddd", "1 -2 3 4 "},
      {"", "d", "fail "},
      {"   \n", "d", "fail "},
      {"abc 5", "dd", "fail fail "},
      {"7 x 8", "ddd", "7 fail fail "},
      {"- 5", "dd", "fail fail "},
      {"+", "d", "fail "},
      {"2147483647 -2147483648", "dd", "2147483647 -2147483648 "},
      {"2147483648 1", "dd", "fail fail "},
      {"-2147483649", "d", "fail "},
      {"99999999999", "d", "fail "},
      {"000000000000000000042", "d", "42 "},
      {"12abc", "dd", "12 fail "},
      {"3-4", "dd", "3 -4 "},
      {"1.5", "dd", "1 fail "},
      {"10 ff 0x1F -0x10 0 0X0", "xxxxxx", "16 255 31 -16 0 0 "},
      {"7fffffff 80000000 ffffffff 0xFFFFFFFE", "xxxx", "2147483647 -2147483648 -1 -2 "},
      {"-80000000 -ffffffff -1", "xxx", "-2147483648 1 -1 "},
      {"100000000 1", "xx", "fail fail "},
      {"-100000000", "x", "fail "},
      {"0000000000ffffffff", "x", "-1 "},
      {"0xg", "xd", "0 fail "},
      {"0x", "x", "0 "},
      {"5   \n 6", "ss", "5 6 "},
      {"5 6", "sd", "5 6 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(readAll(c.input, c.formats), c.expected) << "input \"" << c.input << "\"";
}

TEST(Input, ReadsAcrossTheBufferBoundary) {
  std::string text;
  // Values run from -100000 to 109993, so their lengths vary and the text passes 100,000 bytes.
  for (int i = 0; i < 30000; ++i) text += std::to_string(i * 7 - 100000) + (i % 3 ? " " : "\n");
  fixture::withInput(text, [&] {
    auto in = std::make_unique<tk::Input>();
    for (int i = 0; i < 30000; ++i) {
      std::int32_t v;
      // A failed ASSERT returns only from this lambda, so withInput still restores standard input.
      ASSERT_TRUE(in->readInt(v));
      ASSERT_EQ(v, i * 7 - 100000);
    }
    // Only the last separator is left, so this read must meet the end of input and fail.
    std::int32_t v;
    EXPECT_FALSE(in->readInt(v));
  });
}

TEST(Output, PrintsNumbersExactly) {
  std::string text = fixture::captureOutput([] {
    // The minimums are written as a subtraction because their magnitudes do not fit the signed
    // type of the literal.
    tk::out.print(std::int32_t{0}, ' ', std::int32_t{-2147483647 - 1}, ' ',
                  std::int64_t{-4294967295LL}, ' ', std::int64_t{9223372036854775807LL}, ' ',
                  std::int64_t{-9223372036854775807LL - 1}, "\n");
    tk::out.repeat('\t', 3);
  });
  EXPECT_EQ(text, "0 -2147483648 -4294967295 9223372036854775807 -9223372036854775808\n\t\t\t");
}

TEST(Output, KeepsEverythingBeyondOneBuffer) {
  std::string text = fixture::captureOutput([] {
    // This prints 588,890 bytes: 488,890 digits and 100,000 spaces.
    for (std::int32_t i = 0; i < 100000; ++i) tk::out.print(i, ' ');
  });
  std::string expected;
  for (int i = 0; i < 100000; ++i) expected += std::to_string(i) + " ";
  EXPECT_EQ(text, expected);
}

} // namespace
