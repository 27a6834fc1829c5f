#ifndef fuzz_model_HeaderFile
#define fuzz_model_HeaderFile

// What the fuzz targets that transfer a model share.

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>

#include <unordered_map>

namespace fuzz {

constexpr double THE_MAX_PLACEMENTS = 1e6;

//! How many placements of elements theElement and the elements below it make, each
//! shared element worked out once. Recursive: the inputs (at most 64 kB) cannot nest
//! deeper than a few thousand levels.
inline double Placements(const opencascade::handle<tevra::ModelData_SceneGraphElement>& theElement,
                         std::unordered_map<const tevra::ModelData_SceneGraphElement*, double>& theCounts)
{
  const auto aFound = theCounts.find(theElement.get());
  if (aFound != theCounts.end()) {
    return aFound->second;
  }
  theCounts.emplace(theElement.get(), 1.0); // a cycle back to this element adds nothing more
  double aCount = 1.0;
  if (const auto* anAssembly = dynamic_cast<const tevra::ModelData_Assembly*>(theElement.get())) {
    for (const auto& anInstance : anAssembly->Instances()) {
      aCount += Placements(anInstance->Reference(), theCounts);
    }
  }
  return theCounts[theElement.get()] = aCount;
}

//! Whether the statistics of theModel stay quick: its shared elements make a million
//! placements at the most (the box visits every placement).
inline bool IsCountable(const tevra::ModelData_Model& theModel)
{
  std::unordered_map<const tevra::ModelData_SceneGraphElement*, double> aCounts;
  double aTotal = 0.0;
  for (const auto& aRoot : theModel.Roots()) {
    aTotal += Placements(aRoot, aCounts);
  }
  return aTotal <= THE_MAX_PLACEMENTS;
}

} // namespace fuzz

#endif
