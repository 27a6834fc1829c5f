/*
 * Turns arrays and single values of scene nodes into VRML text for the formatter. An array goes
 * through PasteList, which opens the bracket, fills one text buffer and passes it on in pieces, so
 * a large mesh is not held as text in full; PasteElementLines adds the one-element-per-line layout
 * on top. A single field is built as one line and sent with WriteLine. The comparison helpers let
 * drivers leave out fields that equal a default. Nothing is kept here between calls: the
 * indentation comes from the formatter.
 */
#include <writer/VRMLBase_WMDriver.hxx>

#include <writer/VRMLBase_Formatter.hxx>
#include <writer/VRMLBase_TextBuffer.hxx>

#include <cmath>

namespace tevra {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT(VRMLBase_WMDriver, Standard_Transient)

namespace {

//! Text is handed to the stream in pieces of about this size.
constexpr std::size_t THE_CHUNK = 1 << 16;

//! "<field> [", the lines laid out by theAppendLines, "]". The text goes to the stream in
//! pieces: theAppendLines calls the spill it is given after each line or value.
template <typename AppendLines>
void PasteList(VRMLBase_Formatter* theFormatter, const char* theField, AppendLines theAppendLines)
{
  // Must run before IndentText is read below, so that the element lines take the indentation set
  // by the 1. The closing call passes -1 and has to stay paired with this one.
  theFormatter->FormatString(theField, "[", nullptr, 1);
  VRMLBase_TextBuffer aText;
  // The size is tested only after a line or value has been added, so the buffer can pass THE_CHUNK
  // by one such item; the extra 256 leaves room for it without growing.
  aText.Reserve(THE_CHUNK + 256);
  theAppendLines(aText, theFormatter->IndentText(), [&]() {
    if (aText.Size() >= THE_CHUNK) {
      theFormatter->WriteRaw(aText.View());
      aText.Clear();
    }
  });
  // Sends the remainder that never reached a full piece.
  theFormatter->WriteRaw(aText.View());
  theFormatter->FormatString("]", nullptr, nullptr, -1);
}

//! One line per element: "," after all but the last, an empty line after the last.
//! theAppend lays out one element.
template <typename Array, typename AppendElement>
void PasteElementLines(const Array& theArray, VRMLBase_Formatter* theFormatter, const char* theField, AppendElement theAppend)
{
  PasteList(theFormatter, theField, [&](VRMLBase_TextBuffer& theText, std::string_view theIndent, auto theSpill) {
    const std::size_t aSize = theArray.Size();
    for (std::size_t i = 0; i < aSize; ++i) {
      theText.Append(theIndent);
      theAppend(theText, theArray[i]);
      theText.Append(i + 1 < aSize ? ",\n" : "\n\n");
      theSpill();
    }
  });
}

void AppendTriple(VRMLBase_TextBuffer& theText, double theX, double theY, double theZ, int thePrecision)
{
  theText.AppendNumber(theX, thePrecision);
  theText.Append(' ');
  theText.AppendNumber(theY, thePrecision);
  theText.Append(' ');
  theText.AppendNumber(theZ, thePrecision);
}

// Works on squares, so 1e-14 stands for a distance of about 1e-7. Differences of 6e-8 on all three
// axes give 3.6e-15 each, which passes, but their sum of 1.08e-14 does not, so the vectors count
// as different. A NaN also makes the result false.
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
  // A null array writes nothing, not even the brackets, so the field is absent from the node; an
  // empty array still gives an empty list.
  if (theArray.IsNull()) {
    return;
  }
  PasteElementLines(*theArray, theFormatter, theField, [](VRMLBase_TextBuffer& theText, const ModelData_Point2d& theValue) {
    theText.AppendNumber(theValue.x, 12);
    theText.Append(' ');
    theText.AppendNumber(theValue.y, 12);
  });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFVec3d>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  // Must not be zero. With a coefficient of 1000, an x of 2500 is written as 2.5.
  const double aCoefficient = theFormatter->UnitCoefficient();
  PasteElementLines(*theArray, theFormatter, theField, [aCoefficient](VRMLBase_TextBuffer& theText, const ModelData_Point& theValue) {
    AppendTriple(theText, theValue.x / aCoefficient, theValue.y / aCoefficient, theValue.z / aCoefficient, 12);
  });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFVec3f>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  PasteElementLines(*theArray, theFormatter, theField, [](VRMLBase_TextBuffer& theText, const X3DBase_Vec3f& theValue) {
    AppendTriple(theText, theValue.x, theValue.y, theValue.z, 8);
  });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFColor>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  PasteElementLines(*theArray, theFormatter, theField, [](VRMLBase_TextBuffer& theText, const ModelData_Color& theValue) {
    AppendTriple(theText, theValue.r, theValue.g, theValue.b, 8);
  });
}

void VRMLBase_WMDriver::Paste(const opencascade::handle<X3DBase_MFInt32>& theArray, VRMLBase_Formatter* theFormatter, const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  PasteList(theFormatter, theField, [&theArray](VRMLBase_TextBuffer& theText, std::string_view theIndent, auto theSpill) {
    theText.Append(theIndent);
    for (const std::int32_t aValue : theArray->Values()) {
      theText.AppendInt(aValue);
      theText.Append(' ');
      // All values share one line, so the spill runs after each value; waiting for the end of the
      // line would buffer the whole array.
      theSpill();
    }
    theText.Append('\n');
  });
}

void VRMLBase_WMDriver::PasteWithSeparator(const opencascade::handle<X3DBase_MFInt32>& theArray,
                                           VRMLBase_Formatter* theFormatter,
                                           const char* theField)
{
  if (theArray.IsNull()) {
    return;
  }
  PasteList(theFormatter, theField, [&theArray](VRMLBase_TextBuffer& theText, std::string_view theIndent, auto theSpill) {
    const auto& aValues = theArray->Values();
    // The input holds corner indices only, without separators: 0 1 2 2 1 3 becomes "0 1 2 -1 " and
    // "2 1 3 -1 ". A -1 already in the array would count as a corner and shift the groups.
    for (std::size_t i = 0; i < aValues.size(); i += 3) {
      theText.Append(theIndent);
      for (std::size_t j = i; j < i + 3 && j < aValues.size(); ++j) {
        theText.AppendInt(aValues[j]);
        theText.Append(' ');
      }
      theText.Append("-1 \n");
      theSpill();
    }
  });
}

void VRMLBase_WMDriver::PasteNumber(VRMLBase_Formatter* theFormatter, const char* theField, double theValue)
{
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  aText.AppendNumber(theValue, 12);
  theFormatter->WriteLine(aText.View());
}

void VRMLBase_WMDriver::PasteVector(VRMLBase_Formatter* theFormatter, const char* theField, double theX, double theY, double theZ)
{
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  AppendTriple(aText, theX, theY, theZ, 12);
  theFormatter->WriteLine(aText.View());
}

void VRMLBase_WMDriver::PasteColor(VRMLBase_Formatter* theFormatter, const char* theField, const ModelData_Color& theValue)
{
  // Prints with the twelve digits of PasteVector, so a component of 0.8f appears as
  // 0.800000011921, while the colour array above uses eight digits and gives 0.80000001.
  PasteVector(theFormatter, theField, theValue.r, theValue.g, theValue.b);
}

void VRMLBase_WMDriver::PasteRotation(VRMLBase_Formatter* theFormatter, const char* theField, const X3DBase_SFRotation& theValue)
{
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  AppendTriple(aText, theValue.x, theValue.y, theValue.z, 12);
  aText.Append(' ');
  aText.AppendNumber(theValue.angle, 12);
  theFormatter->WriteLine(aText.View());
}

void VRMLBase_WMDriver::PasteInt(VRMLBase_Formatter* theFormatter, const char* theField, std::int32_t theValue)
{
  VRMLBase_TextBuffer aText;
  aText.Append(theField);
  aText.Append(' ');
  aText.AppendInt(theValue);
  theFormatter->WriteLine(aText.View());
}

void VRMLBase_WMDriver::PasteBool(VRMLBase_Formatter* theFormatter, const char* theField, bool theValue)
{
  theFormatter->FormatString(theField, theValue ? "TRUE" : "FALSE");
}

bool VRMLBase_WMDriver::IsSameColor(const ModelData_Color& theA, const ModelData_Color& theB)
{
  const double aTolerance = 0.0001;
  // Subtracts in double so that the difference is not rounded to float before the test; 0.5 and
  // 0.50005 match, 0.5 and 0.5002 do not.
  const auto isNear = [aTolerance](float theX, float theY) { return std::fabs(double(theX) - double(theY)) <= aTolerance; };
  return isNear(theA.r, theB.r) && isNear(theA.g, theB.g) && isNear(theA.b, theB.b) && isNear(theA.a, theB.a);
}

bool VRMLBase_WMDriver::IsSameVector(const ModelData_Point& theA, const ModelData_Point& theB)
{
  return IsSameComponents(theA.x - theB.x, theA.y - theB.y, theA.z - theB.z);
}

bool VRMLBase_WMDriver::IsSameRotation(const X3DBase_SFRotation& theA, const X3DBase_SFRotation& theB)
{
  // Compares the stored numbers, not the resulting orientation: a reversed axis with a negated
  // angle is the same rotation but counts as different.
  return IsSameComponents(theA.x - theB.x, theA.y - theB.y, theA.z - theB.z) && std::fabs(theA.angle - theB.angle) <= 1e-12;
}

ModelData_Point VRMLBase_WMDriver::ToLength(const VRMLBase_Formatter* theFormatter, const ModelData_Point& theValue)
{
  const double aCoefficient = theFormatter->UnitCoefficient();
  return ModelData_Point(theValue.x / aCoefficient, theValue.y / aCoefficient, theValue.z / aCoefficient);
}

} // namespace internal
} // namespace tevra
