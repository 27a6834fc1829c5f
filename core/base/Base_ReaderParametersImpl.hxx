#ifndef Base_ReaderParametersImpl_HeaderFile
#define Base_ReaderParametersImpl_HeaderFile

#include "Base_Export.hxx"
#include "Base_LengthUnit.hxx"

#include <boost/serialization/access.hpp>

#include <cstdint>

namespace tevra {

//! The values of a reader's parameters, shared by every Base_ReaderParameters copy.
//! Copy assignment copies the values (a loaded set replaces a shared one in place).
class TEVRA_CORE_EXPORT Base_ReaderParametersImpl
{
public:
  Base_ReaderParametersImpl() = default;
  Base_ReaderParametersImpl(const Base_ReaderParametersImpl&) = default;
  Base_ReaderParametersImpl& operator=(const Base_ReaderParametersImpl&) = default;
  virtual ~Base_ReaderParametersImpl() = default;

  // Seven flags for format readers that honour them; they travel in the archive. The
  // scene conversion (AddPoly) consults none of them: it always takes textures, materials,
  // normals, lines and points, tessellates the primitives and keeps parts without geometry.
  bool& ReadTextures() noexcept { return myReadTextures; }
  bool ReadTextures() const noexcept { return myReadTextures; }
  bool& ReadMaterials() noexcept { return myReadMaterials; }
  bool ReadMaterials() const noexcept { return myReadMaterials; }
  bool& ReadNormals() noexcept { return myReadNormals; }
  bool ReadNormals() const noexcept { return myReadNormals; }
  bool& ReadLines() noexcept { return myReadLines; }
  bool ReadLines() const noexcept { return myReadLines; }
  bool& ReadPoints() noexcept { return myReadPoints; }
  bool ReadPoints() const noexcept { return myReadPoints; }
  bool& TessellatePrimitives() noexcept { return myTessellatePrimitives; }
  bool TessellatePrimitives() const noexcept { return myTessellatePrimitives; }
  bool& SkipEmptyParts() noexcept { return mySkipEmptyParts; }
  bool SkipEmptyParts() const noexcept { return mySkipEmptyParts; }

  //! Millimetres per file length unit; lengths are multiplied by it on import.
  double& UnitCoef() noexcept { return myUnitCoef; }
  double UnitCoef() const noexcept { return myUnitCoef; }
  //! Radians per file angle unit; recorded in the model with UnitCoef as the file's units.
  double& AngleUnitCoef() noexcept { return myAngleUnitCoef; }
  double AngleUnitCoef() const noexcept { return myAngleUnitCoef; }

  //! A Base_LengthUnit enumerator.
  std::int32_t& LengthUnit() noexcept { return myLengthUnit; }
  std::int32_t LengthUnit() const noexcept { return myLengthUnit; }
  //! Segments around the tessellated primitives.
  std::int32_t& PrimitiveSegments() noexcept { return myPrimitiveSegments; }
  std::int32_t PrimitiveSegments() const noexcept { return myPrimitiveSegments; }

  //! Sets the length unit and the unit coefficient that belongs to it.
  void SetLengthUnit(Base_LengthUnit theUnit) noexcept
  {
    myLengthUnit = theUnit;
    myUnitCoef = Base_LengthUnitCoefficient(theUnit);
  }

  //! Takes the values an archive holds from theLoaded; a derived class that archives
  //! more hides this with its own.
  void AssignArchived(const Base_ReaderParametersImpl& theLoaded) { *this = theLoaded; }

  template <class Archive>
  void serialize(Archive& theArchive, const unsigned int /*theVersion*/)
  {
    SerializeFlag(theArchive, myReadTextures);
    SerializeFlag(theArchive, myReadMaterials);
    SerializeFlag(theArchive, myReadNormals);
    SerializeFlag(theArchive, myReadLines);
    SerializeFlag(theArchive, myReadPoints);
    SerializeFlag(theArchive, myTessellatePrimitives);
    SerializeFlag(theArchive, mySkipEmptyParts);
    theArchive & myUnitCoef;
    theArchive & myAngleUnitCoef;
    theArchive & myLengthUnit;
    theArchive & myPrimitiveSegments;
  }

private:
  friend class boost::serialization::access;

  // A flag travels as the one byte a bool is stored in, but loads through an unsigned
  // char: an archive from elsewhere may hold any byte there, and a bool holding
  // anything but 0 or 1 is undefined behaviour.
  template <typename Archive>
  static void SerializeFlag(Archive& theArchive, bool& theFlag)
  {
    unsigned char aByte = theFlag ? 1 : 0;
    theArchive & aByte;
    theFlag = aByte != 0;
  }

  // Declared (and serialized) in this order: seven flags, two doubles, two int32.
  bool myReadTextures = true;
  bool myReadMaterials = true;
  bool myReadNormals = true;
  bool myReadLines = true;
  bool myReadPoints = true;
  bool myTessellatePrimitives = true;
  bool mySkipEmptyParts = true;
  double myUnitCoef = 1000.0;
  double myAngleUnitCoef = 1.0;
  std::int32_t myLengthUnit = Base_LengthUnit_Metre;
  std::int32_t myPrimitiveSegments = 32;
};

} // namespace tevra

#endif
