#ifndef VRMLBase_Cancelled_HeaderFile
#define VRMLBase_Cancelled_HeaderFile

#include <scene/VRMLBase_Exception.hxx>

namespace tevra {
namespace internal {

//! Ends a read from deep inside a body or a list when its progress status was cancelled;
//! the parser catches it and keeps what it has read so far.
class VRMLBase_Cancelled : public VRMLBase_Exception
{
public:
  VRMLBase_Cancelled() : VRMLBase_Exception(Base_UTF16String("Cancelled")) {}
};

} // namespace internal
} // namespace tevra

#endif
