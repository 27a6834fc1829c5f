#ifndef X3DGrouping_X3DBoundedObject_HeaderFile
#define X3DGrouping_X3DBoundedObject_HeaderFile

#include "Base_Export.hxx"
#include "Base_Sparse.hxx"
#include "X3DBase_Vec3f.hxx"

namespace tevra {

//! The bounding box a file may declare for a group or shape; size -1 -1 -1 means none.
//! Kept only once it is written: a node without one holds a null pointer.
class TEVRA_CORE_EXPORT X3DGrouping_X3DBoundedObject
{
public:
  X3DBase_Vec3f& BboxCenter() { return myBox.Edit().Center; }
  const X3DBase_Vec3f& BboxCenter() const { return myBox.Get().Center; }
  X3DBase_Vec3f& BboxSize() { return myBox.Edit().Size; }
  const X3DBase_Vec3f& BboxSize() const { return myBox.Get().Size; }
  //! Whether the node keeps a box.
  bool HasBboxStorage() const noexcept { return myBox.IsSet(); }

private:
  struct Box
  {
    X3DBase_Vec3f Center{0.f, 0.f, 0.f};
    X3DBase_Vec3f Size{-1.f, -1.f, -1.f};
  };
  Base_Sparse<Box> myBox;
};

} // namespace tevra

#endif
