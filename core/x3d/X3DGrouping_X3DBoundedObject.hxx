#ifndef X3DGrouping_X3DBoundedObject_HeaderFile
#define X3DGrouping_X3DBoundedObject_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_Vec3f.hxx"

namespace tevra {

//! The bounding box a file may declare for a group or shape; size -1 -1 -1 means none.
class TEVRA_CORE_EXPORT X3DGrouping_X3DBoundedObject
{
public:
  X3DBase_Vec3f& BboxCenter() { return myBboxCenter; }
  const X3DBase_Vec3f& BboxCenter() const { return myBboxCenter; }
  X3DBase_Vec3f& BboxSize() { return myBboxSize; }
  const X3DBase_Vec3f& BboxSize() const { return myBboxSize; }

private:
  X3DBase_Vec3f myBboxCenter{0.f, 0.f, 0.f};
  X3DBase_Vec3f myBboxSize{-1.f, -1.f, -1.f};
};

} // namespace tevra

#endif
