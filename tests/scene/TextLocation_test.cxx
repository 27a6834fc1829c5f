#include <scene/VRMLBase_TextLocation.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tevra::internal;

namespace {

// Offset counts bytes from the start of Text and may equal its size, while Line and Column count
// from 1 and Column counts characters.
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

// The offsets also fall inside UTF-8 sequences and between a CR and its LF, where a locator
// resuming from its last position could count a character or a line twice.
TEST(VRMLBase_LineLocator, PositionsInTurnAreLocatedAsEachAlone)
{
  for (const std::string& aText : {std::string("ab\r\ncd\ref\n\ngh"), std::string("\xC3\xA9\r\n\r\r\n\xE2\x82\xAC x\n")}) {
    VRMLBase_LineLocator aLocator(aText.data(), aText.data() + aText.size());
    for (std::size_t anOffset = 0; anOffset <= aText.size(); ++anOffset) {
      VRMLBase_LineLocator anAlone(aText.data(), aText.data() + aText.size());
      const VRMLBase_TextLocation anExpected = anAlone.Locate(aText.data() + anOffset);
      const VRMLBase_TextLocation aLocation = aLocator.Locate(aText.data() + anOffset);
      EXPECT_EQ(aLocation.Line, anExpected.Line) << anOffset;
      EXPECT_EQ(aLocation.Column, anExpected.Column) << anOffset;
      EXPECT_EQ(aLocation.LineText, anExpected.LineText) << anOffset;
    }
  }
}

TEST(VRMLBase_LineLocator, LocatesForwardAndBackAndRefusesPositionsOutside)
{
  const std::string aText = "one\ntwo\nthree\n";
  VRMLBase_LineLocator aLocator(aText.data(), aText.data() + aText.size());
  EXPECT_EQ(aLocator.Locate(aText.data() + 9).Line, 3u);
  EXPECT_EQ(aLocator.Locate(aText.data() + 5).Line, 2u); // back again: scans from the start
  EXPECT_EQ(aLocator.Locate(aText.data() + 10).Column, 3u);
  // The end of the text is a valid position, so the first one refused is one past it.
  EXPECT_FALSE(aLocator.Locate(aText.data() + aText.size() + 1).IsKnown());
  const std::string anOther = "x";
  EXPECT_FALSE(aLocator.Locate(anOther.data()).IsKnown());
  EXPECT_EQ(VRMLBase_LineLocator::Excerpt(VRMLBase_TextLocation()), "");
}

// Width counts characters, not bytes, and leaves out the "..." marks. For offset 200 and width 40
// the window holds 20 characters before the spot, the spot and 19 after it, so the caret follows 3
// + 20 = 23 blanks. Near a line end the window shifts instead of shrinking: offset 299 shows
// characters 260 to 299, with the caret after 3 + 39 = 42 blanks.
TEST(VRMLBase_LineLocator, ExcerptPutsTheCaretUnderTheSpotAndCutsLongLines)
{
  std::string aLong(300, 'a');
  aLong[200] = '}';
  std::string aLongUtf8;
  // Each character is two bytes, so offset 100 is character 50; a width of 20 shows characters 40
  // to 59, which are 40 bytes, with the caret after 3 + 10 blanks.
  for (int i = 0; i < 100; ++i) {
    aLongUtf8 += "\xC3\xA9";
  }
  const struct
  {
    const char* Name;
    std::string Text;
    std::size_t Offset;
    std::size_t Width;
    std::string Expected;
  } THE_CASES[] = {
    {"tab kept under the caret", "Group {\n\t  }}\n", 12, 100, "\t  }}\n\t   ^"},
    {"CR LF line", "a\r\n  ]\r\nb", 5, 100, "  ]\n  ^"},
    {"control character as a blank", std::string("a\0b}", 4), 3, 100, "a b}\n   ^"},
    {"at the line end", "ab\ncd", 2, 100, "ab\n  ^"},
    {"cut on both sides", aLong, 200, 40, "..." + std::string(20, 'a') + "}" + std::string(19, 'a') + "...\n" + std::string(23, ' ') + "^"},
    {"cut on the right only", aLong, 3, 40, std::string(40, 'a') + "...\n   ^"},
    {"cut on the left only", aLong, 299, 40, "..." + std::string(40, 'a') + "\n" + std::string(42, ' ') + "^"},
    {"UTF-8 kept whole", aLongUtf8, 100, 20,
     "..." + aLongUtf8.substr(0, 40) + "...\n" + std::string(13, ' ') + "^"},
  };
  for (const auto& aCase : THE_CASES) {
    VRMLBase_LineLocator aLocator(aCase.Text.data(), aCase.Text.data() + aCase.Text.size());
    EXPECT_EQ(VRMLBase_LineLocator::Excerpt(aLocator.Locate(aCase.Text.data() + aCase.Offset), aCase.Width), aCase.Expected)
      << aCase.Name;
  }

  // A line of many megabytes shows the window around the spot only.
  std::string aHuge(20u << 20, 'x');
  aHuge[10u << 20] = '}';
  VRMLBase_LineLocator aHugeLocator(aHuge.data(), aHuge.data() + aHuge.size());
  // No width is passed, so this also pins the default of 100 characters: 50 before the spot, the
  // spot and 49 after it.
  const std::string anExcerpt = VRMLBase_LineLocator::Excerpt(aHugeLocator.Locate(aHuge.data() + (10u << 20)));
  EXPECT_EQ(anExcerpt, "..." + std::string(50, 'x') + "}" + std::string(49, 'x') + "...\n" + std::string(53, ' ') + "^");
}

// Before text is given back for good its lines are counted: positions after it are
// located as before, those in front of it no longer.
TEST(VRMLBase_LineLocator, TextGivenUpIsCountedFirst)
{
  // (long enough for the counts sixteen bytes at a time, with line ends across their blocks)
  std::string aMixed;
  // The growing run of x and the changing line ends shift each line against the sixteen-byte
  // blocks: the first two lines take 13 bytes each, the third 14, the fourth 16.
  for (int i = 0; i < 12; ++i) {
    aMixed += std::string("field ") + "\xC3\xA9\xE2\x82\xAC" + std::string(i, 'x') + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
  }
  for (const std::string& aText : {std::string("ab\r\ncd\ref\n\ngh"), std::string("\xC3\xA9\r\n\r\r\n\xE2\x82\xAC x\n"),
                                   std::string("one long line \xC3\xA9 without an end, longer than sixteen bytes"), aMixed}) {
    // Starts at 1 because the check just before the mark needs a position at aGiven - 1.
    for (std::size_t aGiven = 1; aGiven <= aText.size(); ++aGiven) {
      VRMLBase_LineLocator aLocator(aText.data(), aText.data() + aText.size());
      // Moves the locator part of the way first, so that giving up has to go on from a position
      // inside the text.
      aLocator.Locate(aText.data() + aGiven / 2);
      aLocator.GiveUpBefore(aText.data() + aGiven);
      EXPECT_EQ(aLocator.Locate(aText.data() + aGiven - 1).Line, 0u) << aGiven;
      // The test compares before it decrements, so the body sees the text's size down to aGiven
      // itself, and the unsigned offset cannot wrap.
      for (std::size_t anOffset = aText.size() + 1; anOffset-- > aGiven;) { // backwards: each found again from the mark
        VRMLBase_LineLocator anAlone(aText.data(), aText.data() + aText.size());
        const VRMLBase_TextLocation anExpected = anAlone.Locate(aText.data() + anOffset);
        const VRMLBase_TextLocation aLocation = aLocator.Locate(aText.data() + anOffset);
        EXPECT_EQ(aLocation.Line, anExpected.Line) << aGiven << " " << anOffset;
        EXPECT_EQ(aLocation.Column, anExpected.Column) << aGiven << " " << anOffset;
        // The line text is expected whole even when the mark lies inside the line: for "ab\r\n..."
        // with aGiven 1, offset 1 still gives "ab".
        EXPECT_EQ(aLocation.LineText, anExpected.LineText) << aGiven << " " << anOffset;
      }
    }
  }
}

// Positions kept before their text is given up are located as they were, in two steps of
// giving up and in any order kept, without their line's text; the others are not, nor one
// kept and forgotten again.
TEST(VRMLBase_LineLocator, KeptPositionsOutliveTheirText)
{
  std::string aText;
  for (int i = 0; i < 40; ++i) {
    aText += std::string(i % 5, 'x') + "\xC3\xA9 y" + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
  }
  // Taken once aText is complete, since appending could move the characters the locator points to.
  const char* const aBegin = aText.data();
  VRMLBase_LineLocator aLocator(aBegin, aBegin + aText.size());
  std::vector<std::size_t> aKept;
  // The text is 294 bytes long, so this keeps 294, 287 and so on down to 7, last position first.
  // Stopping at 7 keeps the unsigned offset from wrapping.
  for (std::size_t anOffset = aText.size(); anOffset >= 7; anOffset -= 7) {
    aKept.push_back(anOffset);
    aLocator.Keep(aBegin + anOffset);
    aLocator.Locate(aBegin + anOffset / 2); // the locator runs back and forth meanwhile
  }
  aLocator.Keep(aBegin + 2);
  aLocator.Forget(aBegin + 2);
  // Half the size is 147, itself a kept position. It lies on the first mark, not before it, so it
  // is given up only in the second step.
  aLocator.GiveUpBefore(aBegin + aText.size() / 2);
  aLocator.GiveUpBefore(aBegin + aText.size());
  for (std::size_t anOffset = 0; anOffset < aText.size(); ++anOffset) {
    const bool isKept = std::find(aKept.begin(), aKept.end(), anOffset) != aKept.end();
    // The characters are still in aText, so a fresh locator can supply the expected values for
    // text the other one has given up.
    VRMLBase_LineLocator anAlone(aBegin, aBegin + aText.size());
    const VRMLBase_TextLocation anExpected = anAlone.Locate(aBegin + anOffset);
    const VRMLBase_TextLocation aLocation = aLocator.Locate(aBegin + anOffset);
    EXPECT_EQ(aLocation.Line, isKept ? anExpected.Line : 0u) << anOffset;
    EXPECT_EQ(aLocation.Column, isKept ? anExpected.Column : 0u) << anOffset;
    EXPECT_TRUE(aLocation.LineText.empty() && VRMLBase_LineLocator::Excerpt(aLocation).empty()) << anOffset;
  }
  // The end itself is still read.
  EXPECT_EQ(aLocator.Locate(aBegin + aText.size()).Line, 41u);
}
