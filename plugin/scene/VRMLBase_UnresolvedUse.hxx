#ifndef VRMLBase_UnresolvedUse_HeaderFile
#define VRMLBase_UnresolvedUse_HeaderFile

#include <cstddef>
#include <string>

namespace tevra {
namespace internal {

//! A name that USE statements named and no DEF defined, as the DEF/USE container finds
//! it once the text is read.
struct VRMLBase_UnresolvedUse
{
  std::string Name;
  const char* FirstUse = nullptr; //!< where the first USE of the name stands in the text
  std::size_t Uses = 0;

  //! The warning the read logs for it.
  std::string Message() const
  {
    return "USE \"" + Name + "\" names no DEF node; "
           + (Uses == 1 ? std::string("the use is") : "its " + std::to_string(Uses) + " uses are") + " left empty";
  }
};

} // namespace internal
} // namespace tevra

#endif
