#ifndef VRMLRM_ProtoLibrary_HeaderFile
#define VRMLRM_ProtoLibrary_HeaderFile

#include <vrml2/parser.hxx>

#include <Base_UTF16String.hxx>

#include <string>

namespace tevra {
namespace internal {

//! The PROTOs one VRML 2.0 file declares, kept after its read for the EXTERNPROTOs of
//! other files that name it. The bodies are text of their own; the file's text may go.
class VRMLRM_ProtoLibrary
{
public:
  VRMLRM_ProtoMap Protos;
  std::string First;   //!< the name of the first PROTO declared: what a url without `#Name` takes
  Base_UTF16String File; //!< the file, against which the urls in the bodies resolve

  //! The PROTO theName, or the first one when theName is empty; null when there is none.
  std::shared_ptr<VRMLRM_ProtoDriver> Find(const std::string& theName) const
  {
    const auto anIt = Protos.find(theName.empty() ? First : theName);
    return anIt == Protos.end() ? nullptr : anIt->second;
  }
};

} // namespace internal
} // namespace tevra

#endif
