#ifndef VRMLBase_Scene_HeaderFile
#define VRMLBase_Scene_HeaderFile

// The one header through which the plug-in sees the core's scene graph.

#include <X3DBase_Nodes.hxx>

#include <boost/utility/string_view.hpp>

namespace tevra {
namespace internal {

using namespace ::tevra;

//! The text being read: a view over the mapped file that each reader advances past
//! what it consumed. It is not NUL-terminated.
typedef boost::basic_string_view<char> VRMLBase_View;

} // namespace internal
} // namespace tevra

#endif
