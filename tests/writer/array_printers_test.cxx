/*
 * Checks the exact text that the array printers write and the number formatting they need. Fixed
 * cases compare whole outputs, blanks and line ends included, each on a formatter of its own so
 * that no state passes between cases. A large index array is then read back line by line, and
 * numbers are compared with what snprintf gives.
 */
#include "WriterTestTools.hxx"

#include <writer/VRMLBase_TextBuffer.hxx>
#include <writer/VRMLBase_WMDriver.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>

namespace tevra {
namespace internal {
namespace {

//! Runs thePrint on a formatter indented by 4 spaces with unit coefficient 1000.
std::string Print(const std::function<void(VRMLBase_Formatter*)>& thePrint)
{
  std::ostringstream aStream;
  // The coefficient is not set here; the expected coordinates rely on the formatter starting with
  // 1000.
  VRMLBase_Formatter aFormatter(aStream);
  aFormatter.Indentation() = 4;
  thePrint(&aFormatter);
  // Printers indent their values by two more and must undo that, or whatever is written next would
  // be shifted.
  EXPECT_EQ(aFormatter.Indentation(), 4);
  return aStream.str();
}

// Array must be named by the caller, because it cannot be deduced from a braced list. An empty
// list gives an empty array, which the printers treat differently from a null handle.
template <typename Array>
opencascade::handle<Array> MakeArray(std::initializer_list<typename Array::value_type> theValues)
{
  opencascade::handle<Array> anArray = new Array();
  for (const auto& aValue : theValues) {
    anArray->Append(aValue);
  }
  return anArray;
}

// Only the X3DBase_MFVec3d values are divided by the coefficient: 1500 / 1000 prints as 1.5 and
// 1e-3 / 1000 as 1e-06. Eight digits show the float behind 0.6 as 0.60000002. PasteWithSeparator
// closes each group of three with -1, and so also a short last one: 0 1 2 7 becomes "0 1 2 -1" and
// "7 -1".
TEST(VRMLBase_WMDriver, ArrayPrinters)
{
  struct Case
  {
    const char* Name;
    std::function<void(VRMLBase_Formatter*)> Print;
    const char* Expected;
  };
  const Case aCases[] = {
    {"coordinates divided by the coefficient",
     [](VRMLBase_Formatter* f) {
       VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFVec3d>({{1500., 0., -250.}, {1., 2., 3.}}), f, "point");
     },
     "    point [\n      1.5 0 -0.25,\n      0.001 0.002 0.003\n\n    ]\n"},
    {"coordinates keep twelve digits",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFVec3d>({{1234.56789012345, 1e9, 1e-3}}), f, "point"); },
     "    point [\n      1.23456789012 1000000 1e-06\n\n    ]\n"},
    {"normals as stored, eight digits",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFVec3f>({{0.f, 0.6f, 0.8f}}), f, "vector"); },
     "    vector [\n      0 0.60000002 0.80000001\n\n    ]\n"},
    {"colours without alpha, commas after all but the last",
     [](VRMLBase_Formatter* f) {
       VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFColor>({{1.f, 0.f, 0.f, 0.5f}, {0.f, 1.f, 0.f}, {0.25f, 0.5f, 1.f}}), f, "color");
     },
     "    color [\n      1 0 0,\n      0 1 0,\n      0.25 0.5 1\n\n    ]\n"},
    {"texture coordinates",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFVec2f>({{0., 1.}, {0.5, 0.25}}), f, "point"); },
     "    point [\n      0 1,\n      0.5 0.25\n\n    ]\n"},
    {"empty coordinates",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFVec3d>({}), f, "point"); },
     "    point [\n    ]\n"},
    {"triangles, one a line",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::PasteWithSeparator(MakeArray<X3DBase_MFInt32>({0, 1, 2, 2, 1, 3}), f, "coordIndex"); },
     "    coordIndex [\n      0 1 2 -1 \n      2 1 3 -1 \n    ]\n"},
    {"a short last group keeps its values",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::PasteWithSeparator(MakeArray<X3DBase_MFInt32>({0, 1, 2, 7}), f, "coordIndex"); },
     "    coordIndex [\n      0 1 2 -1 \n      7 -1 \n    ]\n"},
    {"integers on one line",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFInt32>({0, 1, -1, 2147483647}), f, "colorIndex"); },
     "    colorIndex [\n      0 1 -1 2147483647 \n    ]\n"},
    {"empty integers: a line of indentation only",
     [](VRMLBase_Formatter* f) { VRMLBase_WMDriver::Paste(MakeArray<X3DBase_MFInt32>({}), f, "colorIndex"); },
     "    colorIndex [\n      \n    ]\n"},
    {"null index arrays write nothing",
     [](VRMLBase_Formatter* f) {
       // Null drops even the name and the brackets, while an empty array still prints them.
       VRMLBase_WMDriver::Paste(opencascade::handle<X3DBase_MFInt32>(), f, "colorIndex");
       VRMLBase_WMDriver::PasteWithSeparator(opencascade::handle<X3DBase_MFInt32>(), f, "coordIndex");
     },
     ""},
  };
  for (const Case& aCase : aCases) {
    // Also names the case when the indentation check inside Print fails, which does not know the
    // case itself.
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(Print(aCase.Print), aCase.Expected);
  }
}

