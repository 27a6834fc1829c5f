// The text rules of PROTO: interface, body, the cut at IS references, instance values.

#include <vrml2/proto/VRMLRM_ProtoDriver.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tevra;
using namespace tevra::internal;

namespace {

std::string Rest(const VRMLBase_View& theText)
{
  return std::string(theText.data(), theText.size());
}

//! "name=default;" for every declared field, in order.
std::string Defaults(const VRMLRM_ProtoDriver& theDriver)
{
  std::string aResult;
  for (std::size_t i = 0; i < theDriver.FieldNames().Size(); ++i) {
    aResult += theDriver.FieldNames().Name(i) + "=" + theDriver.Default(i) + ";";
  }
  return aResult;
}

TEST(VRMLRM_ProtoRules, Declarations)
{
  struct Case
  {
    const char* text;
    const char* defaults;
    std::vector<std::string> segments;
    const char* rest;
  };
  const Case aCases[] = {
    {"[ field SFFloat a 1 field SFFloat b 2 ] { Box { } } next", "a=1 ;b=2 ;", {"Box { } "}, "next"},
    {"[ field MFVec3f p [\n 1 2 3\n ] ] { x }", "p=[\n 1 2 3\n ];", {"x "}, ""},
    {"[ eventIn SFTime t\n exposedField SFNode n NULL\n ] { x }", "t=;n=NULL;", {"x "}, ""},
    // a string is taken whole; a comment ends the value and a bracket in it is text
    {"[ field SFString s \"a field [b]\" # ] (0,&infin;)\n ] { x }", "s=\"a field [b]\" ;", {"x "}, ""},
    {"[ field SFVec3f myfield 1 2 3 ] { x }", "myfield=1 2 3 ;", {"x "}, ""},
    // other kinds are ignored; a name declared twice keeps its first default
    {"[ inputOutput SFFloat x 1\n field SFFloat a 1\n field SFFloat a 2\n ] { x }", "a=1;", {"x "}, ""},
    // the body cut at its references
    {"{ translation IS pos children IS kids }", "", {"translation ", "pos", " children ", "kids", " "}, ""},
    {"{\n\t IS pos }", "", {}, ""},
    {"{ a IS 1 }", "", {"a IS 1 "}, ""},
    {"{ }", "", {}, ""},
    // an interface that breaks off declares nothing; the body is looked for where it began
    {"[ field SFFloat ] { x }", "", {}, "[ field SFFloat ] { x }"},
    {"[ field SFFloat a 1 field SFFloat", "", {}, "[ field SFFloat a 1 field SFFloat"},
    {"[ field SFFloat a 1 ] next", "a=1 ;", {}, "next"},
    {"{ unclosed", "", {}, "{ unclosed"},
    {"", "", {}, ""},
  };
  for (const Case& aCase : aCases) {
    const std::string aText(aCase.text);
    VRMLBase_View aView(aText);
    const std::shared_ptr<VRMLRM_ProtoDriver> aDriver = VRMLRM_ProtoDriver::MakeProtoDriver("P", aView);
    EXPECT_EQ(Defaults(*aDriver), aCase.defaults) << aCase.text;
    EXPECT_EQ(aDriver->BodySegments(), aCase.segments) << aCase.text;
    EXPECT_EQ(Rest(aView), aCase.rest) << aCase.text;
  }
}

// IS counts only as a word of its own outside comments and strings, and not inside a
// PROTO declared in the body.
TEST(VRMLRM_ProtoRules, IsReferences)
{
  struct Case
  {
    const char* body;
    std::vector<std::string> segments;
  };
  const Case aCases[] = {
    {"DEF VISIBLE T { a IS b }", {"DEF VISIBLE T { a ", "b", " }"}},
    {"a IS\n\tb c IS d", {"a ", "b", " c ", "d"}},
    {"# IS x\n a \"IS y\" 'IS z' b", {"# IS x\n a \"IS y\" 'IS z' b"}},
    {"s \"a \\\" IS x\" IS y", {"s \"a \\\" IS x\" ", "y"}},
    {"ISx IS_y xIS", {"ISx IS_y xIS"}},
    {"PROTO In [ field SFFloat a 1 ] { b IS a } c IS d", {"PROTO In [ field SFFloat a 1 ] { b IS a } c ", "d"}},
    {"EXTERNPROTO E [ ] \"e.wrl\" f IS g", {"EXTERNPROTO E [ ] \"e.wrl\" f ", "g"}},
  };
  for (const Case& aCase : aCases) {
    EXPECT_EQ(VRMLRM_ProtoRules::SplitAtIs(VRMLBase_View(aCase.body)), aCase.segments) << aCase.body;
  }
}

TEST(VRMLRM_ProtoRules, InstanceValues)
{
  const VRMLRM_ProtoFieldNames aNames({"pos", "position", "kids", "s"});
  struct Case
  {
    const char* text;
    bool isClosed;
    std::vector<std::string> entries; //!< "name=value"
    const char* rest;
  };
  const Case aCases[] = {
    {"{ pos 1 2 3 } x", true, {"pos=1 2 3 "}, " x"},
    {"{ pos 1 2 3\n}", true, {"pos=1 2 3\n"}, ""},
    {"{ pos 1\n 2 3 # c\n}", true, {"pos=1\n 2 3 "}, ""},
    {"{ pos 1 2 3 position 4 5 6 s \"x\" }", true, {"pos=1 2 3 ", "position=4 5 6 ", "s=\"x\" "}, ""},
    {"{ kids [ Shape { } ] s 'a }' }", true, {"kids=[ Shape { } ] ", "s='a }' "}, ""},
    {"{ kids Transform { children [ ] } pos 1 }", true, {"kids=Transform { children [ ] } ", "pos=1 "}, ""},
    {"{ kids USE possible }", true, {"kids=USE possible "}, ""},
    {"{ kids [ # ]\n ] }", true, {"kids=[ # ]\n ] "}, ""},
    // a name without a value is no entry, and the instance breaks there; the entries
    // before a break are kept and the text is left as it was
    {"{ pos }", false, {}, "{ pos }"},
    {"{ s 1 pos }", false, {"s=1 "}, "{ s 1 pos }"},
    {"{ 1 pos 2 }", false, {}, "{ 1 pos 2 }"},
    {"{ pos 1 ] }", false, {"pos=1 "}, "{ pos 1 ] }"},
    {"{ pos [ 1", false, {}, "{ pos [ 1"},
    {"{ s \"unclosed }", false, {}, "{ s \"unclosed }"},
    {"no instance", false, {}, "no instance"},
  };
  for (const Case& aCase : aCases) {
    const std::string aText(aCase.text);
    VRMLRM_Iterator aFirst = aText.data();
    std::vector<std::pair<std::size_t, VRMLBase_View>> anEntries;
    EXPECT_EQ(VRMLRM_ProtoRules::Instance(aFirst, aText.data() + aText.size(), aNames, anEntries), aCase.isClosed) << aCase.text;
    std::vector<std::string> aRead;
    for (const auto& anEntry : anEntries) {
      aRead.push_back(aNames.Name(anEntry.first) + "=" + std::string(anEntry.second.data(), anEntry.second.size()));
    }
    EXPECT_EQ(aRead, aCase.entries) << aCase.text;
    EXPECT_EQ(std::string(aFirst, aText.data() + aText.size()), aCase.rest) << aCase.text;
  }
}

} // namespace
