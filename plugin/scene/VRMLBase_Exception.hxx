#ifndef VRMLBase_Exception_HeaderFile
#define VRMLBase_Exception_HeaderFile

#include <Base_Exception.hxx>

namespace tevra {
namespace internal {

//! The plug-in's own errors; the reader front end catches these and logs them.
class VRMLBase_Exception : public Base_Exception
{
public:
  using Base_Exception::Base_Exception;
};

} // namespace internal
} // namespace tevra

#endif