TEST(VRMLBase_WMDriver, LargeArraysArriveWhole)
{
  // More than one chunk of output: nothing lost or repeated at the seams.
  opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
  // Each index occurs once, so a lost or repeated piece shows at the first wrong line. 300000
  // divides by three, which gives 100000 full lines and no short group.
  for (int i = 0; i < 300000; ++i) {
    anIndices->Append(i);
  }
  const std::string aText = Print([&](VRMLBase_Formatter* f) { VRMLBase_WMDriver::PasteWithSeparator(anIndices, f, "coordIndex"); });
  std::istringstream aLines(aText);
  std::string aLine;
  std::getline(aLines, aLine);
  for (int i = 0; i < 300000; i += 3) {
    ASSERT_TRUE(std::getline(aLines, aLine));
    ASSERT_EQ(aLine, "      " + std::to_string(i) + " " + std::to_string(i + 1) + " " + std::to_string(i + 2) + " -1 ");
  }
  ASSERT_TRUE(std::getline(aLines, aLine));
  // The bracket must follow at once, so no surplus lines were written.
  EXPECT_EQ(aLine, "    ]");
}

TEST(VRMLBase_TextBuffer, NumbersMatchPrintf)
{
  // The fixed seed repeats the same values on each run with the same library, so a failure can be
  // reproduced.
  std::mt19937_64 aRandom(7);
  std::uniform_real_distribution<double> aMantissa(-10., 10.);
  std::uniform_int_distribution<int> anExponent(-20, 20);
  // Includes values on both sides of the switch to exponent form: 1e-4 prints plainly and 1e-5
  // does not; with twelve digits 123456789012 is still plain and 1234567890123 is not. Negative
  // zero must keep its sign, and 4.9e-324 is the smallest positive double.
  std::vector<double> aValues = {0., -0., 1., -1., 0.1, 1e-5, 1e-4, 123456789012., 1234567890123., 1e15, 0.5, 2.5, 1e300, 4.9e-324};
  for (int i = 0; i < 20000; ++i) {
    aValues.push_back(aMantissa(aRandom) * std::pow(10., anExponent(aRandom)));
    // The same number rounded to float and widened again, as when float arrays are printed.
    aValues.push_back(static_cast<double>(static_cast<float>(aValues.back())));
  }
  char anExpected[64];
  for (const double aValue : aValues) {
    for (const int aPrecision : {8, 12}) {
      std::snprintf(anExpected, sizeof(anExpected), "%.*g", aPrecision, aValue);
      VRMLBase_TextBuffer aText;
      aText.AppendNumber(aValue, aPrecision);
      ASSERT_EQ(aText.View(), anExpected) << aValue;
    }
  }
  // The smallest int is written as a difference because 2147483648 does not fit an int. It has no
  // positive counterpart either, so formatting it by negating first would overflow.
  for (const int aValue : {0, -1, 7, -2147483647 - 1, 2147483647}) {
    std::snprintf(anExpected, sizeof(anExpected), "%d", aValue);
    VRMLBase_TextBuffer aText;
    aText.AppendInt(aValue);
    EXPECT_EQ(aText.View(), anExpected);
  }
}

} // namespace
} // namespace internal
} // namespace tevra
