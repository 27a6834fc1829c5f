/*
 * Checks what the formatter does around the fields of nodes: header and comment lines, names after
 * DEF and USE, indentation, the choice of a driver, and null or unknown nodes. The tests build
 * small trees and compare the text, in full or by searching for lines. An unnamed node is called
 * __n, where n is its place in writing order, named nodes included.
 */
#include "WriterTestTools.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace tevra {
namespace internal {
namespace {

//! A class the writer has no driver of its own for.
class TestGroup : public X3DGrouping_Group
{
  // Gives the class a type of its own with X3DGrouping_Group as parent, the link that leads to the
  // driver of the base class.
  DEFINE_STANDARD_RTTI_INLINE(TestGroup, X3DGrouping_Group)
};

opencascade::handle<X3DGrouping_Group> MakeGroup(const char* theName = "")
{
  opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
  aGroup->Name() = theName;
  return aGroup;
}

TEST(VRMLBase_Formatter, WritesHeaderMetaLinesAndRoot)
{
  opencascade::handle<X3DBase_Document> aDocument = MakeDocument(MakeGroup());
  aDocument->Meta().emplace_back("generator", "tevra");
  aDocument->Meta().emplace_back("units", "m");
  // Quotes and backslashes escaped; a line break would end the comment.
  aDocument->Meta().emplace_back("say \"hi\"", "C:\\x\r\nUSE A");
  EXPECT_EQ(WriteDocument(aDocument),
            "#VRML V2.0 utf8\n"
            "# META \"generator\" \"tevra\"\n"
            "# META \"units\" \"m\"\n"
            "# META \"say \\\"hi\\\"\" \"C:\\\\x  USE A\"\n"
            "DEF __1 Group {\n"
            "  children [\n"
            "  ]\n"
            "}\n");
}

TEST(VRMLBase_Formatter, EmptyAndNullDocuments)
{
  // Without a root the header and meta lines still come out, while a null document gives no text,
  // not even the header.
  opencascade::handle<X3DBase_Document> anEmpty = new X3DBase_Document();
  anEmpty->Meta().emplace_back("k", "v");
  EXPECT_EQ(WriteDocument(anEmpty), "#VRML V2.0 utf8\n# META \"k\" \"v\"\n");
  EXPECT_EQ(WriteDocument(opencascade::handle<X3DBase_Document>()), "");
}

TEST(VRMLBase_Formatter, SharedNodeIsWrittenOnceThenUsed)
{
  opencascade::handle<X3DGrouping_Group> aRoot = MakeGroup();
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  aRoot->AddChildren(aShape);
  // Skipped on writing, without a line in the text.
  aRoot->AddChildren(nullptr);
  aRoot->AddChildren(aShape);
  EXPECT_EQ(WriteNode(aRoot),
            "DEF __1 Group {\n"
            "  children [\n"
            "    DEF __2 Shape {\n"
            "    }\n"
            "    USE __2\n"
            "  ]\n"
            "}\n");
}

TEST(VRMLBase_Formatter, UseCarriesTheFieldName)
{
  opencascade::handle<X3DShape_Shape> aFirst = new X3DShape_Shape();
  opencascade::handle<X3DShape_Shape> aSecond = new X3DShape_Shape();
  opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
  aFirst->Appearance() = anAppearance;
  aSecond->Appearance() = anAppearance;
  opencascade::handle<X3DGrouping_Group> aRoot = MakeGroup();
  aRoot->AddChildren(aFirst);
  aRoot->AddChildren(aSecond);
  const std::string aText = WriteNode(aRoot);
  // The root is 1 and the first shape 2, so the appearance is __3. The second use keeps the field
  // name in front, since the reference stands in place of the field's value.
  EXPECT_NE(aText.find("      appearance DEF __3 Appearance {\n"), std::string::npos) << aText;
  EXPECT_NE(aText.find("      appearance USE __3\n"), std::string::npos) << aText;
}

TEST(VRMLBase_Formatter, NamesOfNodes)
{
  struct Case
  {
    std::vector<std::string> Stored;
    std::vector<std::string> Written;
  };
  // A taken name gets the first free suffix: in the fourth row Part_2 is already used, so the
  // repeats become Part_1, Part_3 and Part_4. Bytes that cannot stand in a name turn into
  // underscores one for one, so "1 box.x" becomes __box_x.
  const Case aCases[] = {
    {{"", ""}, {"__2", "__3"}},
    {{"Part", "Part"}, {"Part", "Part_1"}},
    {{"Part", "Part", "Part_1"}, {"Part", "Part_1", "Part_1_1"}},
    {{"Part", "Part_2", "Part", "Part", "Part"}, {"Part", "Part_2", "Part_1", "Part_3", "Part_4"}},
    {{"1 box.x"}, {"__box_x"}},
    {{"a\"b#c'd,e[f\\g]h{i}j\x7Fk\tl"}, {"a_b_c_d_e_f_g_h_i_j_k_l"}},
    // a sign or digit may follow the first byte, not be it
    {{"x1", "-y", "+z", "y-1"}, {"x1", "_y", "_z", "y-1"}},
    // bytes of multi-byte characters stay; what follows them is tested like any byte
    {{"caf\xC3\xA9#1", "\xE2\x82\xAC 5", "\xC3\xA9t\xC3\x20 \x81."}, {"caf\xC3\xA9_1", "\xE2\x82\xAC_5", "\xC3\xA9t\xC3__\x81_"}},
    // the words of the language are no names
    {{"USE", "DEF", "TRUE", "field", "USE_"}, {"USE_", "DEF_", "TRUE_", "field_", "USE__1"}},
    // names that write alike stay apart
    {{"a b", "a_b", "a.b"}, {"a_b", "a_b_1", "a_b_2"}},
    {{"", "__2"}, {"__2", "__2_1"}},
  };
  for (const Case& aCase : aCases) {
    // The root has a name but still takes number 1, which is why the first unnamed child is __2.
    opencascade::handle<X3DGrouping_Group> aRoot = MakeGroup("root");
    for (const std::string& aName : aCase.Stored) {
      aRoot->AddChildren(MakeGroup(aName.c_str()));
    }
    const std::string aText = WriteNode(aRoot);
    std::size_t aPosition = 0;
    for (const std::string& aName : aCase.Written) {
      const std::string aLine = "    DEF " + aName + " Group {\n";
      // Searching on from the last match checks the order too, and the whole line with its indent
      // keeps Part from matching Part_1.
      const std::size_t aFound = aText.find(aLine, aPosition);
      ASSERT_NE(aFound, std::string::npos) << "expected " << aName << " in\n" << aText;
      aPosition = aFound + aLine.size();
    }
  }
}

TEST(VRMLBase_Formatter, LongNameIsWrittenWhole)
{
  const std::string aName(10000, 'n');
  EXPECT_EQ(WriteNode(MakeGroup(aName.c_str())), "DEF " + aName + " Group {\n  children [\n  ]\n}\n");
}

TEST(VRMLBase_Formatter, IndentationStopsAt80Spaces)
{
  opencascade::handle<X3DGrouping_Group> aRoot = MakeGroup();
  opencascade::handle<X3DGrouping_Group> aParent = aRoot;
  // Each level adds two steps of two spaces, so the group at level 20 stands at 80 and the ten
  // below it stay there.
  for (int i = 0; i < 30; ++i) {
    opencascade::handle<X3DGrouping_Group> aChild = MakeGroup();
    aParent->AddChildren(aChild);
    aParent = aChild;
  }
  std::istringstream aLines(WriteNode(aRoot));
  std::size_t aDeepest = 0;
  std::size_t aLinesAt80 = 0;
  std::string aLine;
  while (std::getline(aLines, aLine)) {
    // Relies on the text having no blank line: for one, the search would give npos, the largest
    // value, and spoil the maximum.
    const std::size_t anIndent = aLine.find_first_not_of(' ');
    aDeepest = std::max(aDeepest, anIndent);
    aLinesAt80 += anIndent == 80 ? 1 : 0;
  }
  EXPECT_EQ(aDeepest, 80u);
  EXPECT_GT(aLinesAt80, 20u); // the deeper levels all stand at 80
}

TEST(VRMLBase_Formatter, NodesWithoutDriverAreLeftOut)
{
  opencascade::handle<X3DGrouping_Group> aRoot = MakeGroup();
  opencascade::handle<X3DGrouping_Billboard> aBillboard = new X3DGrouping_Billboard();
  // The Billboard has no driver, so this shape is left out with it, though a shape elsewhere is
  // written.
  aBillboard->AddChildren(new X3DShape_Shape());
  aRoot->AddChildren(aBillboard);
  EXPECT_EQ(WriteNode(aRoot), "DEF __1 Group {\n  children [\n  ]\n}\n");
}

TEST(VRMLBase_Formatter, DerivedClassIsWrittenByTheNearestDriver)
{
  opencascade::handle<TestGroup> aGroup = new TestGroup();
  aGroup->AddChildren(new TestGroup());
  EXPECT_EQ(WriteNode(aGroup), "DEF __1 Group {\n  children [\n    DEF __2 Group {\n      children [\n      ]\n    }\n  ]\n}\n");
}

TEST(VRMLBase_Formatter, FormatStringLinesAndSteps)
{
  std::ostringstream aStream;
  VRMLBase_Formatter aFormatter(aStream);
  // A positive step takes effect after its line, a negative one before it: point is indented by
  // two spaces, and the closing brace is back at the margin. The bracket then takes the count to
  // -1, which becomes 0.
  EXPECT_TRUE(aFormatter.FormatString("coord", "Coordinate", "{", 1));
  EXPECT_TRUE(aFormatter.FormatString("point"));
  EXPECT_TRUE(aFormatter.FormatString("}", nullptr, nullptr, -1));
  EXPECT_TRUE(aFormatter.FormatString("]", nullptr, nullptr, -1));
  EXPECT_EQ(aFormatter.Indentation(), 0); // a negative count is reset before use
  EXPECT_EQ(aStream.str(), "coord Coordinate {\n  point\n}\n]\n");

  aStream.setstate(std::ios::badbit);
  EXPECT_FALSE(aFormatter.FormatString("x"));
}

TEST(VRMLBase_Formatter, FormattingTwiceGivesTheSameText)
{
  opencascade::handle<X3DGrouping_Group> aRoot = MakeGroup();
  aRoot->AddChildren(MakeGroup("Part"));
  aRoot->AddChildren(MakeGroup("Part"));
  const opencascade::handle<X3DBase_Document> aDocument = MakeDocument(aRoot);
  // Names and the record of written nodes must not outlast a run, or the second text would differ.
  EXPECT_EQ(WriteDocument(aDocument), WriteDocument(aDocument));
}

} // namespace
} // namespace internal
} // namespace tevra
