#ifndef VRML_ReaderParameters_HeaderFile
#define VRML_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace tevra {

//! Parameters of VRML_Reader. VRML files are in metres: a new object has the length unit
//! Base_LengthUnit_Metre. Copies share one implementation object.
class VRML_ReaderParameters : public Base_ReaderParameters
{
public:
  VRML_ReaderParameters();
};

} // namespace tevra

#endif
