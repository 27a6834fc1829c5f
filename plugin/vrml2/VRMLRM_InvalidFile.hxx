#ifndef VRMLRM_InvalidFile_HeaderFile
#define VRMLRM_InvalidFile_HeaderFile

#include <scene/VRMLBase_Exception.hxx>

namespace tevra {
namespace internal {

//! The VRML 2.0 parse error: the text stopped advancing, or nested too deep.
class VRMLRM_InvalidFile : public VRMLBase_Exception
{
public:
  VRMLRM_InvalidFile() : VRMLBase_Exception(Base_UTF16String("Invalid source")) {}
};

} // namespace internal
} // namespace tevra

#endif
