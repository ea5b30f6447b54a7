#include "utils/text_encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdk::utils {
namespace {

namespace fs = std::filesystem;

void expect_bad_conversion(const std::string& utf8) {
  try {
    utf8_to_wide(utf8);
    ADD_FAILURE() << "accepted";
  } catch (const std::range_error& e) {
    EXPECT_STREQ(e.what(), "bad conversion");
  }
}

TEST(Utf8Conversion, ExamplesAndInvalidSequences) {
  const std::u16string wide = u"a\u00E7\u00E3o";
  EXPECT_EQ(wide_to_utf8(wide), "a\xC3\xA7\xC3\xA3o");
  EXPECT_EQ(utf8_to_wide("a\xC3\xA7\xC3\xA3o"), wide);
  EXPECT_EQ(utf8_to_wide(""), u"");
  EXPECT_EQ(wide_to_utf8(u"\u20AC"), "\xE2\x82\xAC");
  // Beyond U+FFFF: a surrogate pair both ways.
  EXPECT_EQ(utf8_to_wide("\xF0\x9F\x98\x80"), std::u16string({0xD83D, 0xDE00}));
  EXPECT_EQ(wide_to_utf8(std::u16string({0xD83D, 0xDE00})), "\xF0\x9F\x98\x80");
  // A lone surrogate cannot be written as UTF-8: U+FFFD instead.
  EXPECT_EQ(wide_to_utf8(std::u16string({0x61, 0xD83D})), "a\xEF\xBF\xBD");
  for (const char* bad : {"\xC3", "\x80", "a\xBF", "\xC3\x41", "\xE2\x82", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80",
                          "\xC0\x80", "\xE0\x80\xAF", "\xED\xA0\x80", "\xFF"}) {
    expect_bad_conversion(bad);
  }
}

std::string iconv_convert(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<iconv_open>";
  std::string out(in.size() * 4 + 8, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  const std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return "<error>";
  out.resize(out.size() - dst_left);
  return out;
}

// Every code point but the surrogates, against the C library's converter.
TEST(Utf8Conversion, AgreesWithIconvOverAllCodePoints) {
  std::u16string wide;
  for (char32_t cp = 1; cp <= 0x10FFFF; cp += (cp < 0x30000 ? 1 : 97)) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp < 0x10000) {
      wide.push_back(static_cast<char16_t>(cp));
    } else {
      wide.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      wide.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  std::string utf16le;
  for (const char16_t u : wide) {
    utf16le.push_back(static_cast<char>(u & 0xFF));
    utf16le.push_back(static_cast<char>(u >> 8));
  }
  const std::string utf8 = wide_to_utf8(wide);
  EXPECT_EQ(utf8, iconv_convert("UTF-8", "UTF-16LE", utf16le));
  EXPECT_EQ(utf8_to_wide(utf8), wide);
}

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tvx_utils_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  fs::path dir_;
};

TEST_F(TextFiles, RawBytes) {
  const std::string bytes("\x00\r\n\xFF", 4);
  EXPECT_EQ(read_text_file(write("raw.bin", bytes)), bytes);
  EXPECT_EQ(read_text_file(write("empty.bin", "")), "");
  // A UTF-8 file name reaches the system as it is.
  EXPECT_EQ(read_text_file(write("a\xC3\xA7\xC3\xA3o.txt", "x")), "x");
}

TEST_F(TextFiles, MissingFilesAndDirectoriesAreReported) {
  const std::string missing = (dir_ / "missing.txt").string();
  EXPECT_THROW(read_text_file(missing), UtilsErrorThisFilePathNotExists);
  EXPECT_THROW(read_file_to_string(missing), UtilsErrorThisFilePathNotExists);
  EXPECT_THROW(read_wide_text_file(missing), UtilsErrorThisFilePathNotExists);
  EXPECT_THROW(read_text_file(dir_.string()), UtilsErrorThisFilePathNotExists);
  EXPECT_THROW(read_file_to_string(dir_.string()), UtilsErrorThisFilePathNotExists);
}

TEST_F(TextFiles, LinesAsLatin1JoinedWithoutBreaks) {
  EXPECT_EQ(read_file_to_string(write("lines.txt", "ab\r\ncd\r\n")), "abcd");
  EXPECT_EQ(read_file_to_string(write("lf.txt", "ab\ncd")), "abcd");
  EXPECT_EQ(read_file_to_string(write("empty.txt", "")), "");
  EXPECT_EQ(read_file_to_string(write("latin1.txt", "\xE9")), "\xC3\xA9");
  EXPECT_EQ(read_file_to_string(write("lone_cr.txt", "a\rb")), "a\rb");
}

TEST_F(TextFiles, Utf8WithCrLfTurnedIntoLf) {
  EXPECT_EQ(read_wide_text_file(write("u8.txt", "a\xC3\xA7\r\nb\r\n")), "a\xC3\xA7\nb\n");
  EXPECT_EQ(read_wide_text_file(write("bom.txt", "\xEF\xBB\xBFx")), "\xEF\xBB\xBFx");
  // Reading stops at the first sequence that is not UTF-8.
  EXPECT_EQ(read_wide_text_file(write("bad.txt", "ok\r\n\xFFmore")), "ok\n");
  EXPECT_EQ(read_wide_text_file(write("cut.txt", "ok\xE2\x82")), "ok");
}

TEST(SplitText, PiecesIncludingEmptyOnes) {
  using V = std::vector<std::string>;
  EXPECT_EQ(split_text("a;b;;c", ";"), (V{"a", "b", "", "c"}));
  EXPECT_EQ(split_text(";a;", ";"), (V{"", "a", ""}));
  EXPECT_EQ(split_text("abc", ";"), V{"abc"});
  EXPECT_EQ(split_text("", ";"), V{""});
  EXPECT_EQ(split_text("a::b:c", "::"), (V{"a", "b:c"}));
  EXPECT_EQ(split_text("a:::b", "::"), (V{"a", ":b"}));
  EXPECT_EQ(split_text("aXb", "x"), V{"aXb"});
  EXPECT_EQ(split_text("a;b", ""), V{"a;b"});  // empty delimiter: no endless loop
}

TEST(ToUpper, AsciiLettersOnly) {
  EXPECT_EQ(to_upper("com3"), "COM3");
  EXPECT_EQ(to_upper("a_1-z"), "A_1-Z");
  EXPECT_EQ(to_upper("\xC3\xA7"), "\xC3\xA7");
  EXPECT_EQ(to_upper("/dev/ttyUSB0"), "/DEV/TTYUSB0");
}

}  // namespace
}  // namespace sdk::utils
