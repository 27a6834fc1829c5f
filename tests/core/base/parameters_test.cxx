/*
 * Checks the reader and writer parameters: how the length unit and its coefficient depend on each
 * other, how copies share their data, and how the reader settings are stored in a binary archive.
 * The archive tests build on a set of changed values and on a comparison of all fields, and two of
 * them pin the stored form down to single bytes.
 */
#include <Base_ReaderParameters.hxx>
#include <Base_WriterParameters.hxx>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace tevra;

TEST(Base_Parameters, LengthUnitSetsTheCoefficientWhichStaysSettable)
{
  struct Case
  {
    Base_LengthUnit Unit;
    double Coefficient;
  };
  // The coefficients are millimetres per unit, so one foot gives 304.8.
  const Case aCases[] = {
    {Base_LengthUnit_Millimetre, 1.0}, {Base_LengthUnit_Centimetre, 10.0}, {Base_LengthUnit_Metre, 1000.0},
    {Base_LengthUnit_Inch, 25.4},      {Base_LengthUnit_Foot, 304.8},
  };
  for (const Case& aCase : aCases) {
    Base_ReaderParameters aReader;
    Base_WriterParameters aWriter;
    aReader.SetLengthUnit(aCase.Unit);
    aWriter.SetLengthUnit(aCase.Unit);
    EXPECT_EQ(aReader.LengthUnit(), aCase.Unit);
    EXPECT_EQ(aWriter.LengthUnit(), aCase.Unit);
    EXPECT_DOUBLE_EQ(aReader.UnitCoef(), aCase.Coefficient);
    EXPECT_DOUBLE_EQ(aWriter.UnitCoef(), aCase.Coefficient);
  }
  Base_ReaderParameters aReader;
  aReader.SetLengthUnit(Base_LengthUnit_Inch);
  // The coefficient is returned by reference and can be overwritten alone. The unit still says
  // inch afterwards, so the two need not agree, and setting the unit again would replace 2.5.
  aReader.UnitCoef() = 2.5;
  EXPECT_EQ(aReader.LengthUnit(), Base_LengthUnit_Inch);
  EXPECT_EQ(aReader.UnitCoef(), 2.5);
}

TEST(Base_Parameters, CopiesShareOneImplementation)
{
  Base_ReaderParameters aReader;
  Base_ReaderParameters aCopy(aReader);
  Base_ReaderParameters anAssigned;
  anAssigned = aReader;
  // The change is made through one copy and read through another object, which shows that copying
  // and assigning both share the data.
  aCopy.PrimitiveSegments() = 7;
  EXPECT_EQ(aReader.Impl(), anAssigned.Impl());
  EXPECT_EQ(anAssigned.PrimitiveSegments(), 7);

  Base_WriterParameters aWriter;
  Base_WriterParameters aWriterCopy = aWriter;
  aWriterCopy.WriteTextures() = false;
  EXPECT_FALSE(aWriter.WriteTextures());
}

TEST(Base_ReaderParametersImpl, DefaultsMatchTheModelUnits)
{
  // The defaults agree with each other: metre goes with 1000 millimetres.
  const Base_ReaderParametersImpl anImpl;
  EXPECT_EQ(anImpl.UnitCoef(), 1000.0);
  EXPECT_EQ(anImpl.LengthUnit(), Base_LengthUnit_Metre);
  EXPECT_EQ(anImpl.PrimitiveSegments(), 32);
  const Base_WriterParametersImpl aWriter;
  EXPECT_EQ(aWriter.UnitCoef(), 1000.0);
  EXPECT_TRUE(aWriter.WriteTextures());
}

namespace {

// Gives values that the byte tests can recognise: the first and the last flag are off while those
// between keep their defaults, and the negative segment count shows that the sign survives.
Base_ReaderParametersImpl ChangedParameters()
{
  Base_ReaderParametersImpl anImpl;
  anImpl.ReadTextures() = false;
  anImpl.SkipEmptyParts() = false;
  anImpl.SetLengthUnit(Base_LengthUnit_Foot);
  anImpl.AngleUnitCoef() = 0.5;
  anImpl.PrimitiveSegments() = -3;
  return anImpl;
}

// Compares the eleven fields one by one. A field added to the parameters must be added here too,
// or a loss in the archive goes unnoticed.
void ExpectSame(const Base_ReaderParametersImpl& theLeft, const Base_ReaderParametersImpl& theRight)
{
  EXPECT_EQ(theLeft.ReadTextures(), theRight.ReadTextures());
  EXPECT_EQ(theLeft.ReadMaterials(), theRight.ReadMaterials());
  EXPECT_EQ(theLeft.ReadNormals(), theRight.ReadNormals());
  EXPECT_EQ(theLeft.ReadLines(), theRight.ReadLines());
  EXPECT_EQ(theLeft.ReadPoints(), theRight.ReadPoints());
  EXPECT_EQ(theLeft.TessellatePrimitives(), theRight.TessellatePrimitives());
  EXPECT_EQ(theLeft.SkipEmptyParts(), theRight.SkipEmptyParts());
  EXPECT_EQ(theLeft.UnitCoef(), theRight.UnitCoef());
  EXPECT_EQ(theLeft.AngleUnitCoef(), theRight.AngleUnitCoef());
  EXPECT_EQ(theLeft.LengthUnit(), theRight.LengthUnit());
  EXPECT_EQ(theLeft.PrimitiveSegments(), theRight.PrimitiveSegments());
}

} // namespace

