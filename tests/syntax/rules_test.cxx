/*
 * Pins down what the low-level readers accept, which value they produce and where they leave the
 * text. A reader takes a view by reference and moves its start past what it consumed, so nearly
 * every test checks both the value and the remainder. Most tests walk a local table of texts, with
 * the text itself as the failure message. The tests go from single values through lists and
 * strings to field names, brackets and separators, and end with views cut inside tokens, very deep
 * nesting and a sweep of readers over many slices of one sample.
 */
#include <syntax/rules.hxx>
#include <syntax/rules_grammar.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <limits>
#include <string>
#include <vector>

using namespace tevra;
using namespace tevra::internal;

namespace {

// Built from pointer and size because a view need not end with a NUL; several tests use views that
// stop in the middle of a buffer.
std::string Rest(const VRMLBase_View& theText)
{
  return std::string(theText.data(), theText.size());
}

// Copies the values into a std::vector, so one comparison covers both their number and their
// order.
template <typename Array>
std::vector<typename Array::value_type> ValuesOf(const Array& theArray)
{
  return std::vector<typename Array::value_type>(theArray.Values().begin(), theArray.Values().end());
}

//! A list read from text: the values appended and the text left after it.
template <typename T>
struct ListCase
{
  const char* text;
  std::vector<T> values;
  const char* rest;
};

// The element type of the expected values follows from Array, which lets callers write plain
// braced lists. Each case gets a new array, because Parse appends to what the array already holds.
template <typename Array>
void CheckListCases(const std::vector<ListCase<typename Array::value_type>>& theCases)
{
  for (const auto& aCase : theCases) {
    VRMLBase_View aText(aCase.text);
    Array anArray;
    VRMLRM_ParserHelper::Parse(aText, anArray);
    EXPECT_EQ(ValuesOf(anArray), aCase.values) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }
}

struct VersionCase
{
  const char* text;
  int version;
  // Null stands for a refused header, where the view must still hold the whole text.
  const char* rest;
};

TEST(VRMLRM_Rules, ParseVersion)
{
  // The header line has to be complete: without a line end the result is -1. A carriage return
  // with a line feed counts as one line end, while of two carriage returns only the first is
  // consumed, which leaves the second in front of x. Other bytes may precede #VRML on the line,
  // but a blank must follow it. A version too large for an int is refused as well.
  const VersionCase aCases[] = {
    {"#VRML V2.0 utf8\nShape {}", 2, "Shape {}"},
    {"#VRML V1.0 ascii\r\nSeparator {}", 1, "Separator {}"},
    {"#VRML V2.0 utf8\r\rx", 2, "\rx"},
    {"\xEF\xBB\xBFjunk #VRML\tv2.0 utf8\n", 2, ""},
    {"#VRML V2\n", -1, nullptr},
    {"#VRMLV2.0 utf8\n", -1, nullptr},
    {"#VRML V2.0 utf8", -1, nullptr},
    {"#VRML X2.0 utf8\n", -1, nullptr},
    {"#VRML V99999999999.0\n", -1, nullptr},
    {"#VRML V-3.0\n", -3, ""},
    {"Shape {}\n", -1, nullptr},
    {"", -1, nullptr},
  };
  for (const VersionCase& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    EXPECT_EQ(VRMLRM_ParserHelper::ParseVersion(aText), aCase.version) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest ? aCase.rest : aCase.text) << aCase.text;
  }
}

struct IntCase
{
  const char* text;
  bool isRead;
  int32_t value;
  // Separators behind a number that was read are consumed too, so "  42 , 7" leaves "7".
  const char* rest;
};

TEST(VRMLRM_Rules, ReadInt32)
{
  // The longest valid beginning is read: "0x" has no hex digits, so it gives 0 and leaves x, and
  // "1.5" gives 1 and leaves ".5". A number out of range is refused whole instead of being cut to
  // fewer digits. Separators in front are consumed even when the read fails, as ", - 3" shows.
  const IntCase aCases[] = {
    {"  42 , 7", true, 42, "7"},
    {"-17]", true, -17, "]"},
    {"+5 ", true, 5, ""},
    {"0x10", true, 16, ""},
    {"-0X1a ]", true, -26, "]"},
    {"0xFFFFFFFF", true, -1, ""}, // the bits of a pixel
    {"0x100000000", false, 0, "0x100000000"},
    {"0x", true, 0, "x"},
    {"2147483647", true, INT32_MAX, ""},
    {"-2147483648", true, INT32_MIN, ""},
    {"2147483648 1", false, 0, "2147483648 1"},
    {"# note\n 3", true, 3, ""},
    {"1.5", true, 1, ".5"},
    {", - 3", false, 0, "- 3"},
    {"abc", false, 0, "abc"},
  };
  for (const IntCase& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    int32_t aValue = 0;
    EXPECT_EQ(ReadInt32(aText, aValue), aCase.isRead) << aCase.text;
    EXPECT_EQ(aValue, aCase.value) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }
}

