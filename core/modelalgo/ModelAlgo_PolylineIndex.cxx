/*
 * Turns a coordinate index with -1 separators into runs of usable point indices, then gives each
 * kept point a colour. Split must run first, with positions requested, because Colors uses them to
 * find each point's place in the original index. Both read the same index, so it must not change
 * between the two calls.
 */
#include "ModelAlgo_PolylineIndex.hxx"

#include "ModelAlgo_AttributeBinding.hxx"

#include <algorithm>
#include <cmath>

namespace tevra {

ModelAlgo_PolylineIndex::Result ModelAlgo_PolylineIndex::Split(const X3DBase_MFInt32::container_type& theIndex,
                                                              const X3DBase_MFVec3d::container_type& thePoints, bool theWithPositions)
{
  Result aResult;
  if (theWithPositions) {
    aResult.Positions.reserve(theIndex.size());
  }
  const std::size_t aNbSeparators = static_cast<std::size_t>(std::count(theIndex.begin(), theIndex.end(), -1));
  aResult.Points.reserve(theIndex.size() - aNbSeparators);
  aResult.Counts.reserve(aNbSeparators + 1);
  int32_t aCount = 0;
  bool isBroken = false; // the polyline so far ended at a bad index
  for (std::size_t aPosition = 0; aPosition < theIndex.size(); ++aPosition) {
    const int32_t anIndex = theIndex[aPosition];
    if (anIndex == -1) {
      // A bad index may already have closed this polyline: 0, 1, 9, -1 with three points gives
      // Counts {2}, not {2, 0}.
      if (aCount > 0 || !isBroken) {
        aResult.Counts.push_back(aCount);
      }
      aCount = 0;
      isBroken = false;
      continue;
    }
    // Negative values other than -1, such as -2, count as bad indices and not as separators.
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
    if (theWithPositions) {
      aResult.Positions.push_back(aPosition);
    }
    ++aCount;
  }
  // The last polyline needs no closing -1, and an index that does end in -1 adds no empty one
  // here.
  if (aCount > 0) {
    aResult.Counts.push_back(aCount);
  }
  return aResult;
}

opencascade::handle<X3DBase_MFColor> ModelAlgo_PolylineIndex::Colors(const X3DBase_MFInt32::container_type& theIndex, const Result& theSplit,
                                                                    const opencascade::handle<X3DBase_MFColor>& theColors,
                                                                    const opencascade::handle<X3DBase_MFInt32>& theColorIndex,
                                                                    bool thePerVertex, std::size_t& theDropped)
{
  if (theColors.IsNull() || theColors->IsEmpty() || theSplit.Positions.size() != theSplit.Points.size()) {
    return nullptr;
  }
  internal::ModelAlgo_AttributeBinding aBinding(theColors->Size(), theColorIndex, thePerVertex);
  X3DBase_MFColor::container_type aColors;
  aColors.reserve(theSplit.Points.size());
  std::size_t aPolyline = 0; // the polylines of the index, counted at its -1
  std::size_t aScanned = 0;
  // No polyline number equals this start value, so the first point is always resolved.
  std::size_t aResolved = static_cast<std::size_t>(-1);
  int32_t aValue = -1;
  for (std::size_t k = 0; k < theSplit.Points.size(); ++k) {
    const std::size_t aPosition = theSplit.Positions[k];
    // Positions increase, so one forward scan serves all points. Only -1 advances the number: in
    // 0, 1, -1, 2, 9, 3 with four points, points 2 and 3 both belong to polyline 1, though Counts
    // is {2, 1, 1}.
    for (; aScanned < aPosition; ++aScanned) {
      aPolyline += theIndex[aScanned] == -1 ? 1 : 0;
    }
    // a polyline's one colour is looked up (and, when bad, counted) once
    if (aBinding.IsPerVertex() || aPolyline != aResolved) {
      aResolved = aPolyline;
      aValue = aBinding.Resolve(aPosition, aPolyline, theSplit.Points[k], theDropped);
    }
    // After a failure aValue is not used as a subscript, but the loop goes on so that later
    // lookups can still add to theDropped.
    if (!aBinding.HasFailed()) {
      aColors.push_back((*theColors)[static_cast<std::size_t>(aValue)]);
    }
  }
  return aBinding.HasFailed() ? nullptr : new X3DBase_MFColor(std::move(aColors));
}

} // namespace tevra
