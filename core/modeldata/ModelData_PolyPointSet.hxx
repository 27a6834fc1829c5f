/*
 * Extends the point list inherited from the base shape with an optional parallel list of colours,
 * and takes part in visitor dispatch.
 */
#ifndef ModelData_PolyPointSet_HeaderFile
#define ModelData_PolyPointSet_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_PolyShape.hxx"

namespace tevra {

//! Loose points. Colours, when present, are one per point.
class TEVRA_CORE_EXPORT ModelData_PolyPointSet : public ModelData_PolyShape
{
  DEFINE_STANDARD_RTTIEXT(ModelData_PolyPointSet, ModelData_PolyShape)

public:
  ModelData_PolyPointSet() = default;

  void Accept(ModelData_PolyShapeVisitor& theVisitor) override;

  // Writable access with no size check: callers changing Points() must keep both lists matched.
  std::vector<ModelData_Color>& Colors() { return myColors; }
  const std::vector<ModelData_Color>& Colors() const { return myColors; }
  // Tests only for emptiness, not for one colour per point.
  bool HasColors() const { return !myColors.empty(); }

private:
  std::vector<ModelData_Color> myColors;
};

} // namespace tevra

#endif
