#ifndef ModelData_PolyShape_HeaderFile
#define ModelData_PolyShape_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_BaseObject.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_PolyShapeVisitor.hxx"

#include <vector>

namespace tevra {

//! Polygonal geometry over a list of points (model units). Poly shapes may be shared by
//! several representations.
class TEVRA_CORE_EXPORT ModelData_PolyShape : public ModelData_BaseObject
{
  DEFINE_STANDARD_RTTIEXT(ModelData_PolyShape, ModelData_BaseObject)

public:
  typedef std::vector<ModelData_Point> PointList;

  virtual void Accept(ModelData_PolyShapeVisitor& theVisitor) = 0;

  PointList& Points() { return myPoints; }
  const PointList& Points() const { return myPoints; }

protected:
  ModelData_PolyShape() = default;

private:
  PointList myPoints;
};

} // namespace tevra

#endif
