#include "../ParseText.hxx"

#include <vrml2/VRMLRM_InvalidFile.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace tevra;
using namespace tevra::internal;
using tevra::internal::test::Child;
using tevra::internal::test::ParseText;

namespace {

TEST(ParserTest, TopLevelStatements)
{
  EXPECT_TRUE(ParseText("# only a comment\n\n# and another").get()->Children().empty());
  EXPECT_TRUE(ParseText("").get()->Children().empty());

  // only child nodes are attached; a node type in another case, a property node and a
  // node without a driver yield nothing and do not disturb what follows
  auto aRoot = ParseText("Material { }\nshape { }\nCoordinate { point [ 1 2 3 ] }\nViewpoint { position 0 0 1 }\n"
                         "ROUTE a.b TO c.d\nShape { }\n");
  ASSERT_EQ(aRoot->Children().size(), 1u);
  EXPECT_FALSE(Child<X3DShape_Shape>(*aRoot, 0).IsNull());
}

TEST(ParserTest, DefNames)
{
  auto aRoot = ParseText("DEF My Box Transform { }\n"
                         "DEF T Transform{ translation 1 2 3 }\nShape { }\n"
                         "DEF U Transform { translation 1 2 3 }\nShape { }\n");
  ASSERT_EQ(aRoot->Children().size(), 4u);
  EXPECT_EQ(aRoot->Children()[0]->Name(), "My Box");
  // the brace glued to its type is taken into the name, up to the next opening bracket
  auto aGlued = Child<X3DShape_Shape>(*aRoot, 1);
  ASSERT_FALSE(aGlued.IsNull());
  EXPECT_EQ(aGlued->Name(), "T Transform{ translation 1 2 3 }");
  auto aTransform = Child<X3DGrouping_Transform>(*aRoot, 2);
  ASSERT_FALSE(aTransform.IsNull());
  EXPECT_EQ(aTransform->Name(), "U");
  EXPECT_EQ(aTransform->Translation(), ModelData_Point(1, 2, 3));
  EXPECT_TRUE(aRoot->Children()[3]->Name().IsEmpty());
}

TEST(ParserTest, UseResolution)
{
  auto aRoot = ParseText("DEF A Transform { }\nUSE A\n"  // use after the definition
                         "USE B\nDEF B Group { }\n"       // forward use
                         "USE C\n"                        // never defined
                         "DEF D Group { }\nUSE D\nDEF D Group { }\nUSE D\n" // redefinition
                         "USE E\nDEF E Group { }\nDEF E Transform { }\n");
  const X3DBase_ChildList& aChildren = aRoot->Children();
  ASSERT_EQ(aChildren.size(), 12u);
  EXPECT_EQ(aChildren[1], aChildren[0]);
  EXPECT_EQ(aChildren[2], aChildren[3]);
  EXPECT_FALSE(aChildren[2].IsNull());
  EXPECT_TRUE(aChildren[4].IsNull());
  EXPECT_EQ(aChildren[6], aChildren[5]);
  EXPECT_EQ(aChildren[8], aChildren[7]);
  EXPECT_NE(aChildren[5], aChildren[7]);
  // the definition in force when the name is defined again
  EXPECT_EQ(aChildren[9], aChildren[10]);
  EXPECT_FALSE(Child<X3DGrouping_Group>(*aRoot, 9).IsNull());
}

TEST(ParserTest, UseOfAnotherKindGivesNull)
{
  auto aRoot = ParseText("DEF M Material { }\nUSE M\nShape { geometry USE M\n}\nShape { appearance USE M\n}\n");
  ASSERT_EQ(aRoot->Children().size(), 3u);
  EXPECT_TRUE(aRoot->Children()[0].IsNull());
  EXPECT_TRUE(Child<X3DShape_Shape>(*aRoot, 1)->Geometry().IsNull());
  EXPECT_TRUE(Child<X3DShape_Shape>(*aRoot, 2)->Appearance().IsNull());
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
    } catch (const VRMLRM_InvalidFile& anError) {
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
  auto aRoot = ParseText(Nested(VRMLRM_ParserContext::THE_MAX_DEPTH));
  int aDepth = 0;
  const X3DGrouping_X3DGroupingNode* aGroup = aRoot.get();
  while (!aGroup->Children().empty()) {
    aGroup = Child<X3DGrouping_Group>(*aGroup, 0).get();
    ++aDepth;
  }
  EXPECT_EQ(aDepth, VRMLRM_ParserContext::THE_MAX_DEPTH);

  EXPECT_THROW(ParseText(Nested(VRMLRM_ParserContext::THE_MAX_DEPTH + 1)), VRMLRM_InvalidFile);
  std::string anOpen;
  for (int i = 0; i < 1000000; ++i) {
    anOpen += "Group { children [ ";
  }
  EXPECT_THROW(ParseText(anOpen), VRMLRM_InvalidFile);
  EXPECT_THROW(ParseText(std::string(1000000, '[')), VRMLRM_InvalidFile);
}

class CountingObserver : public Base_ProgressObserver
{
public:
  explicit CountingObserver(bool theToCancel = false) : myToCancel(theToCancel) {}

  void ChangedValue(const Base_ProgressStatus& theStatus) override
  {
    ++myChanges;
    if (myToCancel) {
      const_cast<Base_ProgressStatus&>(theStatus).Cancel();
    }
  }
  void Canceled(const Base_ProgressStatus&) override {}

  int myChanges = 0;

private:
  bool myToCancel;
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

TEST(ParserTest, CancelledParseReturnsWhatItRead)
{
  std::string aText;
  for (int i = 0; i < 100000; ++i) {
    aText += "DEF S Shape { geometry Box { size 1 2 3 } }\nUSE S\n";
  }
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  CountingObserver aCanceller(true);
  aStatus.Register(&aCanceller);
  auto aRoot = ParseText(aText, aStatus);
  aStatus.Unregister(&aCanceller);
  // the first report cancels: the parse stops after three statements, names resolved
  ASSERT_EQ(aRoot->Children().size(), 3u);
  EXPECT_EQ(aRoot->Children()[1], aRoot->Children()[0]);
  EXPECT_FALSE(Child<X3DShape_Shape>(*aRoot, 2)->Geometry().IsNull());
}

} // namespace