struct RealCase
{
  const char* text;
  bool isRead;
  double value;
  const char* rest;
};

TEST(VRMLRM_Rules, ReadDoubleFollowsTheNumberGrammar)
{
  const double anInf = std::numeric_limits<double>::infinity();
  // An exponent needs digits to belong to its number: "1e+" gives 1 and leaves "e+". Likewise
  // "infinit" matches only its first three letters and leaves "init". There is no hex form for
  // reals, so "0x10" reads as 0 and leaves x10, where ReadInt32 gives 16.
  const RealCase aCases[] = {
    {"1", true, 1.0, ""},
    {"1.", true, 1.0, ""},
    {"1.5 x", true, 1.5, "x"},
    {".5", true, 0.5, ""},
    {"-.5", true, -0.5, ""},
    {"+2.5e2", true, 250.0, ""},
    {"1e", true, 1.0, "e"},
    {"1e+", true, 1.0, "e+"},
    {"1E-2", true, 0.01, ""},
    {"1-2", true, 1.0, "-2"},
    {".", false, 0.0, "."},
    {"-.e5", false, 0.0, "-.e5"},
    {"+-1", false, 0.0, "+-1"},
    {"INF", true, anInf, ""},
    {"-Infinity ]", true, -anInf, "]"},
    {"infinit", true, anInf, "init"},
    {"e5", false, 0.0, "e5"},
    {"0x10", true, 0.0, "x10"},
  };
  for (const RealCase& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    double aValue = 0.0;
    EXPECT_EQ(ReadDouble(aText, aValue), aCase.isRead) << aCase.text;
    EXPECT_EQ(aValue, aCase.value) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }

  // NaN is unequal to itself, so it cannot be a row in the table above, which compares with
  // EXPECT_EQ.
  VRMLBase_View aNan("NaN(1)");
  double aValue = 0.0;
  EXPECT_TRUE(ReadDouble(aNan, aValue));
  EXPECT_TRUE(std::isnan(aValue));
  EXPECT_EQ(Rest(aNan), "(1)");
}

TEST(VRMLRM_Rules, ReadFloatRoundsToSinglePrecision)
{
  // Both numbers come from the same view: the first read also has to consume the blank, and the
  // second has to round to the largest finite float and not to infinity.
  VRMLBase_View aText("0.1 3.4028235e38");
  float aValue = 0.f;
  ASSERT_TRUE(ReadFloat(aText, aValue));
  EXPECT_EQ(aValue, 0.1f);
  ASSERT_TRUE(ReadFloat(aText, aValue));
  EXPECT_EQ(aValue, std::numeric_limits<float>::max());
  EXPECT_TRUE(aText.empty());
}

TEST(VRMLRM_Rules, ReadBoolIsCaseSensitive)
{
  struct Case
  {
    const char* text;
    bool isRead;
    bool value;
    const char* rest;
  };
  const Case aCases[] = {
    {" TRUE x", true, true, "x"},
    {"FALSE", true, false, ""},
    {" true", false, true, "true"},
    {"False", false, true, "False"},
  };
  for (const Case& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    // Starts as true so that a refused word shows whether the value was left alone; the refused
    // cases expect true.
    bool aValue = true;
    EXPECT_EQ(ReadBool(aText, aValue), aCase.isRead) << aCase.text;
    EXPECT_EQ(aValue, aCase.value) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }
}

TEST(VRMLRM_Rules, IntegerLists)
{
  // A blank behind the closing bracket stays, unlike the one behind a single integer. The closing
  // brace in "[ 1 2 }" ends the list as well, and a list whose text runs out keeps the values read
  // so far. In "[ 1e 2 ]" the 1 is read first and the e left over takes a place of its own, which
  // gives three values.
  CheckListCases<X3DBase_MFInt32>({
    {"[ 0, 1, 2, -1, 3 4 5 -1 ] x", {0, 1, 2, -1, 3, 4, 5, -1}, " x"},
    {"[ 1 # note\n 2 ]", {1, 2}, ""},
    {"[1#c\n2]", {1, 2}, ""},
    {"[ 1-2 3 ]", {1, -2, 3}, ""},
    // what an integer list cannot take keeps its place, so nothing after it shifts
    {"[ 1 2147483648 3 ]", {1, VRMLRM_BAD_INTEGER, 3}, ""},
    {"[ 1.5 2 ]", {VRMLRM_BAD_INTEGER, 2}, ""},
    {"[ 0 x 1 'a b' 2 nan ]", {0, VRMLRM_BAD_INTEGER, 1, VRMLRM_BAD_INTEGER, 2, VRMLRM_BAD_INTEGER}, ""},
    {"[ 1e 2 ]", {1, VRMLRM_BAD_INTEGER, 2}, ""},
    // a real without a fraction is the integer it equals
    {"[ 0 2.0 -1.0 1e1 3. ]", {0, 2, -1, 10, 3}, ""},
    {"[ ] y", {}, " y"},
    {"7 8 9 coord", {7, 8, 9}, " coord"},
    {"[ 0x10 0xff ]", {16, 255}, ""},
    {"[ 1 2 }", {1, 2}, ""},
    {"[ 1 2 ", {1, 2}, " "},
  });
}

