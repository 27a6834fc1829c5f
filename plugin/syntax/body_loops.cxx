/*
 * Decides what the body loops warn about and words those warnings. The look-ahead tests and the
 * default comparison work on copies of the text view, so the caller's reading position stays put.
 * The message builders only return text; the templates in the header choose the case and pass the
 * text to the parse context.
 */
#include <syntax/body_loops.hxx>

#include <scene/VRMLBase_NodeTypes.hxx>

#include <algorithm>
#include <cstdio>

namespace tevra {
namespace internal {

namespace {

//! A token as a message shows it: in quotes, cut short when long.
std::string Quoted(const VRMLBase_View& theToken)
{
  // Counted in bytes: a token of 41 shows its first 40, then the dots.
  const std::size_t THE_SHOWN = 40;
  std::string aText = "\"" + std::string(theToken.data(), std::min(theToken.size(), THE_SHOWN));
  return aText + (theToken.size() > THE_SHOWN ? "...\"" : "\"");
}

} // namespace

bool IsNumberNext(const VRMLBase_View& theText)
{
  VRMLBase_View aText = theText;
  Trash(aText);
  if (aText.empty()) {
    return false;
  }
  // One character decides, so a lone sign or point counts as a number too.
  const char c = aText.front();
  return VRMLRM_CharClass::IsDigit(c) || c == '-' || c == '+' || c == '.';
}

// CheckValueCount asks this only when no number was read, so a field mapped with IS gets no count
// warning.
bool IsMappingNext(const VRMLBase_View& theText)
{
  VRMLBase_View aText = theText;
  return ReadFieldName(aText) == "IS";
}

std::string WrongCountMessage(const VRMLBase_View& theName, std::size_t theRead, std::size_t theWanted, const std::string& theKept)
{
  const std::string aTakes = Quoted(theName) + " takes " + std::to_string(theWanted) + " numbers";
  // Equal counts reach here only when a further number follows the full value.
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
  // Seven digits suit single precision: 0.1 held as a float and widened would print as
  // 0.100000001490116 with fifteen.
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

// Walks the default's tokens and the value side by side. A mismatch does not end the loop, so
// theShown covers the whole value: against a default of 0 0 1, the text 0 1 0 differs at the
// second number but is shown in full. The early returns leave theShown untouched, which the caller
// reads only on false.
bool IsDefaultValue(VRMLBase_View theValue, const VRMLBase_UnconvertedField& theField, VRMLBase_View& theShown)
{
  Trash(theValue);
  const char* const aFirst = theValue.data();
  const char* aLast = aFirst;
  bool isDefault = true;
  for (VRMLBase_View aDefault : theField.Default) {
    double aNumber = 0.;
    if (ReadDouble(aDefault, aNumber)) {
      double aGiven = 0.;
      if (!ReadDouble(theValue, aGiven)) {
        return true; // IS, or a value the field's reader warns about
      }
      isDefault = isDefault && aGiven == aNumber;
    } else {
      VRMLBase_View aWord = theValue;
      const VRMLBase_View aGiven = ReadFieldName(aWord);
      if (aGiven.empty() || aGiven == "IS") {
        return true;
      }
      isDefault = isDefault && aGiven == aDefault;
      // Stops right at the word's end, so the shown text ends with it.
      VRMLRM_MoveTo(theValue, aGiven.data() + aGiven.size());
    }
    aLast = theValue.data();
  }
  // what the value reads as, without the trash after it
  VRMLBase_View aShown(aFirst, static_cast<std::size_t>(aLast - aFirst));
  // Cuts at the first comment, even one between two components; without a # the whole text stays.
  aShown = aShown.substr(0, aShown.find('#'));
  while (!aShown.empty() && (aShown.back() == ' ' || aShown.back() == ',' || aShown.back() == '\t' || aShown.back() == '\n' || aShown.back() == '\r')) {
    aShown.remove_suffix(1);
  }
  theShown = aShown;
  return isDefault;
}

std::string UnconvertedFieldMessage(const VRMLBase_View& theName, const VRMLBase_NodeType& theNode, const VRMLBase_View& theShown)
{
  // The value is quoted like a name, so a long one is cut short too.
  return Quoted(theName) + " of " + std::string(theNode.Name.data(), theNode.Name.size()) + " set to " + Quoted(theShown)
         + ": the model does not keep it";
}

std::string UnreadValueMessage(const VRMLBase_View& theToken)
{
  return Quoted(theToken) + " is no number of this list: it keeps its place as a missing value";
}

std::string TakenAsIntegerMessage(const VRMLBase_View& theToken)
{
  return Quoted(theToken) + " in an integer list read as the integer it equals";
}

} // namespace internal
} // namespace tevra
