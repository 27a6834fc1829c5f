#ifndef ModelData_PolyShapeVisitor_HeaderFile
#define ModelData_PolyShapeVisitor_HeaderFile

#include "Base_Export.hxx"

namespace tevra {

class ModelData_IndexedTriangleSet;
class ModelData_PolyLineSet;
class ModelData_PolyPointSet;

//! Visitor over the concrete poly shape classes; ModelData_PolyShape::Accept dispatches.
class TEVRA_CORE_EXPORT ModelData_PolyShapeVisitor
{
public:
  virtual ~ModelData_PolyShapeVisitor() = default;

  virtual void Visit(ModelData_IndexedTriangleSet&) {}
  virtual void Visit(ModelData_PolyLineSet&) {}
  virtual void Visit(ModelData_PolyPointSet&) {}
};

} // namespace tevra

#endif