TEST(VRMLRM_Rules, FloatLists)
{
  // A sign starts a new number without any separator, so this holds 1 and -2.
  VRMLBase_View aText("[ 1-2 ]");
  X3DBase_MFFloat anArray;
  VRMLRM_ParserHelper::Parse(aText, anArray);
  EXPECT_EQ(ValuesOf(anArray), std::vector<float>({1.f, -2.f}));
  EXPECT_TRUE(aText.empty());
  // The next Parse adds to the same array, so the values of the first list have to go before the
  // comparison.
  anArray.Values().clear();

  VRMLBase_View aSecond(" [.5, 1e1 # x\n inf] z");
  VRMLRM_ParserHelper::Parse(aSecond, anArray); // appends
  EXPECT_EQ(ValuesOf(anArray), std::vector<float>({0.5f, 10.f, std::numeric_limits<float>::infinity()}));
  EXPECT_EQ(Rest(aSecond), " z");
}

//! The values of a list with NaN shown as "nan", so that lists holding it compare.
template <typename Array>
std::string Shown(const Array& theArray)
{
  std::string aText;
  for (const auto& aValue : theArray.Values()) {
    // The conversion to int drops fractions and is undefined for infinity, so the cases compared
    // this way use only small whole numbers and NaN.
    for (const double aComponent : {double(aValue.x), double(aValue.y), double(aValue.z)}) {
      aText += std::isnan(aComponent) ? "nan " : std::to_string(int(aComponent)) + " ";
    }
    aText += "| ";
  }
  return aText;
}

TEST(VRMLRM_Rules, ListTokensKeepTheirPlace)
{
  struct Case
  {
    const char* text;
    const char* values;
  };
  // In the fourth case foo and the quoted bar are two tokens although nothing separates them.
  // Together with the 4 they fill one point, 6 7 8 form the next, and the 9 is dropped because its
  // point is incomplete.
  const Case aCases[] = {
    // nan and inf are numbers, also first in the list
    {"Coordinate { point [ nan 0 0, 1 0 0, 0 1 0 ] }", "nan 0 0 | 1 0 0 | 0 1 0 | "},
    {"[ NaN 1 2 ]", "nan 1 2 | "},
    // any other token takes one place as NaN: the point it falls in is no point, the
    // others stay whole
    {"[ 1 2 x 4 5 6 ]", "1 2 nan | 4 5 6 | "},
    {"[ 1 2 3, 4 foo\"bar\" 6 7 8 9 ]", "1 2 3 | 4 nan nan | 6 7 8 | "},
    {"[ 1 2 3 # c\n TRUE 5 6 ]", "1 2 3 | nan 5 6 | "},
    // without brackets a word ends the list
    {"1 2 3 x 4 5 6", "1 2 3 | "},
  };
  for (const Case& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    X3DBase_MFVec3d aPoints;
    VRMLRM_ParserHelper::Parse(aText, aPoints);
    EXPECT_EQ(Shown(aPoints), aCase.values) << aCase.text;
  }
}

