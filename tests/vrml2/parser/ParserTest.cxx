#include "../ParseText.hxx"

#include <syntax/VRMLBase_InvalidFile.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace tevra;
using namespace tevra::internal;
using tevra::test::Child;
using tevra::test::ParseText;

namespace {

TEST(ParserTest, CommentsOnlyGiveAnEmptyRoot)
{
  EXPECT_TRUE(ParseText("# only a comment\n\n# and another").get()->Children().empty());
  EXPECT_TRUE(ParseText("").get()->Children().empty());
  VRMLBase_View aNothing; // no data at all
  EXPECT_TRUE(VRMLRM_Parser({}, {}).Parse(aNothing)->Children().empty());
}

TEST(ParserTest, UseSlotsSurviveDroppedOwnersAndGrowingLists)
{
  // the appearance is not attached to the scene; its slot must still be valid when M is
  // resolved at the end
  std::string aText = "Appearance { material USE M\n}\n";
  // entries waiting for a name while their list grows and moves
  aText += "Group { children [\n";
  for (int i = 0; i < 200; ++i) {
    aText += "USE S\n";
  }
  aText += "] }\nDEF M Material { }\nDEF S Shape { }\n";
  auto aRoot = ParseText(aText);
  ASSERT_EQ(aRoot->Children().size(), 2u);
  auto aGroup = Child<X3DGrouping_Group>(*aRoot, 0);
  ASSERT_EQ(aGroup->Children().size(), 200u);
  for (const auto& anEntry : aGroup->Children()) {
    EXPECT_EQ(anEntry, aRoot->Children()[1]);
  }
}

TEST(ParserTest, UseThatWouldMakeACycleStaysNull)
{
  auto aRoot = ParseText("DEF G Group { children [ USE G\n] }\n"
                         "DEF A Group { children [ USE B\n] }\nDEF B Group { children [ USE A\n] }\n");
  ASSERT_EQ(aRoot->Children().size(), 3u);
  auto aG = Child<X3DGrouping_Group>(*aRoot, 0);
  ASSERT_EQ(aG->Children().size(), 1u);
  EXPECT_TRUE(aG->Children()[0].IsNull());
  // one of the two entries closes a cycle and stays empty, the other is filled
  auto anA = Child<X3DGrouping_Group>(*aRoot, 1);
  auto aB = Child<X3DGrouping_Group>(*aRoot, 2);
  EXPECT_NE(anA->Children()[0].IsNull(), aB->Children()[0].IsNull());
}

//! Texts that must end the parse with "Invalid source" instead of looping or crashing.
TEST(ParserTest, StallsAndCutBodiesAreInvalid)
{
  const char* const THE_TEXTS[] = {
    "}",                                  // stray closers
    "Shape { }\n]\n",
    "Group { children [ ] ] }",           // stray closer inside a body
    "+",                                  // a character no rule passes over
    "Group { * }",
    "Transform { translation + 1 2 }",
    "Shape { + }",
    "IndexedFaceSet { coordIndex + }",
    "Billboard { children [ * ] }",
    "Shape",                              // a type name at the very end
    "Group {",                            // bodies cut off by the end of the text
    "Shape { geometry Box {",
    "Group { children [ Shape { } ",
    "Transform { children Group { children [",
    "Billboard { children [ Shape { geometry Text { string \"A\" ",
    "Shape { appearance Appearance { material Material { ",
    "IndexedFaceSet { coord Coordinate { point [ 1 2 3 ] } ",
  };
  for (const char* aText : THE_TEXTS) {
    try {
      ParseText(aText);
      ADD_FAILURE() << "no error for: " << aText;
    } catch (const VRMLBase_InvalidFile& anError) {
      EXPECT_STREQ(anError.what(), "Invalid source") << aText;
    }
  }
}

std::string Nested(int theDepth)
{
  std::string aText;
  for (int i = 0; i < theDepth; ++i) {
    aText += "Group { children [\n";
  }
  for (int i = 0; i < theDepth; ++i) {
    aText += "] }\n";
  }
  return aText;
}

TEST(ParserTest, NestingIsLimited)
{
  auto aRoot = ParseText(Nested(VRMLBase_DepthScope::THE_MAX_DEPTH));
  int aDepth = 0;
  const X3DGrouping_X3DGroupingNode* aGroup = aRoot.get();
  while (!aGroup->Children().empty()) {
    aGroup = Child<X3DGrouping_Group>(*aGroup, 0).get();
    ++aDepth;
  }
  EXPECT_EQ(aDepth, VRMLBase_DepthScope::THE_MAX_DEPTH);

  EXPECT_THROW(ParseText(Nested(VRMLBase_DepthScope::THE_MAX_DEPTH + 1)), VRMLBase_InvalidFile);
}

class CountingObserver : public Base_ProgressObserver
{
public:
  void ChangedValue(const Base_ProgressStatus&) override { ++myChanges; }
  void Canceled(const Base_ProgressStatus&) override {}

  int myChanges = 0;
};

TEST(ParserTest, ReportsProgressEveryThirdStatement)
{
  std::string aText;
  for (int i = 0; i < 30; ++i) {
    aText += "Shape { }\n";
  }
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  CountingObserver anObserver;
  aStatus.Register(&anObserver);
  std::unique_ptr<char[]> aBuffer(new char[aText.size()]);
  std::memcpy(aBuffer.get(), aText.data(), aText.size());
  VRMLBase_View aView(aBuffer.get(), aText.size());
  VRMLRM_Parser aParser(aStatus, Base_UTF16String());
  auto aRoot = aParser.Parse(aView);
  EXPECT_EQ(aRoot->Children().size(), 30u);
  EXPECT_EQ(anObserver.myChanges, 10);
  EXPECT_GT(aStatus.Value(), 90.0);
  aStatus.Unregister(&anObserver);
}

} // namespace
