/*
 * Checks the text progress bar by drawing into a string stream. Time is passed to Draw as a number
 * of seconds, so the tests need no waiting and give the same result on each run.
 */
#include <ProgressBar.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using tevra::tool::ProgressBar;

namespace {

//! What the bar wrote since the last call.
std::string Take(std::ostringstream& theStream)
{
  // Emptying the stream after each look lets a later check for "" prove that nothing new was
  // drawn.
  const std::string aText = theStream.str();
  theStream.str(std::string());
  return aText;
}

} // namespace

TEST(ProgressBar, ShowsAfterTheDelayAtMostTenTimesASecondAndClears)
{
  std::ostringstream aStream;
  ProgressBar aBar(aStream, 60);

  // The bar must stay hidden at 0.2 s and show by 0.6 s.
  aBar.Draw(0.2, "model.wrl", 0.3);
  EXPECT_EQ(Take(aStream), "") << "short work shows no bar";
  EXPECT_FALSE(aBar.IsShown());

  // 0.45 * 19 = 8.55 is cut to 8 filled cells. The visible text is 10 + 21 + 5 = 36 columns, and
  // blanks fill up the rest of the 59.
  aBar.Draw(0.6, "model.wrl", 0.45);
  // 59 columns: the label, a bar of 19 (a third of the line), the percentage.
  EXPECT_EQ(Take(aStream), "\rmodel.wrl [########...........]  45%" + std::string(59 - 36, ' '));
  EXPECT_TRUE(aBar.IsShown());

  aBar.Draw(0.65, "model.wrl", 0.5);
  EXPECT_EQ(Take(aStream), "") << "redrawn at most every 0.1 s";
  aBar.Draw(0.75, "model.wrl", 1.5);
  EXPECT_NE(Take(aStream).find("[###################] 100%"), std::string::npos) << "a fraction past 1 shows as done";

  aBar.Clear();
  EXPECT_EQ(Take(aStream), "\r" + std::string(59, ' ') + "\r");
  EXPECT_FALSE(aBar.IsShown());
  aBar.Clear();
  EXPECT_EQ(Take(aStream), "") << "nothing to clear";
  // Just 0.01 s after the last drawing, so Clear must also lift the limit on redrawing.
  aBar.Draw(0.76, "model.wrl", 0.5);
  EXPECT_NE(Take(aStream), "") << "after a clear the bar comes back at once";
}

TEST(ProgressBar, LongLabelsAreCutAtTheFrontToTheWidth)
{
  for (std::size_t aWidth : {20u, 40u, 80u, 200u}) {
    std::ostringstream aStream;
    ProgressBar aBar(aStream, aWidth);
    const std::string aLabel = "12/40 files: /a/very/long/folder/name/that/goes/on/and/on/model-\xC3\xBC.wrl";
    aBar.Draw(1.0, aLabel, 0.25);
    const std::string aText = Take(aStream);
    ASSERT_EQ(aText.front(), '\r');
    const std::string aLine = aText.substr(1);
    EXPECT_LE(aLine.size(), aWidth - 1) << aWidth;
    EXPECT_NE(aLine.find("25%"), std::string::npos) << aLine;
    // The label has 70 bytes, so it is cut at widths 20, 40 and 80 and stays whole at 200.
    if (aLabel.size() + 30 > aWidth) {
      EXPECT_EQ(aLine.rfind("...", 0), 0u) << aLine;
      // the file name's end stays, and no UTF-8 sequence is cut
      EXPECT_EQ(aLine.find('\xBC') == std::string::npos, aLine.find('\xC3') == std::string::npos) << aLine;
    } else {
      EXPECT_EQ(aLine.rfind(aLabel, 0), 0u) << aLine;
    }
  }
}

TEST(ProgressBar, BatchPrefixShowsFilesDoneAndTheTimeLeftAndIsKeptWhole)
{
  using tevra::tool::BatchProgressPrefix;
  EXPECT_EQ(BatchProgressPrefix(0, 300, 0.0, 0.5), "0/300 files: ");
  EXPECT_EQ(BatchProgressPrefix(3, 300, 0.005, 5.0), "3/300 files: "); // too early to guess
  // The time left follows from the pace so far: 10 s for a tenth makes 100 s in all, so 90 s
  // remain. Likewise 3600 s for a hundredth leaves 356400 s, which is 99 hours.
  EXPECT_EQ(BatchProgressPrefix(30, 300, 0.1, 10.0), "30/300 files, 1:30 left: ");
  EXPECT_EQ(BatchProgressPrefix(150, 300, 0.5, 21.0), "150/300 files, 21 s left: ");
  EXPECT_EQ(BatchProgressPrefix(1, 300, 0.01, 3600.0), "1/300 files, 99:00:00 left: ");

  // A long file name gives way; the count stays.
  std::ostringstream aStream;
  tevra::tool::ProgressBar aBar(aStream, 60, 0.0);
  aBar.Draw(1.0, "models/library/package/a-very-long-part-name-indeed.wrl", 0.5, "30/300 files, 1:30 left: ");
  // Drops the leading carriage return and the padding: the index of the last non-blank equals the
  // length once the first character is gone.
  const std::string aLine = aStream.str().substr(1, aStream.str().find_last_not_of(' '));
  EXPECT_EQ(aLine.rfind("30/300 files, 1:30 left: ...", 0), 0u) << aLine;
  EXPECT_NE(aLine.find(".wrl ["), std::string::npos) << aLine;
}
