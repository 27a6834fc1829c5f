#ifndef Base_ReaderParameters_HeaderFile
#define Base_ReaderParameters_HeaderFile

#include "Base_Export.hxx"
#include "Base_ReaderParametersImpl.hxx"

#include <memory>

namespace tevra {

//! A handle on reader parameter values. Copying or assigning shares the implementation
//! object: a change through one copy is seen by all.
class TEVRA_CORE_EXPORT Base_ReaderParameters
{
public:
  Base_ReaderParameters() : myImpl(std::make_shared<Base_ReaderParametersImpl>()) {}
  virtual ~Base_ReaderParameters() = default;
  Base_ReaderParameters(const Base_ReaderParameters&) = default;
  Base_ReaderParameters& operator=(const Base_ReaderParameters&) = default;

  //! Sets the length unit and the unit coefficient to the millimetres in one such unit.
  void SetLengthUnit(Base_LengthUnit theUnit) { myImpl->SetLengthUnit(theUnit); }
  Base_LengthUnit LengthUnit() const { return static_cast<Base_LengthUnit>(myImpl->LengthUnit()); }

  double& UnitCoef() { return myImpl->UnitCoef(); }
  double UnitCoef() const { return myImpl->UnitCoef(); }
  std::int32_t& PrimitiveSegments() { return myImpl->PrimitiveSegments(); }
  std::int32_t PrimitiveSegments() const { return myImpl->PrimitiveSegments(); }

  const std::shared_ptr<Base_ReaderParametersImpl>& Impl() const noexcept { return myImpl; }

protected:
  explicit Base_ReaderParameters(const std::shared_ptr<Base_ReaderParametersImpl>& theImpl) : myImpl(theImpl) {}

private:
  std::shared_ptr<Base_ReaderParametersImpl> myImpl;
};

} // namespace tevra

#endif
