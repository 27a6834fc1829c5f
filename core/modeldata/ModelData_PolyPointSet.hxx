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

  typedef Base_Vector<ModelData_Color> ColorList;

  ColorList& Colors() { return myColors.Edit(); }
  const ColorList& Colors() const { return myColors.Values(); }
  Base_Array<ModelData_Color>& ColorArray() noexcept { return myColors; }
  const Base_Array<ModelData_Color>& ColorArray() const noexcept { return myColors; }
  bool HasColors() const { return myColors.Size() > 0; }

private:
  Base_Array<ModelData_Color> myColors;
};

} // namespace tevra

#endif
