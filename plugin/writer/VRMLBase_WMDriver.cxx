/*
 * Turns value arrays and single fields into VRML text on behalf of the node drivers. The array
 * printers pass a callback that formats one item at a time, and VRMLBase_ListPrinter lays the
 * items out; the real, vector, colour and rotation printers build a whole line in a local
 * VRMLBase_TextBuffer and give it to the formatter. Compact mode, the counting pass and the length
 * unit are read from the formatter on each call, so nothing is remembered here between calls. The
 * comparison helpers let a driver leave out a field that still has its default value.
 */
#include <writer/VRMLBase_WMDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>
#include <writer/VRMLBase_ListPrinter.hxx>
#include <writer/VRMLBase_TextBuffer.hxx>

#include <scene/VRMLBase_Keyword.hxx>

#include <cmath>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLBase_WMDriver, Standard_Transient)

namespace {

// One Real serves all three components, so single-precision values stay float down to AppendReal
// and the compact layout picks the float overload of AppendShortest. No blank follows the last
// component; a caller that adds a fourth value appends its own.
template <typename Real>
void AppendTriple(VRMLBase_TextBuffer& theText, Real theX, Real theY, Real theZ, int thePrecision, bool theIsShortest)
{
  theText.AppendReal(theX, thePrecision, theIsShortest);
  theText.Append(' ');
  theText.AppendReal(theY, thePrecision, theIsShortest);
  theText.Append(' ');
  theText.AppendReal(theZ, thePrecision, theIsShortest);
}

// Takes differences, not values. The tolerance applies to squares, so 1e-14 means a distance of
// 1e-7: differences of (8e-8, 8e-8, 0) give squares of 6.4e-15 that pass one by one, but their sum
// of 1.28e-14 does not. A NaN fails every comparison and so counts as different.
bool IsSameComponents(double theDX, double theDY, double theDZ)
{
  const double aTolerance = 1e-14;
  const double aX = theDX * theDX;
  const double aY = theDY * theDY;
  const double aZ = theDZ * theDZ;
  return aX <= aTolerance && aY <= aTolerance && aZ <= aTolerance && aX + aY + aZ <= aTolerance;
}

} // namespace

VRMLBase_WMDriver::VRMLBase_WMDriver() = default;

