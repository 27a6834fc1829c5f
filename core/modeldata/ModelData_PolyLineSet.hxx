#ifndef ModelData_PolyLineSet_HeaderFile
#define ModelData_PolyLineSet_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_PolyShape.hxx"

#include <cstdint>

namespace tevra {

//! Polylines: the points in order, polyline after polyline, and the number of points of
//! each. Colours, when present, are one per point.
class TEVRA_CORE_EXPORT ModelData_PolyLineSet : public ModelData_PolyShape
{
  DEFINE_STANDARD_RTTIEXT(ModelData_PolyLineSet, ModelData_PolyShape)

public:
  ModelData_PolyLineSet() = default;

  void Accept(ModelData_PolyShapeVisitor& theVisitor) override;

  typedef Base_Vector<int32_t> CountList;
  typedef Base_Vector<ModelData_Color> ColorList;

  CountList& VertexCounts() { return myVertexCounts.Edit(); }
  const CountList& VertexCounts() const { return myVertexCounts.Values(); }
  Base_Array<int32_t>& VertexCountArray() noexcept { return myVertexCounts; }
  const Base_Array<int32_t>& VertexCountArray() const noexcept { return myVertexCounts; }
  std::size_t NbPolylines() const { return myVertexCounts.Size(); }
  //! Segments of all polylines: a polyline of n points has n - 1.
  std::size_t NbSegments() const;

  ColorList& Colors() { return myColors.Edit(); }
  const ColorList& Colors() const { return myColors.Values(); }
  Base_Array<ModelData_Color>& ColorArray() noexcept { return myColors; }
  const Base_Array<ModelData_Color>& ColorArray() const noexcept { return myColors; }
  bool HasColors() const { return myColors.Size() > 0; }

private:
  Base_Array<int32_t> myVertexCounts;
  Base_Array<ModelData_Color> myColors;
};

} // namespace tevra

#endif
