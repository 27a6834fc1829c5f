#include "../ReadScene.hxx"

#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>


using namespace tevra;
using tevra::test::Child;
using tevra::test::FixturePath;
using tevra::test::ReadScene;
using tevra::test::RefusalMessage;
using tevra::test::SceneReader;
using tevra::test::TempFolder;

namespace {

TEST(VRML2Statements, TopLevelNodesAndDefNames)
{
  auto aRoot = ReadScene(FixturePath("statements.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  // Material, a type in another case, Coordinate, Viewpoint, ROUTE and EXTERNPROTO give no child
  ASSERT_EQ(aRoot->Children().size(), 6u);
  auto aBox = Child<X3DGrouping_Transform>(*aRoot, 0);
  ASSERT_FALSE(aBox.IsNull());
  EXPECT_EQ(aBox->Name(), "My Box");
  // a type name ends before its brace, glued to it or not
  for (std::size_t anIndex : {1, 3}) {
    auto aTransform = Child<X3DGrouping_Transform>(*aRoot, anIndex);
    ASSERT_FALSE(aTransform.IsNull());
    EXPECT_EQ(aTransform->Name(), anIndex == 1 ? "T" : "U");
    EXPECT_EQ(aTransform->Translation(), ModelData_Point(1, 2, 3));
    EXPECT_FALSE(Child<X3DShape_Shape>(*aRoot, anIndex + 1).IsNull());
    EXPECT_TRUE(aRoot->Children()[anIndex + 1]->Name().IsEmpty());
  }
  EXPECT_EQ(aRoot->Children()[5], aRoot->Children()[0]); // USE of a name with a space
}

TEST(VRML2Statements, UseResolution)
{
  auto aRoot = ReadScene(FixturePath("def_use.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  const X3DBase_ChildList& aChildren = aRoot->Children();
  ASSERT_EQ(aChildren.size(), 15u);
  EXPECT_FALSE(aChildren[1].IsNull());
  EXPECT_EQ(aChildren[0], aChildren[1]); // forward use
  EXPECT_TRUE(aChildren[2].IsNull());    // never defined
  EXPECT_EQ(aChildren[4], aChildren[3]); // redefinition: each use gets the definition in force
  EXPECT_EQ(aChildren[6], aChildren[5]);
  EXPECT_NE(aChildren[3], aChildren[5]);
  EXPECT_EQ(aChildren[7], aChildren[8]); // the definition in force when the name is defined again
  // a Material where a child node or a geometry is expected
  EXPECT_TRUE(aChildren[10].IsNull());
  EXPECT_TRUE(Child<X3DShape_Shape>(*aRoot, 11)->Geometry().IsNull());
  // uses inside a children list
  auto aGroup = Child<X3DGrouping_Group>(*aRoot, 12);
  ASSERT_EQ(aGroup->Children().size(), 3u);
  EXPECT_EQ(aGroup->Children()[0], aChildren[1]);
  EXPECT_EQ(aGroup->Children()[1], aChildren[1]);
  EXPECT_EQ(aGroup->Children()[2], aChildren[5]);
  // a node that is only defined, not attached
  auto anAppearance = Child<X3DShape_Shape>(*aRoot, 13)->Appearance();
  ASSERT_FALSE(anAppearance.IsNull());
  EXPECT_EQ(anAppearance->Name(), "AP");
  // a node where an array is expected
  auto aPoints = opencascade::handle<X3DRendering_PointSet>::DownCast(Child<X3DShape_Shape>(*aRoot, 14)->Geometry());
  ASSERT_FALSE(aPoints.IsNull());
  EXPECT_TRUE(aPoints->Coord().IsNull());
}

TEST(VRML2Statements, BracketsInCommentsAndStringsOfSkippedBlocksAreText)
{
  auto aRoot = ReadScene(FixturePath("skipped_blocks.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 2u);
  auto aShape = Child<X3DShape_Shape>(*aRoot, 0);
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_FALSE(opencascade::handle<X3DGeometry3D_Box>::DownCast(aShape->Geometry()).IsNull());
  EXPECT_EQ(aRoot->Children()[1]->Name(), "After");
}

TEST(VRML2Statements, InvalidSourceIsLoggedWithThePathAndWhereTheParseStopped)
{
  const struct
  {
    const char* Name;
    const char* Where; //!< line:column: what
  } THE_CASES[] = {
    {"stray_bracket.wrl", ":2:32: unexpected \"]\""},
    {"stall.wrl", ":2:25: unexpected \"+\""},
    {"cut_off.wrl", ":3:1: the text ends before the node is closed"}, // after the last line end
  };
  for (const auto& aCase : THE_CASES) {
    const std::string aPath = FixturePath(aCase.Name);
    Base_ScopedLogCapture aCapture(Base_LogLevel_Error); // (a stalled value warns too)
    SceneReader aReader;
    EXPECT_FALSE(aReader.ReadFile(Base_UTF16String(aPath)));
    const std::vector<Base_LogRecord> aRecords = aCapture.Sink().Records();
    ASSERT_EQ(aRecords.size(), 2u) << aPath;
    EXPECT_EQ(aRecords[0].Text.ToUTF8(), "Failed to decode file " + aPath + " due to: Invalid source");
    const std::string aWhere = aRecords[1].Text.ToUTF8();
    EXPECT_EQ(aWhere.substr(0, aWhere.find('\n')), aPath + aCase.Where);
  }
}

TEST(VRML2Statements, DeepNestingIsRefusedCleanly)
{
  TempFolder aFolder("tevra_vrml2_nesting");
  const std::string aHeader = "#VRML V2.0 utf8\n";
  std::string aGroups = aHeader;
  for (int i = 0; i < 1000000; ++i) {
    aGroups += "Group { children [ ";
  }
  // The unclosed block is passed over by no rule: the parse stalls in front of it. The
  // groups end at the depth limit, 1001 groups (19 characters each) into the line.
  const std::pair<std::string, std::string> aCases[] = {
    {aFolder.Write("brackets.wrl", aHeader + std::string(1000000, '[')), ":2:1: unexpected \"[\"\n"},
    {aFolder.Write("groups.wrl", aGroups), ":2:19007: nodes nested deeper than 1000 levels\n"},
  };
  for (const auto& aCase : aCases) {
    Base_ScopedLogCapture aCapture;
    SceneReader aReader;
    EXPECT_FALSE(aReader.ReadFile(Base_UTF16String(aCase.first)));
    const std::vector<Base_LogRecord> aRecords = aCapture.Sink().Records();
    ASSERT_EQ(aRecords.size(), 2u) << aCase.first;
    EXPECT_EQ(aRecords[0].Text.ToUTF8(), "Failed to decode file " + aCase.first + " due to: Invalid source");
    EXPECT_EQ(aRecords[1].Text.ToUTF8().rfind(aCase.first + aCase.second, 0), 0u) << aRecords[1].Text.ToUTF8();
  }
}

class CancelOnFirstReport : public Base_ProgressObserver
{
public:
  void ChangedValue(const Base_ProgressStatus& theStatus) override { const_cast<Base_ProgressStatus&>(theStatus).Cancel(); }
  void Canceled(const Base_ProgressStatus&) override {}
};

TEST(VRML2Statements, CancelledReadKeepsWhatWasRead)
{
  TempFolder aFolder("tevra_vrml2_cancel");
  std::string aText = "#VRML V2.0 utf8\n";
  for (int i = 0; i < 200000; ++i) {
    aText += "DEF S Shape { geometry Box { size 1 2 3 } }\nUSE S\n";
  }
  const std::string aPath = aFolder.Write("large.wrl", aText);

  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  CancelOnFirstReport aCanceller;
  aStatus.Register(&aCanceller);
  SceneReader aReader;
  aReader.SetProgressStatus(aStatus);
  // (on one thread: several report the bytes their parts read, VRML2ParallelStatements)
  tbb::task_arena(1).execute([&] { EXPECT_TRUE(aReader.ReadFile(Base_UTF16String(aPath))); });
  aStatus.Unregister(&aCanceller);

  // the first report comes after the third statement; the read stops there, with its
  // names resolved
  auto aRoot = aReader.Root();
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 3u);
  EXPECT_EQ(aRoot->Children()[1], aRoot->Children()[0]);
  EXPECT_FALSE(Child<X3DShape_Shape>(*aRoot, 2)->Geometry().IsNull());
}

// A file of one large node (a long list, or a body of many children) reports progress
// by position while the node is read, and a cancellation there ends the read.
class ProgressRecorder : public Base_ProgressObserver
{
public:
  explicit ProgressRecorder(bool theIsCancelling) : myIsCancelling(theIsCancelling) {}
  void ChangedValue(const Base_ProgressStatus& theStatus) override
  {
    Values.push_back(theStatus.Value());
    if (myIsCancelling && theStatus.Value() > 0.) {
      const_cast<Base_ProgressStatus&>(theStatus).Cancel();
    }
  }
  void Canceled(const Base_ProgressStatus&) override {}

  std::vector<double> Values;

private:
  bool myIsCancelling;
};

//! Reads thePath reporting to a fresh status that theRecorder follows; the root read.
opencascade::handle<X3DGrouping_Transform> ReadFollowed(const std::string& thePath, ProgressRecorder& theRecorder)
{
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  aStatus.Register(&theRecorder);
  SceneReader aReader;
  aReader.SetProgressStatus(aStatus);
  EXPECT_TRUE(aReader.ReadFile(Base_UTF16String(thePath)));
  aStatus.Unregister(&theRecorder);
  return aReader.Root();
}

TEST(VRML2Statements, ProgressMovesAndCancelsInsideOneLargeNode)
{
  TempFolder aFolder("tevra_vrml2_large_node");
  std::string aList = "#VRML V2.0 utf8\nShape { geometry PointSet { coord Coordinate { point [\n";
  for (int i = 0; i < 400000; ++i) {
    aList += "1.5 2.5 3.5,\n";
  }
  aList += "] } } }\n";
  std::string aBody = "#VRML V2.0 utf8\nGroup { children [\n";
  for (int i = 0; i < 100000; ++i) {
    aBody += "Shape { }\n";
  }
  aBody += "] }\n";
  for (const std::string& aPath : {aFolder.Write("list.wrl", aList), aFolder.Write("body.wrl", aBody)}) {
    ProgressRecorder aRecorder(false);
    ASSERT_EQ(ReadFollowed(aPath, aRecorder)->Children().size(), 1u) << aPath;
    // the one top-level statement alone would report once, at its end
    const std::size_t aBetween =
      std::count_if(aRecorder.Values.begin(), aRecorder.Values.end(), [](double theValue) { return theValue > 0. && theValue < 90.; });
    EXPECT_GE(aBetween, 3u) << aPath;
    EXPECT_TRUE(std::is_sorted(aRecorder.Values.begin(), aRecorder.Values.end())) << aPath;

    // Stopped at the first report, inside the node (the end of the read then completes
    // the status): the node is left out.
    ProgressRecorder aCanceller(true);
    EXPECT_TRUE(ReadFollowed(aPath, aCanceller)->Children().empty()) << aPath;
    ASSERT_EQ(aCanceller.Values.size(), 2u) << aPath;
    EXPECT_LT(aCanceller.Values[0], 50.) << aPath;
    EXPECT_EQ(aCanceller.Values[1], 100.) << aPath;
  }
}

} // namespace