VRMLBase_WMDriver::~VRMLBase_WMDriver() = default;

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFVec2f>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  // A null array leaves out the whole field, its name included. An empty array is not stopped here
  // and reaches the list printer with a size of 0.
  if (theArray.IsNull()) {
    return;
  }
  const X3DBase_MFVec2f& anArray = *theArray;
  const bool isShortest = theFormatter->IsCompact();
  // The callback holds the array by reference, so it must not be kept beyond this call.
  VRMLBase_ListPrinter::Paste(*theFormatter, theField, anArray.Size(), VRMLBase_ListKind::Tuples,
                              [&anArray, isShortest](VRMLBase_TextBuffer& theText, std::size_t i) {
                                const ModelData_Point2d& aValue = anArray[i];
                                theText.AppendReal(aValue.x, 12, isShortest);
                                theText.Append(' ');
                                theText.AppendReal(aValue.y, 12, isShortest);
                              });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFVec3d>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  const X3DBase_MFVec3d& anArray = *theArray;
  // Model lengths are divided, not multiplied: with a coefficient of 1000, 2500 is written as 2.5.
  // The coefficient must not be zero.
  const double aCoefficient = theFormatter->UnitCoefficient();
  const bool isShortest = theFormatter->IsCompact();
  VRMLBase_ListPrinter::Paste(*theFormatter, theField, anArray.Size(), VRMLBase_ListKind::Tuples,
                              [&anArray, aCoefficient, isShortest](VRMLBase_TextBuffer& theText, std::size_t i) {
                                const ModelData_Point& aValue = anArray[i];
                                AppendTriple(theText, aValue.x / aCoefficient, aValue.y / aCoefficient, aValue.z / aCoefficient, 12,
                                             isShortest);
                              });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFVec3f>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  const X3DBase_MFVec3f& anArray = *theArray;
  const bool isShortest = theFormatter->IsCompact();
  VRMLBase_ListPrinter::Paste(*theFormatter, theField, anArray.Size(), VRMLBase_ListKind::Tuples,
                              [&anArray, isShortest](VRMLBase_TextBuffer& theText, std::size_t i) {
                                const X3DBase_Vec3f& aValue = anArray[i];
                                // Normals are directions, so unlike the coordinates above they are
                                // not divided by the unit coefficient.
                                AppendTriple(theText, aValue.x, aValue.y, aValue.z, 8, isShortest);
                              });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFColor>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  const X3DBase_MFColor& anArray = *theArray;
  const bool isShortest = theFormatter->IsCompact();
  VRMLBase_ListPrinter::Paste(*theFormatter, theField, anArray.Size(), VRMLBase_ListKind::Tuples,
                              [&anArray, isShortest](VRMLBase_TextBuffer& theText, std::size_t i) {
                                const ModelData_Color& aValue = anArray[i];
                                AppendTriple(theText, aValue.r, aValue.g, aValue.b, 8, isShortest);
                              });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFInt32>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  const auto& aValues = theArray->Values();
  // Each integer is an item of its own and is written as it stands, so an array that needs -1 end
  // marks must already contain them.
  VRMLBase_ListPrinter::Paste(*theFormatter, theField, aValues.size(), VRMLBase_ListKind::Values,
                              [&aValues](VRMLBase_TextBuffer& theText, std::size_t i) { theText.AppendInt(aValues[i]); });
}

void VRMLBase_WMDriver::PasteWithSeparator(const opencascade::handle<X3DBase_MFInt32>& theArray,
                                           VRMLBase_Formatter* theFormatter,
                                           const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  const auto& aValues = theArray->Values();
  // The item count is the number of triangles, rounded up so that left-over values get a group
  // too: 7 values make (7 + 2) / 3 = 3 groups, and none make 0. The callback writes no -1 itself;
  // asking for the Groups kind leaves that to the list printer.
  VRMLBase_ListPrinter::Paste(*theFormatter, theField, (aValues.size() + 2) / 3, VRMLBase_ListKind::Groups,
                              [&aValues](VRMLBase_TextBuffer& theText, std::size_t i) {
                                // Keeps a short last group inside the array: with 7 values and i =
                                // 2, j runs from 6 to min(7, 9) = 7 and writes one value.
                                const std::size_t aLast = std::min(aValues.size(), 3 * i + 3);
                                for (std::size_t j = 3 * i; j < aLast; ++j) {
                                  if (j > 3 * i) {
                                    theText.Append(' ');
                                  }
                                  theText.AppendInt(aValues[j]);
                                }
                              });
}

namespace {

//! "field value", the value at the precision it is held in.
template <typename Real>
void PasteReal(VRMLBase_Formatter* theFormatter, const char* theField, Real theValue)
{
  // Leaving before the buffer is filled also saves formatting a number that would be dropped. The
  // array printers above make no such test and call the list printer in either case.
  if (theFormatter->IsCounting()) {
    return; // the plan writes nothing
  }
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  // The type of the value matters here. A float 0.2 is written as 0.2 in the compact layout, but
  // the fixed layout widens it to double first and its 12 digits show 0.20000000298.
  aText.AppendReal(theValue, 12, theFormatter->IsCompact());
  theFormatter->WriteLine(aText.View());
}

} // namespace

void VRMLBase_WMDriver::PasteNumber(VRMLBase_Formatter* theFormatter, const char* theField, double theValue)
{
  PasteReal(theFormatter, theField, theValue);
}

