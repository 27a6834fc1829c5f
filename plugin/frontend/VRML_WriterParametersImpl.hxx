#ifndef VRML_WriterParametersImpl_HeaderFile
#define VRML_WriterParametersImpl_HeaderFile

#include <Base_Settings.hxx>
#include <Base_WriterParametersImpl.hxx>

namespace tevra {

//! The values behind VRML_WriterParameters: the core's writer parameters and whether a
//! viewpoint that shows the whole model is written.
class VRML_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
  VRML_WriterParametersImpl() : mySaveViewpoint(Base_Settings::Default()->BoolValue(Base_Setting_SaveViewpoint, false)) {}

  bool& SaveViewpoint() noexcept { return mySaveViewpoint; }
  bool SaveViewpoint() const noexcept { return mySaveViewpoint; }

private:
  bool mySaveViewpoint;
};

} // namespace tevra

#endif