TEST(VRMLRM_Rules, ListsTellWhatTheyCannotTake)
{
  struct Recorder : VRMLRM_ListReport
  {
    // Copies the characters out of the view, so the record does not depend on the parsed text. All
    // calls append to one string, which makes their order part of the check.
    void Unread(const VRMLBase_View& theToken) override { Tokens += "unread:" + std::string(theToken.data(), theToken.size()) + " "; }
    void TakenAsInteger(const VRMLBase_View& theToken) override
    {
      Tokens += "integer:" + std::string(theToken.data(), theToken.size()) + " ";
    }
    std::string Tokens;
  };
  Recorder anIntegers;
  VRMLBase_View aText("[ 0 2.0 2.5 a\"b\" 'q' -1 ] x");
  X3DBase_MFInt32 anIndex;
  VRMLRM_ParserHelper::Parse(aText, anIndex, &anIntegers);
  // 2.0 equals an integer and is reported as taken, while 2.5 is reported once as unread and not
  // as two halves. The plain integers 0 and -1 cause no report.
  EXPECT_EQ(anIntegers.Tokens, "integer:2.0 unread:2.5 unread:a unread:\"b\" unread:'q' ");
  EXPECT_EQ(Rest(aText), " x");

  Recorder aReals;
  VRMLBase_View aPoints("[ 1 2 3 4 five 6 ]");
  X3DBase_MFVec3f aVectors;
  VRMLRM_ParserHelper::Parse(aPoints, aVectors, &aReals);
  EXPECT_EQ(aReals.Tokens, "unread:five ");
}

TEST(VRMLRM_Rules, ElementListsDropIncompleteElements)
{
  // Components are grouped in threes, and a group still open at the end is dropped: "[ 1 2 3 4 ]"
  // gives one vector. The list may also come inside its node, as in "Coordinate { point [ 1 2 3 ]
  // } next"; then the brackets and braces of the node are consumed with it.
  CheckListCases<X3DBase_MFVec3f>({
    {"[ 1 2 3, 4 5 6 ] n", {{1, 2, 3}, {4, 5, 6}}, " n"},
    {"[ 1 2 3 4 ]", {{1, 2, 3}}, ""},
    {"[ ]", {}, ""},
    {"1 2 3 ] }", {{1, 2, 3}}, "] }"},
    {"[ 1-2-3 ]", {{1, -2, -3}}, ""},
    {"[ 1 2 # c\n 3 ]", {{1, 2, 3}}, ""},
    {"Coordinate { point [ 1 2 3 ] } next", {{1, 2, 3}}, " next"},
    {"Normal { vector [ 1 0 0 ] ", {{1, 0, 0}}, " "},
  });
}

TEST(VRMLRM_Rules, OtherElementLists)
{
  // Three lists are read in turn from one view, so each Parse must stop right behind its own
  // bracket. The 9 and the pair "0 1" are incomplete elements and disappear.
  VRMLBase_View aText("[ 0.5 0.25, 1 1 9 ] [ 1 0 0, 0 1 ] [1 2 3.25]");
  X3DBase_MFVec2f aPairs;
  VRMLRM_ParserHelper::Parse(aText, aPairs);
  EXPECT_EQ(ValuesOf(aPairs), std::vector<ModelData_Point2d>({{0.5, 0.25}, {1, 1}}));
  X3DBase_MFColor aColors;
  VRMLRM_ParserHelper::Parse(aText, aColors);
  // The text gives three components for each color; the fourth comes out as 1.
  EXPECT_EQ(ValuesOf(aColors), std::vector<ModelData_Color>({{1, 0, 0, 1}}));
  X3DBase_MFVec3d aPoints;
  VRMLRM_ParserHelper::Parse(aText, aPoints);
  EXPECT_EQ(ValuesOf(aPoints), std::vector<ModelData_Point>({{1, 2, 3.25}}));
  EXPECT_TRUE(aText.empty());
}

TEST(VRMLRM_Rules, FixedSizeValuesKeepUnreadComponents)
{
  VRMLBase_View aText(" 0 1 0 1.57 next");
  // The starting values differ from those in the text, so a component that was not written would
  // show.
  X3DBase_SFRotation aRotation(9, 9, 9, 9);
  VRMLRM_ParserHelper::Parse(aText, aRotation);
  EXPECT_EQ(aRotation.x, 0.0);
  EXPECT_EQ(aRotation.y, 1.0);
  EXPECT_EQ(aRotation.z, 0.0);
  EXPECT_EQ(aRotation.angle, 1.57);
  EXPECT_EQ(Rest(aText), "next");

  VRMLBase_View aShort("1 2 }");
  // The text has only two numbers before the brace, so z must keep its 7.
  ModelData_Point aPoint(7, 7, 7);
  VRMLRM_ParserHelper::Parse(aShort, aPoint);
  EXPECT_EQ(aPoint, ModelData_Point(1, 2, 7));
  EXPECT_EQ(Rest(aShort), "}");

  VRMLBase_View aColorText("0.5 0.25 1");
  // Only three components are read for a color, and the fourth keeps the 0.5 set here.
  ModelData_Color aColor(0, 0, 0, 0.5f);
  VRMLRM_ParserHelper::Parse(aColorText, aColor);
  EXPECT_EQ(aColor, ModelData_Color(0.5f, 0.25f, 1.f, 0.5f));

  VRMLBase_View aPairText("3 4");
  ModelData_Point2d aPair;
  VRMLRM_ParserHelper::Parse(aPairText, aPair);
  EXPECT_EQ(aPair, ModelData_Point2d(3, 4));
}

