/*
 * Reads a font style body into a new node. Numbers and flags are read straight into the node,
 * while strings pass through a local value first. The list fields also need a flag each, to tell
 * the node's default from values already read.
 */
#include <vrml2/drivers/VRMLRM_FontStyleDriver.hxx>

#include <vrml2/drivers/field_readers.hxx>

namespace tevra {
namespace internal {

namespace {

//! A string list field: its first occurrence replaces the default, later ones extend it.
void ReadStrings(VRMLBase_View& theText, std::vector<std::string>& theTarget, bool& theIsRead)
{
  std::vector<std::string> aValues;
  VRMLRM_ParserHelper::Parse(theText, aValues);
  // Cleared even when no values were read, so an empty first list empties the default. With
  // `family "A"` and later `family "B"`, the first call clears and adds A, the second just appends
  // B, giving A, B.
  if (!theIsRead) {
    theTarget.clear();
    theIsRead = true;
  }
  theTarget.insert(theTarget.end(), aValues.begin(), aValues.end());
}

void ReadString(VRMLBase_View& theText, std::string& theTarget)
{
  // Starts from the current text, so the field keeps it if Parse leaves aValue unchanged.
  Base_String aValue(theTarget);
  VRMLRM_ParserHelper::Parse(theText, aValue);
  theTarget = aValue.ToStdString();
}

} // namespace

void VRMLRM_FontStyleDriver::Paste(VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                   boost::intrusive_ptr<X3DCore_X3DNode>& theNode) const
{
  opencascade::handle<X3DText_FontStyle> aStyle = new X3DText_FontStyle();
  // Entry 0 is for family and 1 for justify; with one shared flag, whichever list came second
  // would be appended to its default.
  bool isRead[2] = {false, false};
  ReadNodeBody(theText, theContext, [&](const auto& theName) {
    if (theName == "family") {
      ReadStrings(theText, aStyle->Family(), isRead[0]);
    } else if (theName == "justify") {
      ReadStrings(theText, aStyle->Justify(), isRead[1]);
    } else if (theName == "style") {
      ReadString(theText, aStyle->Style());
    } else if (theName == "language") {
      ReadString(theText, aStyle->Language());
    } else if (theName == "size") {
      ReadFloat(theText, aStyle->Size());
    } else if (theName == "spacing") {
      ReadFloat(theText, aStyle->Spacing());
    } else if (theName == "horizontal") {
      ReadBool(theText, aStyle->Horizontal());
    } else if (theName == "leftToRight") {
      ReadBool(theText, aStyle->LeftToRight());
    } else if (theName == "topToBottom") {
      ReadBool(theText, aStyle->TopToBottom());
    }
  });
  theNode = aStyle.get();
}

} // namespace internal
} // namespace tevra
