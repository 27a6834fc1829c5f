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
  //! Stopped at thePosition, where theDetail says what was found.
  VRMLRM_InvalidFile(const char* thePosition, const std::string& theDetail)
    : VRMLBase_Exception(Base_UTF16String("Invalid source"), thePosition, theDetail)
  {}
};

} // namespace internal
} // namespace tevra

#endif