TEST(VRMLRM_Rules, Strings)
{
  struct Case
  {
    const char* text;
    const char* value;
    const char* rest;
  };
  const Case aCases[] = {
    {" \"a b\" x", "a b", "x"},
    {"'single' ", "single", ""},
    // \" and \\ are escapes inside double quotes; any other backslash stays
    {"\"back\\\" rest\"", "back\" rest", ""},
    {"\"a\\\\\" b", "a\\", "b"},
    {"\"C:\\tex\\wood.png\"", "C:\\tex\\wood.png", ""},
    {"\"\\\\\\\"\\\\\"", "\\\"\\", ""},
    {"\"a\\\"", "kept", "\"a\\\""}, // the escaped quote leaves it open
    {"'x\\' y", "x\\", "y"},             // single quotes know no escapes
    {"\"it's\"", "it's", ""},
    {"\"caf\xC3\xA9 \xFF\"", "caf\xC3\xA9 \xFF", ""},
    {"\"unclosed", "kept", "\"unclosed"},
    {"  none", "kept", "none"},
  };
  for (const Case& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    // A string that is missing or never closed must leave this value as it is. The view then
    // starts at the token that could not be read, with the blanks in front of it already consumed.
    Base_String aValue("kept");
    VRMLRM_ParserHelper::Parse(aText, aValue);
    EXPECT_EQ(aValue.ToStdString(), aCase.value) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }
}

TEST(VRMLRM_Rules, StringLists)
{
  struct Case
  {
    const char* text;
    std::vector<std::string> values;
    const char* rest;
  };
  // A bracketed list is taken whole or not at all: without the closing bracket no string is added
  // and the view does not move, unlike the number lists, which keep what they read. A bracket
  // inside quotes is text and does not end the list.
  const Case aCases[] = {
    {"[ \"a.png\" 'b.png' ] x", {"a.png", "b.png"}, "x"},
    {"\"a.png\", 'b.png' x", {"a.png", "b.png"}, "x"},
    {"[ \"a\" \"b\" ", {}, "[ \"a\" \"b\" "},
    {"[] y", {}, "y"},
    {"[ \"a\\\"]\" 'b\\' ]", {"a\"]", "b\\"}, ""},
  };
  for (const Case& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    std::vector<std::string> aValues;
    VRMLRM_ParserHelper::Parse(aText, aValues);
    EXPECT_EQ(aValues, aCase.values) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }
  VRMLBase_View aText("\"c\"");
  // One name is already there, so the size of 2 shows that Parse appends to the vector.
  std::vector<Base_String> aNames(1, Base_String("first"));
  VRMLRM_ParserHelper::Parse(aText, aNames);
  ASSERT_EQ(aNames.size(), 2u);
  EXPECT_EQ(aNames[1].ToStdString(), "c");
}

struct FieldNameCase
{
  const char* text;
  const char* name;
  const char* rest;
};

TEST(VRMLRM_Rules, ReadFieldNamePassesOverUnreadValues)
{
  // Numbers, strings, blocks and ROUTE lines in front of the name are passed over, and the name
  // ends at the first character that cannot belong to it. When no name follows, the result is
  // empty and the view stays at what stopped the search: a closing bracket, a stray sign, or the
  // start of a block or string that is never closed.
  const FieldNameCase aCases[] = {
    {"  translation 1 2 3", "translation", " 1 2 3"},
    {"1 2 3, 4 5 6 scale", "scale", ""},
    {"1.5e-3 +2 -.5E+1 next", "next", ""}, // signs and exponents belong to their numbers
    {"{ a { b } } next", "next", ""},
    // brackets inside strings and comments are text; a backslash escapes a quote
    {"{ \"}\" } next", "next", ""},
    {"[ \"a ] b\" 'c ] d' ] next", "next", ""},
    {"{ # } in a comment\n } next", "next", ""},
    {"[ 1 # ]\n 2 ] next", "next", ""},
    {"{ \"a \\\" } b\" } next", "next", ""},
    {"\"a\\\\\" next", "next", ""},
    {"{ \"c:\\dir\\\\\" } next", "next", ""},
    {"{ \"unclosed } next", "", "{ \"unclosed } next"},
    {"\"unclosed next", "", "\"unclosed next"},
    {"[ 1 [ 2 ] 3 ] coord", "coord", ""},
    {"# comment\n\"str\" 'q' name", "name", ""},
    {"\"a\\\" b\" name", "name", ""},
    {"1 2\nROUTE A.x TO B.y\n  diffuseColor 1 0 0", "diffuseColor", " 1 0 0"},
    {"ROUTEfoo bar\nnext", "next", ""},
    {"# \xE9\xFF\n'\xC3\xA9' ROUTE \xA0\x85\r\nnext", "next", ""},
    {"  } rest", "", "} rest"},
    {" ] rest", "", "] rest"},
    {" + x", "", "+ x"},
    {"_a-b1 c", "_a-b1", " c"},
    {"{ unclosed", "", "{ unclosed"},
    {"", "", ""},
  };
  for (const FieldNameCase& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    EXPECT_EQ(ReadFieldName(aText), VRMLBase_View(aCase.name)) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }
}

