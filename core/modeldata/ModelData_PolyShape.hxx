#ifndef ModelData_PolyShape_HeaderFile
#define ModelData_PolyShape_HeaderFile

#include "Base_Array.hxx"
#include "Base_Export.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_PolyShapeVisitor.hxx"

namespace tevra {

//! Polygonal geometry over a list of points (model units). Poly shapes may be shared by
//! several representations. Every list of a poly shape is copied on write: it may hold the
//! block of the scene it was transferred from, or of another shape, and the non-const
//! accessors copy it first then (the const ones never do).
class TEVRA_CORE_EXPORT ModelData_PolyShape : public ModelData_BaseObject
{
  DEFINE_STANDARD_RTTIEXT(ModelData_PolyShape, ModelData_BaseObject)

public:
  typedef Base_Vector<ModelData_Point> PointList;

  virtual void Accept(ModelData_PolyShapeVisitor& theVisitor) = 0;

  PointList& Points()
  {
    myIsPointsWritten = true;
    return myPoints.Edit();
  }
  const PointList& Points() const { return myPoints.Values(); }
  //! The points as a shared array, for handing a block over without copying it.
  Base_Array<ModelData_Point>& PointArray() noexcept
  {
    myIsPointsWritten = true;
    return myPoints;
  }
  const Base_Array<ModelData_Point>& PointArray() const noexcept { return myPoints; }

protected:
  ModelData_PolyShape() = default;

  //! Whether the points may have been written since ForgetPointsWritten (a non-const
  //! accessor was asked), for what a derived class knows of them.
  bool HasPointsWritten() const noexcept { return myIsPointsWritten; }
  void ForgetPointsWritten() noexcept { myIsPointsWritten = false; }

private:
  Base_Array<ModelData_Point> myPoints;
  bool myIsPointsWritten = false;
};

} // namespace tevra

#endif
