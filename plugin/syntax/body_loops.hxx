#ifndef VRMLRM_body_loops_HeaderFile
#define VRMLRM_body_loops_HeaderFile

// The loops every driver of either version reads its node body with: the field loop
// (field name, then the value the driver reads), the statement loop (statement header,
// then what the driver does with it), and the readers of fixed-size values and lists
// with their warnings. Context is the parse context of either version.

#include <scene/VRMLBase_NodeTypes.hxx>
#include <scene/VRMLBase_ReadReport.hxx>
#include <syntax/rules.hxx>
#include <syntax/statement_header.hxx>

#include <string>

namespace tevra {
namespace internal {

//! The warning text for a field the node type does not have.
std::string UnknownFieldMessage(const VRMLBase_View& theName, const VRMLBase_NodeType& theNode);

//! Warns of theName, met at thePosition in the body of the node being read, when the
//! node's type has no such field. Field names begin with a small letter: a word with a
//! capital is a value the driver did not read, such as a node type (`proxy Group { }`),
//! TRUE or an enumeration (`wrapS CLAMP`), and is no field. Context is the parse context
//! of either version.
template <typename Context>
void CheckFieldName(Context& theContext, const VRMLBase_View& theName, const char* thePosition)
{
  const VRMLBase_NodeType* aNode = theContext.BodyNode();
  if (aNode != nullptr && !theName.empty() && theName.front() >= 'a' && theName.front() <= 'z' && !aNode->HasField(theName)) {
    theContext.Warn(VRMLBase_WarningKind::UnknownField, thePosition, UnknownFieldMessage(theName, *aNode));
  }
}

//! Whether theValue (the text after a field name) begins with the default of theField,
//! or with nothing it can compare (IS, a value it cannot read); theShown receives the
//! value's text.
bool IsDefaultValue(VRMLBase_View theValue, const VRMLBase_UnconvertedField& theField, VRMLBase_View& theShown);

//! The warning text for a field set to theShown that the model does not keep.
std::string UnconvertedFieldMessage(const VRMLBase_View& theName, const VRMLBase_NodeType& theNode, const VRMLBase_View& theShown);

//! Warns when theName, a field of the node being read met at thePosition (the name's
//! place in theText, which holds the rest of the file), is one the model does not keep
//! and its value is not the default. Context is the parse context of either version.
template <typename Context>
void CheckUnconvertedField(Context& theContext, const VRMLBase_View& theName, const char* thePosition, const VRMLBase_View& theText)
{
  const VRMLBase_NodeType* aNode = theContext.BodyNode();
  const VRMLBase_UnconvertedField* aField = aNode != nullptr ? aNode->FindUnconverted(theName) : nullptr;
  const char* const anEnd = VRMLRM_End(theText);
  if (aField == nullptr || thePosition == nullptr || anEnd - thePosition < static_cast<std::ptrdiff_t>(theName.size())
      || VRMLBase_View(thePosition, theName.size()) != theName) {
    return;
  }
  const char* const aValue = thePosition + theName.size();
  VRMLBase_View aShown;
  if (!IsDefaultValue(VRMLBase_View(aValue, static_cast<std::size_t>(anEnd - aValue)), *aField, aShown)) {
    theContext.Warn(VRMLBase_WarningKind::UnconvertedField, thePosition, UnconvertedFieldMessage(theName, *aNode, aShown));
  }
}

//! Whether a name follows IS, which maps a field to one of a PROTO's: it is the PROTO's.
inline bool IsMappedName(bool& theIsAfterIs, const VRMLBase_View& theWord) noexcept
{
  const bool isMapped = theIsAfterIs;
  theIsAfterIs = theWord == "IS";
  return isMapped || theIsAfterIs;
}

//! Checks the field a statement of a body gives (`field value`, `field Type { }`,
//! `field USE name`); a node given without a field name (`Type { }`) names none.
template <typename Context>
void CheckStatementField(Context& theContext, const StatementHeader& theHeader, const VRMLBase_View& theText, bool& theIsAfterIs)
{
  if (theContext.BodyNode() == nullptr) {
    return;
  }
  const std::string& aField = !theHeader.field.empty() ? theHeader.field : theHeader.type;
  if (IsMappedName(theIsAfterIs, VRMLBase_View(theHeader.type)) && theHeader.field.empty()) {
    return;
  }
  if (!theHeader.field.empty()) {
    if (VRMLBase_View(aField) != VRMLBase_KeywordText(VRMLBase_Keyword::ExternProto)) {
      CheckFieldName(theContext, VRMLBase_View(aField), theHeader.position);
    }
    return;
  }
  if (theHeader.keyword == VRMLBase_Keyword::Def || aField.empty() || theHeader.keyword == VRMLBase_Keyword::Proto) {
    return;
  }
  if (theHeader.keyword == VRMLBase_Keyword::Use || !IsNext(theText, VRMLRM_Token::OpenBrace)) {
    CheckFieldName(theContext, VRMLBase_View(aField), theHeader.position);
  }
}

//! Field names up to (not including) the `}` that closes the body; theOnField(name)
//! reads the value of each field it knows. Context is the parse context of either
//! version (it gives the hang-up guard).
//! A name the driver does not read (nothing of the text consumed) that the node type
//! does not have either is a warning.
template <typename Context, typename OnField>
void ReadFields(VRMLBase_View& theText, Context& theContext, OnField&& theOnField)
{
  bool isAfterIs = false;
  while (!IsNext(theText, VRMLRM_Token::CloseBrace)) {
    const auto aName = ReadFieldName(theText);
    theContext.Guard().Update(theText);
    if (!theContext.ReadFieldProto(aName, theText)) {
      const char* const aValue = theText.data();
      CheckUnconvertedField(theContext, aName, aName.data(), theText);
      theOnField(aName);
      if (!IsMappedName(isAfterIs, aName) && theText.data() == aValue) {
        CheckFieldName(theContext, aName, aName.data());
      }
    }
  }
}

//! A node body `{ field value ... }` read field by field.
template <typename Context, typename OnField>
void ReadNodeBody(VRMLBase_View& theText, Context& theContext, OnField&& theOnField)
{
  ConsumeOpenBracket(theText);
  ReadFields(theText, theContext, theOnField);
  ConsumeCloseBracket(theText);
}

//! A node body `{ statement ... }` read statement by statement; theOnStatement(header)
//! reads what follows each header. A statement whose field the node type does not have
//! is a warning.
template <typename Context, typename OnStatement>
void ReadNodeStatements(VRMLBase_View& theText, Context& theContext, OnStatement&& theOnStatement)
{
  ConsumeOpenBracket(theText);
  bool isAfterIs = false;
  while (!IsNext(theText, VRMLRM_Token::CloseBrace)) {
    StatementHeader aHeader;
    ReadStatementHeader(aHeader, theText, theContext.Guard());
    const char* const aValue = theText.data();
    CheckUnconvertedField(theContext, VRMLBase_View(!aHeader.field.empty() ? aHeader.field : aHeader.type), aHeader.position, theText);
    theOnStatement(static_cast<const StatementHeader&>(aHeader));
    // (a statement the driver read a value or a body of names a field it knows)
    if (theText.data() == aValue) {
      CheckStatementField(theContext, aHeader, theText, isAfterIs);
    } else {
      isAfterIs = false;
    }
  }
  ConsumeCloseBracket(theText);
}

//! The warning texts for what a number list could not take.
std::string UnreadValueMessage(const VRMLBase_View& theToken);
std::string TakenAsIntegerMessage(const VRMLBase_View& theToken);

//! Gives the read's warnings for what a number list could not take. Context is the parse
//! context of either version.
template <typename Context>
class VRMLBase_ListWarnings final : public VRMLRM_ListReport
{
public:
  explicit VRMLBase_ListWarnings(Context& theContext) : myContext(theContext) {}