TEST(VRMLRM_Rules, BracketReaders)
{
  struct Case
  {
    const char* text;
    int count;
    const char* afterCount;
  };
  // Words and opening brackets are passed and only the brackets are counted, until a number, a
  // closing bracket or the end of the text. "Coordinate { point [ 1 2 3 ] }" gives 2 and leaves
  // the view at the 1. Brackets in comments and closed strings do not count.
  const Case aCases[] = {
    {"Coordinate { point [ 1 2 3 ] }", 2, "1 2 3 ] }"},
    {" [ ] ", 1, "] "},
    {"1 2 3", 0, "1 2 3"},
    {"#c\n[ # [ in a comment\n .5", 1, ".5"},
    {"point# 3 in a comment\n[ 1", 1, "1"}, // a comment is passed whole, also right after a word
    {"Color { } ", 1, "} "},
    {"Coordinate { # [ {\n point [ 1", 2, "1"},
    {"point [ -inf", 1, "-inf"},
    {"point [ Infinity 1", 1, "Infinity 1"},
    {"info [ infinite nan", 1, "nan"}, // words that only begin like a number are passed
    {"point #[", 0, ""},
    {"url \"[1]\" [ 2", 1, "2"},
    {"name \"unclosed [ 3", 1, "3"},
  };
  for (const Case& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    EXPECT_EQ(CountOpenBrackets(aText), aCase.count) << aCase.text;
    EXPECT_EQ(Rest(aText), aCase.afterCount) << aCase.text;
  }

  VRMLBase_View aText(" 1 2 ] # x\n } tail");
  // Numbers left in front of the closers are skipped. The text has two closers where three are
  // asked for, so the call ends behind the second and leaves " tail" with its blank.
  ConsumeCloseBrackets(aText, 3);
  EXPECT_EQ(Rest(aText), " tail");

  VRMLBase_View aNoBracket(" name ]");
  // A word in front of the bracket makes this fail, and the view gets back even the blank it began
  // with.
  EXPECT_FALSE(ConsumeCloseBracket(aNoBracket));
  EXPECT_EQ(Rest(aNoBracket), " name ]");

  // On success the blanks and comments behind the bracket are consumed too, so the view starts at
  // x.
  VRMLBase_View anOpen(" , { # c\n x");
  EXPECT_TRUE(ConsumeOpenBracket(anOpen));
  EXPECT_EQ(Rest(anOpen), "x");
  EXPECT_FALSE(ConsumeOpenBracket(anOpen));
  EXPECT_EQ(Rest(anOpen), "x");
}

TEST(VRMLRM_Rules, IsNextConsumesNothing)
{
  const VRMLBase_View aText(" # c\n , } x");
  EXPECT_TRUE(IsNext(aText, VRMLRM_Token::CloseBrace));
  EXPECT_FALSE(IsNext(aText, VRMLRM_Token::CloseBracket));
  EXPECT_FALSE(IsNext(aText, VRMLRM_Token::OpenBrace));
  EXPECT_TRUE(IsNext(VRMLBase_View("[1]"), VRMLRM_Token::OpenBracket));
  // A parser from the grammar can be passed in place of a token; this also looks past the blank
  // first.
  EXPECT_TRUE(IsNext(VRMLBase_View(" ]"), VRMLRM_Grammar::Get().CloseBracketChar));
  EXPECT_EQ(Rest(aText), " # c\n , } x");
}

TEST(VRMLRM_Rules, TrashNeedsASeparator)
{
  struct Case
  {
    const char* text;
    const char* rest;
  };
  // A comment that begins the text is passed only if its line ends, so "# to the end" stays. With
  // a blank in front, the same comment is consumed up to the end of the view.
  const Case aCases[] = {
    {" ,;:!~\t\r\n x", "x"},
    {"# a\n# b\r\n  x", "x"},
    {" # to the end", ""},
    {"# to the end", "# to the end"},
    {"\xA0\x85x", "x"},
    {"x", "x"},
  };
  for (const Case& aCase : aCases) {
    VRMLBase_View aText(aCase.text);
    Trash(aText);
    EXPECT_EQ(Rest(aText), aCase.rest) << aCase.text;
  }
}

