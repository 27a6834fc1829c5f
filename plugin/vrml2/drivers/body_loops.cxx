/*
 * Holds the parts of body reading that are not templates: the reader of fields shared by composed
 * geometries, lookahead tests, warning texts, and the readers of a PROTO among fields and of child
 * nodes. The lookahead tests work on copies of the view, so they leave the caller's position
 * alone; the readers advance it past what they took.
 */
#include <vrml2/drivers/body_loops.hxx>

#include <scene/VRMLBase_NodeTypes.hxx>

#include <algorithm>
#include <cstdio>

namespace tevra {
namespace internal {

namespace {

//! Attaches a new property node to theSlot unless one is there; returns it.
template <typename T>
opencascade::handle<T> Attach(opencascade::handle<T>& theSlot)
{
  // Keeping an existing node lets a second `color` in one geometry extend the first one's array
  // instead of replacing it.
  if (theSlot.IsNull()) {
    theSlot = new T();
  }
  return theSlot;
}

//! A token as a message shows it: in quotes, cut short when long.
std::string Quoted(const VRMLBase_View& theToken)
{
  const std::size_t THE_SHOWN = 40;
  // The limit counts bytes: a token of 40 is shown whole, one of 45 as its first 40 followed by
  // dots.
  std::string aText = "\"" + std::string(theToken.data(), std::min(theToken.size(), THE_SHOWN));
  return aText + (theToken.size() > THE_SHOWN ? "...\"" : "\"");
}

} // namespace

bool PasteComposedGeometryField(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                                X3DRendering_X3DComposedGeometryNode& theGeometry)
{
  const std::string& aType = theHeader.type;
  if (aType == "normal" || aType == "Normal") {
    const opencascade::handle<X3DRendering_Normal> aNormal = Attach(theGeometry.Normal());
    // The owner passed on is the attached property node, not the geometry, because the array slot
    // is a field of that node. A USE therefore leaves the node in place with its array waiting for
    // the name.
    PasteSharedArray(theHeader, theText, theContext, aNormal, aNormal->Vector());
  } else if (aType == "color" || aType == "Color") {
    const opencascade::handle<X3DRendering_Color> aColor = Attach(theGeometry.Color());
    PasteSharedArray(theHeader, theText, theContext, aColor, aColor->Color());
  } else if (aType == "texCoord" || aType == "TextureCoordinate") {
    const opencascade::handle<X3DRendering_TextureCoordinate> aTexCoord = Attach(theGeometry.TexCoord());
    PasteSharedArray(theHeader, theText, theContext, aTexCoord, aTexCoord->Point());
  } else if (theHeader.field == "ccw") {
    theGeometry.Ccw() = aType == "TRUE";
  } else if (theHeader.field == "colorPerVertex") {
    theGeometry.ColorPerVertex() = aType == "TRUE";
  } else if (theHeader.field == "normalPerVertex") {
    theGeometry.NormalPerVertex() = aType == "TRUE";
  } else {
    return false;
  }
  return true;
}

bool IsNumberNext(const VRMLBase_View& theText)
{
  VRMLBase_View aText = theText;
  Trash(aText);
  // Text that ends in blanks is empty after Trash, and front() needs at least one character.
  if (aText.empty()) {
    return false;
  }
  const char c = aText.front();
  // Only the first character is judged, so a lone sign counts as a number while a word such as
  // `nan` does not.
  return VRMLRM_CharClass::IsDigit(c) || c == '-' || c == '+' || c == '.';
}

bool IsMappingNext(const VRMLBase_View& theText)
{
  VRMLBase_View aText = theText;
  return ReadFieldName(aText) == "IS";
}

std::string WrongCountMessage(const VRMLBase_View& theName, std::size_t theRead, std::size_t theWanted, const std::string& theKept)
{
  const std::string aTakes = Quoted(theName) + " takes " + std::to_string(theWanted) + " numbers";
  // An equal count means that too many numbers were written, since reading stops at theWanted. For
  // three wanted, 3 read reports the surplus, 0 reports the default, and 2 reports "2 given".
  if (theRead == theWanted) {
    return aTakes + "; the numbers after them are passed over; kept: " + theKept;
  }
  if (theRead == 0) {
    return aTakes + ", none given; it keeps its default: " + theKept;
  }
  return aTakes + ", " + std::to_string(theRead) + " given; the others keep their defaults; kept: " + theKept;
}

namespace {

//! The numbers as read back: theDigits significant digits, those of their precision.
template <std::size_t N>
std::string Components(const double (&theValues)[N], int theDigits = 15)
{
  std::string aText;
  for (std::size_t i = 0; i < N; ++i) {
    char aNumber[32];
    std::snprintf(aNumber, sizeof(aNumber), "%.*g", theDigits, theValues[i]);
    aText += (i == 0 ? "" : " ") + std::string(aNumber);
  }
  return aText;
}

} // namespace

std::string ComponentText(const ModelData_Point& theValue)
{
  return Components({theValue.x, theValue.y, theValue.z});
}

std::string ComponentText(const ModelData_Point2d& theValue)
{
  return Components({theValue.x, theValue.y});
}

std::string ComponentText(const ModelData_Color& theValue)
{
  // Seven digits suit a float: 0.1 held as a float prints as 0.1, where fifteen digits would show
  // 0.100000001490116.
  return Components({double(theValue.r), double(theValue.g), double(theValue.b)}, 7);
}

std::string ComponentText(const X3DBase_SFRotation& theValue)
{
  return Components({theValue.x, theValue.y, theValue.z, theValue.angle});
}

std::string ComponentText(const X3DBase_Vec3f& theValue)
{
  return Components({double(theValue.x), double(theValue.y), double(theValue.z)}, 7);
}

std::string UnknownFieldMessage(const VRMLBase_View& theName, const VRMLBase_NodeType& theNode)
{
  return Quoted(theName) + " is no field of " + std::string(theNode.Name.data(), theNode.Name.size()) + ": passed over with its value";
}

std::string UnreadValueMessage(const VRMLBase_View& theToken)
{
  return Quoted(theToken) + " is no number of this list: it keeps its place as a missing value";
}

std::string TakenAsIntegerMessage(const VRMLBase_View& theToken)
{
  return Quoted(theToken) + " in an integer list read as the integer it equals";
}

// Requires theName to point into the same buffer as theText, because the view is rebuilt from the
// name's first character to the end of the text.
bool ReadFieldProto(const VRMLBase_View& theName, VRMLBase_View& theText, VRMLRM_ParserContext& theContext)
{
  if (theName != "PROTO") {
    return false;
  }
  // the statement reader reads it again from its keyword
  VRMLBase_View aText(theName.data(), static_cast<std::size_t>(VRMLRM_End(theText) - theName.data()));
  StatementHeader aHeader;
  ReadStatementHeader(aHeader, aText, theContext.Guard());
  // Work is done on aText, so returning false here leaves theText just behind the word already
  // read.
  if (aHeader.type != "PROTO") {
    return false;
  }
  // The node is dropped: the call is made for the declaration it registers, and a field position
  // has no place for a child.
  boost::intrusive_ptr<X3DCore_X3DNode> aNode;
  PasteStatement(aHeader, aText, theContext, aNode);
  theText = aText;
  return true;
}

void ParseChildren(VRMLBase_View& theText, VRMLRM_ParserContext& theContext, X3DGrouping_X3DGroupingNode& theGroup)
{
  const VRMLBase_NodeScope aList(theContext.BodyNode(), nullptr); // statements, not fields
  // Without an opening bracket exactly one statement is read, as in `children Shape { ... }`.
  const bool isList = IsNext(theText, VRMLRM_Token::OpenBracket);
  if (isList) {
    ConsumeOpenBracket(theText);
  }
  for (;;) {
    // Tested before each statement, so `[ ]` adds no child and the bracket is consumed before
    // returning.
    if (isList && IsNext(theText, VRMLRM_Token::CloseBracket)) {
      ConsumeCloseBracket(theText);
      return;
    }
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    boost::intrusive_ptr<X3DCore_X3DNode> aNode;
    PasteStatement(aHeader, theText, theContext, aNode);
    // The header goes along with the node because aNode can be empty, for example for a USE.
    AppendStatementChild(aHeader, aNode, theGroup, theContext);
    if (!isList) {
      return;
    }
  }
}

} // namespace internal
} // namespace tevra
