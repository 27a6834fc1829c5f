#ifndef VRML_WriterParametersImpl_HeaderFile
#define VRML_WriterParametersImpl_HeaderFile

#include <Base_Settings.hxx>
#include <Base_WriterParametersImpl.hxx>
#include <frontend/VRML_WriterLayout.hxx>

namespace tevra {

//! The values behind VRML_WriterParameters: the core's writer parameters and whether a
//! viewpoint that shows the whole model is written, and the layout of the text.
class VRML_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
  VRML_WriterParametersImpl() : mySaveViewpoint(Base_Settings::Default()->BoolValue(Base_Setting_SaveViewpoint, false)) {}

  bool& SaveViewpoint() noexcept { return mySaveViewpoint; }
  bool SaveViewpoint() const noexcept { return mySaveViewpoint; }
  VRML_WriterLayout& Layout() noexcept { return myLayout; }
  VRML_WriterLayout Layout() const noexcept { return myLayout; }

private:
  bool mySaveViewpoint;
  VRML_WriterLayout myLayout = VRML_WriterLayout_Reference;
};

} // namespace tevra

#endif
