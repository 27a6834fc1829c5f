#ifndef ModelData_PolyRepresentation_HeaderFile
#define ModelData_PolyRepresentation_HeaderFile

#include "Base_Allocator.hxx"
#include "Base_Export.hxx"
#include "Base_Sparse.hxx"
#include "ModelData_PolyShape.hxx"

#include <vector>

namespace tevra {

//! One polygonal representation of a part: its poly shapes, in order.
class TEVRA_CORE_EXPORT ModelData_PolyRepresentation : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(ModelData_PolyRepresentation, Standard_Transient)
  TEVRA_DEFINE_ALLOCATION

public:
  typedef std::vector<opencascade::handle<ModelData_PolyShape>> ShapeList;

  ModelData_PolyRepresentation() = default;

  //! No string is kept for no name (the non-const form makes one, empty).
  Base_String& Name() { return myName.Edit(); }
  const Base_String& Name() const { return myName.Get(); }
  void SetName(const Base_String& theName) { myName.Assign(theName); }

  const ShapeList& Shapes() const { return myShapes; }
  //! Appends a shape (null is ignored).
  void AddShape(const opencascade::handle<ModelData_PolyShape>& theShape)
  {
    if (!theShape.IsNull()) {
      myShapes.push_back(theShape);
    }
  }

private:
  Base_Sparse<Base_String> myName;
  ShapeList myShapes;
};

} // namespace tevra

#endif
