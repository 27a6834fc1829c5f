#include <scene/VRMLBase_TextLocation.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace tevra::internal;

namespace {

struct LocationCase
{
  const char* Name;
  std::string Text;
  std::size_t Offset;
  std::size_t Line;
  std::size_t Column;
  const char* LineText;
};

} // namespace

TEST(VRMLBase_LineLocator, FindsLineColumnAndLineText)
{
  const LocationCase THE_CASES[] = {
    {"start of the text", "abc\ndef", 0, 1, 1, "abc"},
    {"first line", "abc\ndef", 2, 1, 3, "abc"},
    {"on the LF", "abc\ndef", 3, 1, 4, "abc"},
    {"last line without line end", "abc\ndef", 6, 2, 3, "def"},
    {"end of the text", "abc\ndef", 7, 2, 4, "def"},
    {"CR LF counts once", "a\r\nb\r\nc }", 8, 3, 3, "c }"},
    {"on the LF of a CR LF", "ab\r\ncd", 3, 1, 4, "ab"},
    {"lone CR", "a\rb\rc", 4, 3, 1, "c"},
    {"tab counts once", "\t\t}", 2, 1, 3, "\t\t}"},
    {"UTF-8 sequence counts once", "\xC3\xA9\xE2\x82\xAC}", 5, 1, 3, "\xC3\xA9\xE2\x82\xAC}"},
    {"empty line", "a\n\nb", 2, 2, 1, ""},
  };
  for (const LocationCase& aCase : THE_CASES) {
    VRMLBase_LineLocator aLocator(aCase.Text.data(), aCase.Text.data() + aCase.Text.size());
    const VRMLBase_TextLocation aLocation = aLocator.Locate(aCase.Text.data() + aCase.Offset);
    EXPECT_EQ(aLocation.Line, aCase.Line) << aCase.Name;
    EXPECT_EQ(aLocation.Column, aCase.Column) << aCase.Name;
    EXPECT_EQ(std::string(aLocation.LineText.data(), aLocation.LineText.size()), aCase.LineText) << aCase.Name;
  }
}

TEST(VRMLBase_LineLocator, LocatesForwardAndBackAndRefusesPositionsOutside)
{
  const std::string aText = "one\ntwo\nthree\n";
  VRMLBase_LineLocator aLocator(aText.data(), aText.data() + aText.size());
  EXPECT_EQ(aLocator.Locate(aText.data() + 9).Line, 3u);
  EXPECT_EQ(aLocator.Locate(aText.data() + 5).Line, 2u); // back again: scans from the start
  EXPECT_EQ(aLocator.Locate(aText.data() + 10).Column, 3u);
  EXPECT_FALSE(aLocator.Locate(aText.data() + aText.size() + 1).IsKnown());
  const std::string anOther = "x";
  EXPECT_FALSE(aLocator.Locate(anOther.data()).IsKnown());
  EXPECT_EQ(VRMLBase_LineLocator::Excerpt(VRMLBase_TextLocation()), "");
}

TEST(VRMLBase_LineLocator, ExcerptPutsTheCaretUnderTheSpotAndCutsLongLines)
{
  const std::string aText = "Group {\n\t  }}\n";
  VRMLBase_LineLocator aLocator(aText.data(), aText.data() + aText.size());
  EXPECT_EQ(VRMLBase_LineLocator::Excerpt(aLocator.Locate(aText.data() + 12)), "\t  }}\n\t   ^");

  std::string aLong(300, 'a');
  aLong[200] = '}';
  VRMLBase_LineLocator aLongLocator(aLong.data(), aLong.data() + aLong.size());
  const std::string anExcerpt = VRMLBase_LineLocator::Excerpt(aLongLocator.Locate(aLong.data() + 200), 40);
  const std::size_t aBreak = anExcerpt.find('\n');
  ASSERT_NE(aBreak, std::string::npos);
  const std::string aShown = anExcerpt.substr(0, aBreak);
  const std::string aCaret = anExcerpt.substr(aBreak + 1);
  EXPECT_EQ(aShown.substr(0, 3), "...");
  EXPECT_EQ(aShown.substr(aShown.size() - 3), "...");
  EXPECT_EQ(aShown.size(), 46u);
  EXPECT_EQ(aShown[aCaret.size() - 1], '}');
  EXPECT_EQ(aCaret.back(), '^');

  const std::string aControl = std::string("a\0b}", 4);
  VRMLBase_LineLocator aControlLocator(aControl.data(), aControl.data() + aControl.size());
  EXPECT_EQ(VRMLBase_LineLocator::Excerpt(aControlLocator.Locate(aControl.data() + 3)), "a b}\n   ^");
}
