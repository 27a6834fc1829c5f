#include "ModelData_PolyLineSet.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_PolyLineSet, ModelData_PolyShape)

void ModelData_PolyLineSet::Accept(ModelData_PolyShapeVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

std::size_t ModelData_PolyLineSet::NbSegments() const
{
  std::size_t aCount = 0;
  for (const int32_t aPoints : myVertexCounts.Values()) {
    if (aPoints > 1) {
      aCount += static_cast<std::size_t>(aPoints) - 1;
    }
  }
  return aCount;
}

} // namespace tevra
