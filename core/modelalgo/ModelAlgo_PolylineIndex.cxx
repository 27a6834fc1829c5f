#include "ModelAlgo_PolylineIndex.hxx"

#include <algorithm>
#include <cmath>

namespace tevra {

ModelAlgo_PolylineIndex::Result ModelAlgo_PolylineIndex::Split(const X3DBase_MFInt32::container_type& theIndex,
                                                              const X3DBase_MFVec3d::container_type& thePoints)
{
  Result aResult;
  const std::size_t aNbSeparators = static_cast<std::size_t>(std::count(theIndex.begin(), theIndex.end(), -1));
  aResult.Points.reserve(theIndex.size() - aNbSeparators);
  aResult.Counts.reserve(aNbSeparators + 1);
  int32_t aCount = 0;
  bool isBroken = false; // the polyline so far ended at a bad index
  for (const int32_t anIndex : theIndex) {
    if (anIndex == -1) {
      if (aCount > 0 || !isBroken) {
        aResult.Counts.push_back(aCount);
      }
      aCount = 0;
      isBroken = false;
      continue;
    }
    const bool isPoint = anIndex >= 0 && static_cast<std::size_t>(anIndex) < thePoints.size();
    const ModelData_Point* aPoint = isPoint ? &thePoints[static_cast<std::size_t>(anIndex)] : nullptr;
    if (aPoint == nullptr || !std::isfinite(aPoint->x) || !std::isfinite(aPoint->y) || !std::isfinite(aPoint->z)) {
      ++aResult.NbBad;
      if (aCount > 0) {
        aResult.Counts.push_back(aCount);
        aCount = 0;
        isBroken = true;
      }
      continue;
    }
    aResult.Points.push_back(anIndex);
    ++aCount;
  }
  if (aCount > 0) {
    aResult.Counts.push_back(aCount);
  }
  return aResult;
}

} // namespace tevra