TEST(Base_ReaderParametersImpl, BinaryArchiveRoundTrip)
{
  for (const Base_ReaderParametersImpl& anOriginal : {Base_ReaderParametersImpl(), ChangedParameters()}) {
    std::stringstream aBuffer;
    {
      // The block destroys the output archive before the buffer is read, so that everything it
      // writes is complete.
      boost::archive::binary_oarchive anArchive(aBuffer);
      anArchive << anOriginal;
    }
    Base_ReaderParametersImpl aLoaded;
    // The target starts with values that differ from the original, so a load that skips these
    // fields cannot pass by chance.
    aLoaded.ReadTextures() = !anOriginal.ReadTextures();
    aLoaded.PrimitiveSegments() = 99;
    boost::archive::binary_iarchive anArchive(aBuffer);
    anArchive >> aLoaded;
    ExpectSame(aLoaded, anOriginal);
  }
}

TEST(Base_ReaderParametersImpl, FieldsAreSevenFlagsTwoDoublesTwoInt32)
{
  const Base_ReaderParametersImpl anImpl = ChangedParameters();
  std::stringstream aBuffer;
  {
    // Without the header the buffer holds nothing but the fields, which makes their offsets
    // countable.
    boost::archive::binary_oarchive anArchive(aBuffer, boost::archive::no_header);
    // The same serialize function both saves and loads, so it is not const; saving only reads the
    // object.
    const_cast<Base_ReaderParametersImpl&>(anImpl).serialize(anArchive, 0);
  }
  const std::string aBytes = aBuffer.str();
  // That is 7 + 16 + 8 = 31 bytes, one for each flag and no padding. Stored archives depend on
  // this layout.
  ASSERT_EQ(aBytes.size(), 7u + 2 * sizeof(double) + 2 * sizeof(std::int32_t));
  EXPECT_EQ(aBytes[0], 0); // ReadTextures
  EXPECT_EQ(aBytes[1], 1);
  EXPECT_EQ(aBytes[6], 0); // SkipEmptyParts
  double aCoefficient = 0;
  // The double starts at offset 7, which is not aligned for it, so it is copied out and not read
  // through a cast pointer.
  std::memcpy(&aCoefficient, aBytes.data() + 7, sizeof(double));
  EXPECT_EQ(aCoefficient, 304.8); // the unit coefficient comes first
  std::int32_t aSegments = 0;
  // The offset is 7 + 16 + 4 = 27: the segment count is the last field, behind the length unit.
  std::memcpy(&aSegments, aBytes.data() + 7 + 2 * sizeof(double) + sizeof(std::int32_t), sizeof(aSegments));
  EXPECT_EQ(aSegments, -3);
}

TEST(Base_ReaderParametersImpl, AnyNonZeroFlagByteLoadsAsTrue)
{
  std::string aBytes;
  {
    std::stringstream aBuffer;
    boost::archive::binary_oarchive anArchive(aBuffer, boost::archive::no_header);
    Base_ReaderParametersImpl anImpl = ChangedParameters();
    anImpl.serialize(anArchive, 0);
    // The buffer lives only in this block, so its bytes are copied out to be altered below.
    aBytes = aBuffer.str();
  }
  aBytes[0] = 2; // not a bool value; must not be copied into one as it stands
  std::stringstream aBuffer(aBytes);
  boost::archive::binary_iarchive anArchive(aBuffer, boost::archive::no_header);
  Base_ReaderParametersImpl aLoaded;
  aLoaded.serialize(anArchive, 0);
  EXPECT_TRUE(aLoaded.ReadTextures());
  // The seventh byte was left at 0, so only the altered flag changes its value.
  EXPECT_FALSE(aLoaded.SkipEmptyParts());
}