// Each view ends inside a token whose continuation lies in the buffer right after it:
// a reader that looked past the end would read a different value or consume more.
TEST(VRMLRM_Rules, ViewsEndingInsideATokenAreNotReadPast)
{
  const std::string aBuffer = "[ 12345 ] \"abc\" # comment\n{ } ROUTE x\n";
  // Gives a view of theLength characters from where theStart begins in the buffer. A length
  // shorter than the token cuts it, while its other characters still follow in memory.
  auto aPrefix = [&](const char* theStart, std::size_t theLength) {
    return VRMLBase_View(aBuffer.data() + aBuffer.find(theStart), theLength);
  };

  VRMLBase_View aNumber = aPrefix("12345", 2);
  int32_t anInt = 0;
  EXPECT_TRUE(ReadInt32(aNumber, anInt));
  EXPECT_EQ(anInt, 12);
  EXPECT_TRUE(aNumber.empty());

  VRMLBase_View aList = aPrefix("[ 12345", 3);
  X3DBase_MFInt32 anArray;
  VRMLRM_ParserHelper::Parse(aList, anArray);
  EXPECT_EQ(ValuesOf(anArray), std::vector<int32_t>({1}));
  EXPECT_TRUE(aList.empty());

  // The view holds the quote, a and b. The closing quote lies outside it, so the string counts as
  // unclosed and nothing changes.
  VRMLBase_View aString = aPrefix("\"abc", 3);
  std::string aValue = "kept";
  VRMLRM_ParserHelper::Parse(aString, aValue);
  EXPECT_EQ(aValue, "kept");
  EXPECT_EQ(Rest(aString), "\"ab");

  VRMLBase_View aComment = aPrefix(" # comment", 6);
  Trash(aComment);
  EXPECT_TRUE(aComment.empty());

  VRMLBase_View aBlock = aPrefix("{ }", 2);
  EXPECT_EQ(ReadFieldName(aBlock), VRMLBase_View(""));
  EXPECT_EQ(Rest(aBlock), "{ ");

  // Seven characters cover "ROUTE x" but not the line feed behind it; the end of the view has to
  // end the statement as well.
  VRMLBase_View aRoute = aPrefix("ROUTE", 7);
  EXPECT_EQ(ReadFieldName(aRoute), VRMLBase_View(""));
  EXPECT_TRUE(aRoute.empty());

  VRMLBase_View aWord = aPrefix("TRUE", 0);
  bool aFlag = false;
  EXPECT_FALSE(ReadBool(aWord, aFlag));

  // The 15 characters stop just before the line feed, so the header line is incomplete within the
  // view.
  VRMLBase_View aHeader("#VRML V2.0 utf8\nx", 15);
  EXPECT_EQ(VRMLRM_ParserHelper::ParseVersion(aHeader), -1);
}

TEST(VRMLRM_Rules, DeepNestingIsLinearAndFlat)
{
  // Deep enough that one recursive call for each bracket would risk running out of stack, and that
  // scanning again from each bracket would take quadratic time.
  const std::size_t aDepth = 1000000;
  const std::string anOpen(aDepth, '[');
  const std::string aBalanced = anOpen + std::string(aDepth, ']') + " name";

  VRMLBase_View aText(aBalanced);
  EXPECT_EQ(ReadFieldName(aText), VRMLBase_View("name"));

  VRMLBase_View anUnclosed(anOpen);
  EXPECT_EQ(ReadFieldName(anUnclosed), VRMLBase_View(""));
  // A block that is never closed is not passed over, so all the brackets must still be there.
  EXPECT_EQ(anUnclosed.size(), aDepth);

  VRMLBase_View aCounted(anOpen);
  EXPECT_EQ(CountOpenBrackets(aCounted), static_cast<int>(aDepth));
  EXPECT_TRUE(aCounted.empty());

  const std::string aBraces = std::string(aDepth, '{') + std::string(aDepth, '}');
  VRMLRM_Iterator aFirst = aBraces.data();
  EXPECT_TRUE(VRMLRM_Lexer::BracedBlock(aFirst, aBraces.data() + aBraces.size()));
  EXPECT_EQ(aFirst, aBraces.data() + aBraces.size());
}