  void Unread(const VRMLBase_View& theToken) override
  {
    myContext.Warn(VRMLBase_WarningKind::UnreadValue, theToken.data(), UnreadValueMessage(theToken));
  }

  void TakenAsInteger(const VRMLBase_View& theToken) override
  {
    myContext.Warn(VRMLBase_WarningKind::RealAsInteger, theToken.data(), TakenAsIntegerMessage(theToken));
  }

private:
  Context& myContext;
};

//! Whether what follows a fixed-size value is one more number (which the value has no
//! place for), or IS (the field maps to a PROTO's: the value is given there).
bool IsNumberNext(const VRMLBase_View& theText);
bool IsMappingNext(const VRMLBase_View& theText);

//! The warning text for a fixed-size value of theName that gave theRead of theWanted
//! numbers (theRead == theWanted: more followed); theKept is the value kept.
std::string WrongCountMessage(const VRMLBase_View& theName, std::size_t theRead, std::size_t theWanted, const std::string& theKept);

//! The components of a fixed-size value, as the warnings show them.
std::string ComponentText(const ModelData_Point& theValue);
std::string ComponentText(const ModelData_Point2d& theValue);
std::string ComponentText(const ModelData_Color& theValue);
std::string ComponentText(const X3DBase_SFRotation& theValue);
std::string ComponentText(const X3DBase_Vec3f& theValue);

//! The numbers of a fixed-size value.
constexpr std::size_t ComponentCount(const ModelData_Point&) noexcept
{
  return 3;
}
constexpr std::size_t ComponentCount(const ModelData_Point2d&) noexcept
{
  return 2;
}
constexpr std::size_t ComponentCount(const ModelData_Color&) noexcept
{
  return 3;
}
constexpr std::size_t ComponentCount(const X3DBase_SFRotation&) noexcept
{
  return 4;
}

//! Warns when the fixed-size value of theName (the field name just read, a slice of the
//! text) read theRead of its theWanted numbers, or more numbers follow it in theText.
//! What is read stays as it is: the components not given keep what they had, numbers
//! after it are passed over.
template <typename Context, typename Value>
void CheckValueCount(const VRMLBase_View& theText, Context& theContext, const VRMLBase_View& theName, std::size_t theRead,
                     std::size_t theWanted, const Value& theValue)
{
  if (theRead == theWanted ? !IsNumberNext(theText) : (theRead == 0 && IsMappingNext(theText))) {
    return;
  }
  theContext.Warn(VRMLBase_WarningKind::WrongCount, theName.data(), WrongCountMessage(theName, theRead, theWanted, ComponentText(theValue)));
}

//! Reads the fixed-size value (vector, colour, rotation) of theName into theValue, and
//! warns when it has too few or too many numbers.
template <typename Context, typename Value>
void ReadFixed(VRMLBase_View& theText, Context& theContext, const VRMLBase_View& theName, Value& theValue)
{
  const std::size_t aRead = VRMLRM_ParserHelper::Parse(theText, theValue);
  CheckValueCount(theText, theContext, theName, aRead, ComponentCount(theValue), theValue);
}

//! Reads a list value into theSlot, creating the array first when the slot is empty;
//! a second occurrence of the field extends the array. What the list cannot take is a
//! warning of the read.
template <typename Context, typename Array>
void AppendArray(VRMLBase_View& theText, Context& theContext, opencascade::handle<Array>& theSlot)
{
  if (theSlot.IsNull()) {
    theSlot = new Array();
  }
  VRMLBase_ListWarnings<Context> aWarnings(theContext);
  VRMLRM_ParserHelper::Parse(theText, *theSlot, &aWarnings);
}

} // namespace internal
} // namespace tevra

#endif
