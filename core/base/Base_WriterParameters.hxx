#ifndef Base_WriterParameters_HeaderFile
#define Base_WriterParameters_HeaderFile

#include "Base_Export.hxx"
#include "Base_WriterParametersImpl.hxx"

#include <memory>

namespace tevra {

//! A handle on writer parameter values. Copying or assigning shares the implementation
//! object: a change through one copy is seen by all.
class TEVRA_CORE_EXPORT Base_WriterParameters
{
public:
  Base_WriterParameters() : myImpl(std::make_shared<Base_WriterParametersImpl>()) {}
  virtual ~Base_WriterParameters() = default;
  Base_WriterParameters(const Base_WriterParameters&) = default;
  Base_WriterParameters& operator=(const Base_WriterParameters&) = default;

  //! Sets the length unit and the unit coefficient to the millimetres in one such unit.
  void SetLengthUnit(Base_LengthUnit theUnit) { myImpl->SetLengthUnit(theUnit); }
  Base_LengthUnit LengthUnit() const { return static_cast<Base_LengthUnit>(myImpl->LengthUnit()); }

  bool& WriteTextures() { return myImpl->WriteTextures(); }
  bool WriteTextures() const { return myImpl->WriteTextures(); }
  double& UnitCoef() { return myImpl->UnitCoef(); }
  double UnitCoef() const { return myImpl->UnitCoef(); }

  const std::shared_ptr<Base_WriterParametersImpl>& Impl() const noexcept { return myImpl; }

protected:
  explicit Base_WriterParameters(const std::shared_ptr<Base_WriterParametersImpl>& theImpl) : myImpl(theImpl) {}

private:
  std::shared_ptr<Base_WriterParametersImpl> myImpl;
};

} // namespace tevra

#endif