TEST(VRMLRM_Rules, BlockTextNeedsACharacterBeforeANestedBlock)
{
  struct Case
  {
    const char* text;
    bool isMatched;
  };
  // A nested block needs at least one character between it and the bracket or block before it: "[
  // [1 2] ]" matches, but "[[1 2] ]" and "[ [1][2] ]" do not. Brackets inside strings and comments
  // are not counted.
  const Case aCases[] = {
    {"[[1 2] ]", false},
    {"[ [1 2] ]", true},
    {"[ [1][2] ]", false},
    {"[ [] ]", true},
    {"[]", true},
    {"[ [ ]", false},
    {"[ \"]\" '[' ]", true},
    {"[ # ]\n ]", true},
    {"[ \"[\" [1] ]", true},
  };
  for (const Case& aCase : aCases) {
    const std::string aText(aCase.text);
    VRMLRM_Iterator aFirst = aText.data();
    EXPECT_EQ(VRMLRM_Lexer::BracketedText(aFirst, aText.data() + aText.size()), aCase.isMatched) << aCase.text;
    // On a match the iterator ends behind the last bracket, and otherwise it is back at the start,
    // so a caller can try another rule from the same place.
    EXPECT_EQ(aFirst, aCase.isMatched ? aText.data() + aText.size() : aText.data()) << aCase.text;
  }
}

} // namespace

namespace {

// Every reader on every prefix of a text, each copied into a buffer of exactly its size:
// a read past the end shows under AddressSanitizer, and no reader may move the view
// outside itself.
TEST(VRMLRM_Rules, EveryReaderStaysInsideEveryPrefix)
{
  // Mixes a header, nodes, lists, strings, comments, a ROUTE and unfinished numbers, so that the
  // cuts fall inside many kinds of tokens.
  const std::string aSample =
    "#VRML V2.0 utf8\r\n# c\nDEF T Transform { translation 1.5e+2 -.5 +3. rotation 0 1 0 inf\n"
    " children [ Shape { geometry IndexedFaceSet { coord Coordinate { point [ 1 2 3, 4 5 6 ] }\n"
    " coordIndex [ 0, 1, 2, -1 # x\n 2147483647 ] } } ] } url [ \"a\\\" 'b' ] TRUE FALSE\n"
    "ROUTE A.b TO C.d\n{ [ ] } 0x1A nan 1e 1-2 ";
  // The results are ignored, since only the position of the view matters here. Where brackets are
  // counted and then closed, the count runs first and moves the view, and the closing continues
  // from there.
  const std::vector<std::function<void(VRMLBase_View&)>> aReaders = {
    [](VRMLBase_View& t) { VRMLRM_ParserHelper::ParseVersion(t); },
    [](VRMLBase_View& t) { X3DBase_MFInt32 v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { X3DBase_MFFloat v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { X3DBase_MFVec2f v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { X3DBase_MFVec3f v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { X3DBase_MFVec3d v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { X3DBase_MFColor v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { X3DBase_SFRotation v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { Base_String v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { std::vector<std::string> v; VRMLRM_ParserHelper::Parse(t, v); },
    [](VRMLBase_View& t) { int32_t v; ReadInt32(t, v); },
    [](VRMLBase_View& t) { double v; ReadDouble(t, v); },
    [](VRMLBase_View& t) { bool v; ReadBool(t, v); },
    [](VRMLBase_View& t) { ReadFieldName(t); },
    [](VRMLBase_View& t) { ConsumeOpenBracket(t); },
    [](VRMLBase_View& t) { ConsumeCloseBracket(t); },
    [](VRMLBase_View& t) { ConsumeCloseBrackets(t, CountOpenBrackets(t)); },
    [](VRMLBase_View& t) { IsNext(t, VRMLRM_Token::CloseBrace); },
  };
  for (std::size_t aLength = 0; aLength <= aSample.size(); ++aLength) {
    // Steps of 7 also let views begin in the middle of words, numbers and strings, without trying
    // each possible start.
    for (std::size_t aStart = 0; aStart < aLength; aStart += 7) {
      const std::size_t aSize = aLength - aStart;
      std::unique_ptr<char[]> aBuffer(new char[aSize == 0 ? 1 : aSize]);
      std::copy(aSample.begin() + aStart, aSample.begin() + aLength, aBuffer.get());
      for (const auto& aReader : aReaders) {
        // Readers move the view, so each one gets a new view of the whole slice.
        VRMLBase_View aText(aBuffer.get(), aSize);
        aReader(aText);
        ASSERT_GE(aText.data(), aBuffer.get());
        // A reader may only move the start forward; the end of the view must stay at the end of
        // the buffer.
        ASSERT_EQ(aText.data() + aText.size(), aBuffer.get() + aSize);
      }
    }
  }
}

} // namespace
