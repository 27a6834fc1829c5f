/*
 * Feeds a list of input paths, one per line, to ItemsOfList and checks the input, output and
 * problem of each resulting item. Only paths are compared; the inputs named need not exist.
 */
#include <BatchConvert.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

using tevra::tool::BatchItem;
using tevra::tool::ItemsOfList;

// Every output of a list lands below the output folder, named .wrl; two inputs that would
// write the same file are told apart before any work.
TEST(BatchItems, ListOutputsStayBelowTheOutputFolder)
{
  // Paths that climb out with `..` are resolved against the current folder: run in /w/t,
  // `../up/f.vrml` gives out/w/up/f.wrl.
  const std::string aParent = std::filesystem::current_path().parent_path().lexically_normal().string();
  // Seven lines give six items: the blank one is skipped, and the carriage return of the first is
  // not part of its name.
  std::istringstream aList("a/b.wrl\r\n"
                           "\n"
                           "./c/d.WRZ\n"
                           "/abs/e.wrl.gz\n"
                           "../up/f.vrml\n"
                           "a/../../g.wrl\n"
                           "a/x/../b.wrl\n");
  const std::vector<BatchItem> anItems = ItemsOfList(aList, "out");
  ASSERT_EQ(anItems.size(), 6u);
  const std::pair<const char*, std::string> THE_EXPECTED[] = {
    {"a/b.wrl", "out/a/b.wrl"},
    {"./c/d.WRZ", "out/c/d.wrl"},
    {"/abs/e.wrl.gz", "out/abs/e.wrl"},
    {"../up/f.vrml", "out" + aParent + "/up/f.wrl"},
    {"a/../../g.wrl", "out" + aParent + "/g.wrl"},
    {"a/x/../b.wrl", "out/a/b.wrl"},
  };
  for (std::size_t i = 0; i < anItems.size(); ++i) {
    EXPECT_EQ(anItems[i].Input, THE_EXPECTED[i].first);
    EXPECT_EQ(anItems[i].Output, THE_EXPECTED[i].second) << anItems[i].Input;
    // Only the last item has a problem: a/x/../b.wrl reduces to a/b.wrl, whose output the first
    // item already has.
    EXPECT_EQ(anItems[i].Problem.empty(), i != 5) << anItems[i].Input << ": " << anItems[i].Problem;
  }
  EXPECT_EQ(anItems[5].Problem, "cannot convert a/x/../b.wrl: its output out/a/b.wrl is that of a/b.wrl too (rename one of the two)");
}
