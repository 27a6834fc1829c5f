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

  std::vector<int32_t>& VertexCounts() { return myVertexCounts; }
  const std::vector<int32_t>& VertexCounts() const { return myVertexCounts; }
  std::size_t NbPolylines() const { return myVertexCounts.size(); }
  //! Segments of all polylines: a polyline of n points has n - 1.
  std::size_t NbSegments() const;

  std::vector<ModelData_Color>& Colors() { return myColors; }
  const std::vector<ModelData_Color>& Colors() const { return myColors; }
  bool HasColors() const { return !myColors.empty(); }

private:
  std::vector<int32_t> myVertexCounts;
  std::vector<ModelData_Color> myColors;
};

} // namespace tevra

#endif
