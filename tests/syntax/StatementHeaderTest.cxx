/*
 * Checks two parts of the parser: reading the words in front of a node's body, and the guard that
 * stops a parser loop which no longer moves forward. The header cases form a table that a
 * parameterized test runs one row at a time; each row gives a text, the four header parts expected
 * from it and the text that must be left in the view. The guard's tests call Update directly,
 * since its outcome depends on the view passed in the step before or, at the first step, on the
 * text it was built with.
 */
#include <syntax/VRMLBase_InvalidFile.hxx>
#include <syntax/statement_header.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>

using namespace tevra::internal;

namespace {

// One row of the table. An empty string means that the header part must stay empty.
struct HeaderCase
{
  const char* Text;
  const char* Keyword; //!< as the text spells it
  const char* Name;
  // Not only a node type: a word in front of USE lands here too, so "coord USE C" gives type coord
  // and an empty field, and PROTO puts its own keyword here.
  const char* Type;
  const char* Field;
  const char* Rest; //!< what the header leaves of the text
};

// With one word in front of the body, that word is the type and the blank after it is consumed:
// "Shape { }" leaves "{ }". With two, the first is the field and the second the type, and the
// blank stays: "geometry Box { }" leaves " { }". A lone "Shape" with nothing behind it is not
// taken at all.
const HeaderCase THE_CASES[] = {
  {"Shape { }", "", "", "Shape", "", "{ }"},
  {"Shape{}", "", "", "Shape", "", "{}"},
  {"geometry Box { }", "", "", "Box", "geometry", " { }"},
  {"DEF My Box Transform { }", "DEF", "My Box", "Transform", "", " { }"},
  {"DEF A # note\n  Group {", "DEF", "A", "Group", "", " {"},
  // a type ends before its brace, attached or not
  {"DEF T Transform{ translation 1 2 3 }\nShape { }", "DEF", "T", "Transform", "", "{ translation 1 2 3 }\nShape { }"},
  {"DEF T Transform{\n}", "DEF", "T", "Transform", "", "{\n}"},
  {"geometry DEF B Box{}", "DEF", "B", "Box", "geometry", "{}"},
  {"DEF N\xC3\xA0me.1 Group {", "DEF", "N\xC3\xA0me.1", "Group", "", " {"},
  {"DEF T Transform { translation 1 2 3 }", "DEF", "T", "Transform", "", " { translation 1 2 3 }"},
  {"coord DEF C Coordinate { point [ ] }", "DEF", "C", "Coordinate", "coord", " { point [ ] }"},
  {"USE A\nShape { }", "USE", "A", "", "", "\nShape { }"},
  {"USE\n  My Name # note\n", "USE", "My Name", "", "", "# note\n"},
  {"appearance USE AP\ngeometry USE G", "USE", "AP", "appearance", "", "\ngeometry USE G"},
  // closers that end the line belong to the enclosing nodes
  {"USE A ] }\n", "USE", "A", "", "", "] }\n"},
  {"USE A }", "USE", "A", "", "", "}"},
  {"USE A ] # note\n", "USE", "A", "", "", "] # note\n"}, // a comment ends the line too
  // a name ends where an identifier ends
  {"USE A, B\n", "USE", "A", "", "", ", B\n"},
  {"USE A USE B ]", "USE", "A", "", "", "USE B ]"},
  {"children USE cl}", "USE", "cl", "children", "", "}"},
  {"appearance USE AP geometry Box { } }", "USE", "AP", "appearance", "", "geometry Box { } }"},
  {"coord USE C ccw FALSE }", "USE", "C", "coord", "", "ccw FALSE }"},
  {"USE A\"b\"", "USE", "A", "", "", "\"b\""},
  {"USE My Box ]", "USE", "My Box", "", "", "]"}, // words alone up to a closer join the name
  {"coordIndex [ 0 1 2 ]", "", "", "coordIndex", "", "[ 0 1 2 ]"},
  {"creaseAngle 0.5 }", "", "", "creaseAngle", "", "0.5 }"},
  {"ccw FALSE\n", "", "", "FALSE", "ccw", "\n"},
  // a value passed over may carry a sign or an exponent: the next field is read whole
  {"creaseAngle +0.5 }", "", "", "creaseAngle", "", "+0.5 }"},
  {"1e-5 ccw FALSE\n", "", "", "FALSE", "ccw", "\n"},
  {"+.5 -2E+3, 4e1 solid FALSE\n", "", "", "FALSE", "solid", "\n"},
  {"PROTO Foo [ field SFFloat a 1 ] { Box { } }", "PROTO", "Foo", "PROTO", "", " [ field SFFloat a 1 ] { Box { } }"},
  {"PROTO Foo[ field SFFloat a 1 ]", "PROTO", "Foo", "PROTO", "", "[ field SFFloat a 1 ]"},
  {"EXTERNPROTO Foo [ ] \"a.wrl\"", "EXTERNPROTO", "", "Foo", "EXTERNPROTO", " [ ] \"a.wrl\""},
  {"# a comment line\nROUTE a.b TO c.d\n  1 2 3, [ 4 ] Shape {", "", "", "Shape", "", "{"},
  {"shape { }", "", "", "shape", "", "{ }"},
  {"DEFAULT { }", "", "", "DEFAULT", "", "{ }"},
  // nothing to read: the header stays empty and leaves the text
  {"  } ", "", "", "", "", "} "},
  {"+ Shape { }", "", "", "", "", "+ Shape { }"},
  {"Shape", "", "", "", "", "Shape"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HeaderCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const HeaderCase& theCase, std::ostream* theStream)
{
  *theStream << '"' << theCase.Text << '"';
}

class StatementHeaderTest : public testing::TestWithParam<HeaderCase>
{};

TEST_P(StatementHeaderTest, ReadsTheHeaderAndLeavesTheRest)
{
  const HeaderCase& aCase = GetParam();
  const std::size_t aSize = std::strlen(aCase.Text);
  // The copy has exactly the size of the text and no terminating NUL, so a read past the view
  // leaves the allocation, where a memory checker can notice it.
  std::unique_ptr<char[]> aBuffer(new char[aSize]);
  std::memcpy(aBuffer.get(), aCase.Text, aSize);
  VRMLBase_View aText(aBuffer.get(), aSize);
  VRMLBase_ParserHangupDetector aGuard(VRMLBase_View("a longer text than every case, so the first step is no stall......."));

  StatementHeader aHeader;
  ReadStatementHeader(aHeader, aText, aGuard);
  EXPECT_EQ(VRMLBase_KeywordText(aHeader.keyword), aCase.Keyword);
  EXPECT_EQ(aHeader.name, aCase.Name);
  EXPECT_EQ(aHeader.type, aCase.Type);
  EXPECT_EQ(aHeader.field, aCase.Field);
  EXPECT_EQ(std::string(aText.data(), aText.size()), aCase.Rest);
}

// Each row becomes a test of its own, so a new row in the table needs no other change.
INSTANTIATE_TEST_SUITE_P(Cases, StatementHeaderTest, testing::ValuesIn(THE_CASES));

TEST(HangupDetectorTest, ThrowsOnASecondStepWithoutProgressInFrontOfAnyCharacter)
{
  // The first Update stands outside the expectation because it must pass: the guard began with a
  // longer text. The second gets the same view and must throw, even when that view is empty.
  for (const char* aText : {"}", "]", "+", "", "x"}) {
    const VRMLBase_View aView(aText);
    VRMLBase_ParserHangupDetector aGuard(VRMLBase_View("longer"));
    aGuard.Update(aView);
    EXPECT_THROW(aGuard.Update(aView), VRMLBase_InvalidFile) << aText;
  }
}

TEST(HangupDetectorTest, StartsWithTheLengthUpToTheFirstNul)
{
  const char aText[] = {'a', 'b', '\0', 'c'};
  VRMLBase_ParserHangupDetector aGuard(VRMLBase_View(aText, sizeof(aText)));
  // The guard counts 2 characters, a and b, and not the 4 of the view. A first view of 2
  // characters therefore looks like no progress and throws.
  EXPECT_THROW(aGuard.Update(VRMLBase_View(aText + 2, 2)), VRMLBase_InvalidFile);
  VRMLBase_ParserHangupDetector anOther(VRMLBase_View(aText, sizeof(aText)));
  // Three characters differ from the starting length of 2, so the same first step passes.
  EXPECT_NO_THROW(anOther.Update(VRMLBase_View(aText + 1, 3)));
}

TEST(HangupDetectorTest, AStepIntoAnotherTextIsNoStall)
{
  const char aFirst[] = "abc";
  const char aSecond[] = "xyz";
  VRMLBase_ParserHangupDetector aGuard(VRMLBase_View("longer"));
  aGuard.Update(VRMLBase_View(aFirst, 3));
  // Both views hold 3 characters, so length alone would report a stall; the guard also has to tell
  // that the text is a different one.
  EXPECT_NO_THROW(aGuard.Update(VRMLBase_View(aSecond, 3)));
}

} // namespace
