/*
 * Checks how the tool turns a list of input files into work: reading the list, normalizing paths,
 * finding each path's place below a base folder, and from that the output path or the reason for
 * refusing the file. The paths are handled as text, as the tests create none of the files they
 * name.
 */
#include <BatchConvert.hxx>
#include <ToolInputs.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

using tevra::tool::BatchItem;
using tevra::tool::ItemsOfList;
using tevra::tool::ReadList;

TEST(ToolInputs, ListsPassOverBlankAndCommentLinesAndNulListsNameFilesExactly)
{
  // Covers a carriage return before the newline, a line of blanks, an indented comment, a blank
  // inside a name, and a last line without a newline.
  std::istringstream aLines("a.wrl\r\n\n   \n# a comment\n  # indented\nb c.wrl\n#d.wrl\ne.wrl");
  EXPECT_EQ(ReadList(aLines, false), (std::vector<std::string>{"a.wrl", "b c.wrl", "e.wrl"}));
  // The length 27 is given because the text holds NUL characters, at which a plain C string would
  // end. In this form "#" and a newline are ordinary parts of a name; just the empty entry is
  // dropped.
  std::istringstream aNul(std::string("a.wrl\0\0#d.wrl\0new\nline.wrl\0", 27));
  EXPECT_EQ(ReadList(aNul, true), (std::vector<std::string>{"a.wrl", "#d.wrl", "new\nline.wrl"}));
}

TEST(ToolInputs, NormalPathsAndPlacesBelowABase)
{
  const std::pair<const char*, const char*> THE_PATHS[] = {
    {"a/./b/../c.wrl", "a/c.wrl"}, {"./x.wrl", "x.wrl"}, {"a/../../b.wrl", "../b.wrl"}, {"/r//s/t.wrl", "/r/s/t.wrl"}, {"-", "-"},
  };
  for (const auto& aPath : THE_PATHS) {
    EXPECT_EQ(tevra::tool::NormalPath(aPath.first), aPath.second) << aPath.first;
  }
  // Relative and absolute paths are mixed below, so the expected values depend on the folder the
  // test runs in.
  const std::string aHere = std::filesystem::current_path().string();
  EXPECT_EQ(tevra::tool::PlaceBelow("a/b.wrl", "."), "a/b.wrl");
  EXPECT_EQ(tevra::tool::PlaceBelow(aHere + "/a/b.wrl", "."), "a/b.wrl");
  EXPECT_EQ(tevra::tool::PlaceBelow(aHere + "/a/b.wrl", aHere + "/a/"), "b.wrl");
  EXPECT_EQ(tevra::tool::PlaceBelow("x/../a/b.wrl", "a"), "b.wrl");
  // An empty result means that the path has no place below the base; the base itself, in the last
  // case, has none either.
  EXPECT_EQ(tevra::tool::PlaceBelow("../b.wrl", "."), "");
  EXPECT_EQ(tevra::tool::PlaceBelow("ab/c.wrl", "a"), ""); // a name that begins the same is not below
  EXPECT_EQ(tevra::tool::PlaceBelow(".", "."), "");
}

// Every output of a list lands below the output folder at the input's place below the
// base, named .wrl; a file outside the base is refused, and two inputs that would write
// the same file are told apart, before any work.
TEST(BatchItems, ListOutputsStayBelowTheOutputFolder)
{
  const std::string aHere = std::filesystem::current_path().lexically_normal().string();
  const std::string aParent = std::filesystem::current_path().parent_path().lexically_normal().string();
  const std::vector<std::string> aList = {"a/b.wrl", "./c/d.WRZ", aHere + "/e.wrl.gz", "../up/f.vrml", "a/../../g.wrl", "a/x/../b.wrl",
                                          "/abs/h.wrl"};
  const std::vector<BatchItem> anItems = ItemsOfList(aList, "out", ".");
  // One item per entry, in list order, refused ones included; the comparison by index below relies
  // on it.
  ASSERT_EQ(anItems.size(), aList.size());
  const struct
  {
    std::string Input;
    std::string Output;
    bool IsRefused;
  } THE_EXPECTED[] = {
    {"a/b.wrl", "out/a/b.wrl", false},       {"c/d.WRZ", "out/c/d.wrl", false}, {aHere + "/e.wrl.gz", "out/e.wrl", false},
    {"../up/f.vrml", "", true},              {"../g.wrl", "", true},            {"a/b.wrl", "out/a/b.wrl", true},
    {"/abs/h.wrl", "", true},
  };
  for (std::size_t i = 0; i < anItems.size(); ++i) {
    EXPECT_EQ(anItems[i].Input, THE_EXPECTED[i].Input);
    EXPECT_EQ(anItems[i].Output, THE_EXPECTED[i].Output) << anItems[i].Input;
    // A refused item carries a Problem. Files outside the base have no output, while the duplicate
    // keeps the path it collides on: "a/x/../b.wrl" becomes "a/b.wrl", the same as the first
    // entry. The later of the two is refused and the first stays valid.
    EXPECT_EQ(!anItems[i].Problem.empty(), THE_EXPECTED[i].IsRefused) << anItems[i].Input << ": " << anItems[i].Problem;
  }
  EXPECT_EQ(anItems[3].Problem, "../up/f.vrml: not below the base folder ., so it has no place in the output folder (--base DIR names "
                                "the folder the list's paths lie below)");
  EXPECT_EQ(anItems[5].Problem, "a/b.wrl: its output out/a/b.wrl is that of a/b.wrl too (rename one of the two)");

  // With the parent as the base, ".." paths have their place.
  const std::vector<BatchItem> aFromParent = ItemsOfList({"../up/f.vrml", "a/b.wrl"}, "out", "..");
  EXPECT_EQ(aFromParent[0].Output, "out/up/f.wrl");
  // Seen from the parent, the current folder's own name becomes part of the place: run in
  // /work/build, "a/b.wrl" goes to out/build/a/b.wrl.
  EXPECT_EQ(aFromParent[1].Output, "out/" + std::filesystem::path(aHere).filename().string() + "/a/b.wrl");
  (void)aParent;
}
