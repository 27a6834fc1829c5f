#ifndef Base_WriterParametersImpl_HeaderFile
#define Base_WriterParametersImpl_HeaderFile

#include "Base_Export.hxx"
#include "Base_LengthUnit.hxx"

namespace tevra {

//! Which poly representation of a part a conversion takes, when a part holds several.
enum Base_RepresentationSelector : int
{
  Base_Representation_Finest = 0,
  Base_Representation_Coarsest = 1
};

//! The values of a writer's parameters, shared by every Base_WriterParameters copy.
class TEVRA_CORE_EXPORT Base_WriterParametersImpl
{
public:
  Base_WriterParametersImpl() = default;
  Base_WriterParametersImpl(const Base_WriterParametersImpl&) = default;
  Base_WriterParametersImpl& operator=(const Base_WriterParametersImpl&) = default;
  virtual ~Base_WriterParametersImpl() = default;

  //! Whether texture images are collected and written with the file.
  bool& WriteTextures() noexcept { return myWriteTextures; }
  bool WriteTextures() const noexcept { return myWriteTextures; }
  //! Millimetres per file length unit; lengths are divided by it on export.
  double& UnitCoef() noexcept { return myUnitCoef; }
  double UnitCoef() const noexcept { return myUnitCoef; }
  //! A Base_LengthUnit enumerator.
  int& LengthUnit() noexcept { return myLengthUnit; }
  int LengthUnit() const noexcept { return myLengthUnit; }
  //! Whether an element shared in the model stays one shared node in the scene
  //! (otherwise every placement gets its own copy).
  bool& KeepSharing() noexcept { return myKeepSharing; }
  bool KeepSharing() const noexcept { return myKeepSharing; }
  Base_RepresentationSelector& Representation() noexcept { return myRepresentation; }
  Base_RepresentationSelector Representation() const noexcept { return myRepresentation; }

  //! Sets the length unit and the unit coefficient that belongs to it.
  void SetLengthUnit(Base_LengthUnit theUnit) noexcept
  {
    myLengthUnit = theUnit;
    myUnitCoef = Base_LengthUnitCoefficient(theUnit);
  }

private:
  bool myWriteTextures = true;
  double myUnitCoef = 1000.0;
  int myLengthUnit = Base_LengthUnit_Metre;
  bool myKeepSharing = true;
  Base_RepresentationSelector myRepresentation = Base_Representation_Finest;
};

} // namespace tevra

#endif