// Kept apart from the double overload so that a float is not widened on the way in, which would
// lose the float form of the shortest text.
void VRMLBase_WMDriver::PasteNumber(VRMLBase_Formatter* theFormatter, const char* theField, float theValue)
{
  PasteReal(theFormatter, theField, theValue);
}

// Writes the components as given. A caller with a position or another length has to pass it
// through ToLength first.
void VRMLBase_WMDriver::PasteVector(VRMLBase_Formatter* theFormatter, const char* theField, double theX, double theY, double theZ)
{
  if (theFormatter->IsCounting()) {
    return; // the plan writes nothing
  }
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  AppendTriple(aText, theX, theY, theZ, 12, theFormatter->IsCompact());
  theFormatter->WriteLine(aText.View());
}

void VRMLBase_WMDriver::PasteColor(VRMLBase_Formatter* theFormatter, const char* theField, const ModelData_Color& theValue)
{
  if (theFormatter->IsCounting()) {
    return; // the plan writes nothing
  }
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  AppendTriple(aText, theValue.r, theValue.g, theValue.b, 12, theFormatter->IsCompact());
  theFormatter->WriteLine(aText.View());
}

void VRMLBase_WMDriver::PasteRotation(VRMLBase_Formatter* theFormatter, const char* theField, const X3DBase_SFRotation& theValue)
{
  if (theFormatter->IsCounting()) {
    return; // the plan writes nothing
  }
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  const bool isShortest = theFormatter->IsCompact();
  // The axis and the angle share one line, with the angle last and written as it is held, without
  // conversion.
  AppendTriple(aText, theValue.x, theValue.y, theValue.z, 12, isShortest);
  aText.Append(' ');
  aText.AppendReal(theValue.angle, 12, isShortest);
  theFormatter->WriteLine(aText.View());
}

void VRMLBase_WMDriver::PasteBool(VRMLBase_Formatter* theFormatter, const char* theField, bool theValue)
{
  // (the keywords' views are of literals, which end in a NUL)
  theFormatter->FormatString(theField, VRMLBase_KeywordText(theValue ? VRMLBase_Keyword::True : VRMLBase_Keyword::False).data());
}

bool VRMLBase_WMDriver::IsSameColor(const ModelData_Color& theA, const ModelData_Color& theB)
{
  const double aTolerance = 0.0001;
  // Widening to double before subtracting keeps float rounding out of the difference. Each channel
  // is tested alone and the tolerance is not squared: 0.8 matches 0.80005 but not 0.8002.
  const auto isNear = [aTolerance](float theX, float theY) { return std::fabs(double(theX) - double(theY)) <= aTolerance; };
  return isNear(theA.r, theB.r) && isNear(theA.g, theB.g) && isNear(theA.b, theB.b) && isNear(theA.a, theB.a);
}

bool VRMLBase_WMDriver::IsSameVector(const ModelData_Point& theA, const ModelData_Point& theB)
{
  return IsSameComponents(theA.x - theB.x, theA.y - theB.y, theA.z - theB.z);
}

// Compares the stored numbers, not the turns they describe: an angle of 0 and a full turn differ,
// and so do an axis and angle that are both negated.
bool VRMLBase_WMDriver::IsSameRotation(const X3DBase_SFRotation& theA, const X3DBase_SFRotation& theB)
{
  return IsSameComponents(theA.x - theB.x, theA.y - theB.y, theA.z - theB.z) && std::fabs(theA.angle - theB.angle) <= 1e-12;
}

// Uses the same division as the MFVec3d printer, so single vectors and coordinate arrays come out
// in one unit. The argument is left unchanged.
ModelData_Point VRMLBase_WMDriver::ToLength(const VRMLBase_Formatter* theFormatter, const ModelData_Point& theValue)
{
  const double aCoefficient = theFormatter->UnitCoefficient();
  return ModelData_Point(theValue.x / aCoefficient, theValue.y / aCoefficient, theValue.z / aCoefficient);
}

} // namespace internal
} // namespace tevra
