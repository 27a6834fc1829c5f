#ifndef AddDrivers_HeaderFile
#define AddDrivers_HeaderFile

#include <writer/VRMLBase_Formatter.hxx>

namespace tevra {
namespace internal {

//! Binds one driver of each kind in theTable under the node type it writes. Each writes
//! a VRML 2.0 node: a node whose class and ancestors have none is left out, with all it holds.
void AddDrivers(VRMLBase_WMDriverTable& theTable);

} // namespace internal
} // namespace tevra

#endif
