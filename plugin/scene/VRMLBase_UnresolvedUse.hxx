#ifndef VRMLBase_UnresolvedUse_HeaderFile
#define VRMLBase_UnresolvedUse_HeaderFile

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tevra {
namespace internal {

//! A name that USE statements named and no DEF defined, as the DEF/USE registries of
//! both versions find them once the text is read.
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

  //! theNames in the order of their first use (the registries hold them unordered).
  static void SortByFirstUse(std::vector<VRMLBase_UnresolvedUse>& theNames)
  {
    std::sort(theNames.begin(), theNames.end(), [](const VRMLBase_UnresolvedUse& a, const VRMLBase_UnresolvedUse& b) {
      return std::less<const char*>()(a.FirstUse, b.FirstUse) || (a.FirstUse == b.FirstUse && a.Name < b.Name);
    });
  }
};

} // namespace internal
} // namespace tevra

#endif
