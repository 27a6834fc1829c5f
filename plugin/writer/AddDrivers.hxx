#ifndef AddDrivers_HeaderFile
#define AddDrivers_HeaderFile

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

//! Binds one driver of each kind in theTable under the node type it writes.
void AddDrivers(VRMLBase_WMDriverTable& theTable);

} // namespace internal
} // namespace tevra

#endif
