#ifndef ModelData_Assembly_HeaderFile
#define ModelData_Assembly_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Instance.hxx"

#include <vector>

namespace tevra {

//! An element made of placed elements (instances), in order.
class TEVRA_CORE_EXPORT ModelData_Assembly : public ModelData_SceneGraphElement
{
  DEFINE_STANDARD_RTTIEXT(ModelData_Assembly, ModelData_SceneGraphElement)

public:
  typedef std::vector<opencascade::handle<ModelData_Instance>> InstanceList;

  ModelData_Assembly() = default;
  //! Frees what lies below level by level, so a deep chain of assemblies does not
  //! recurse through the destructors.
  ~ModelData_Assembly() override;

  const InstanceList& Instances() const { return myInstances; }
  std::size_t NbInstances() const { return myInstances.size(); }

  //! Makes room for theCount instances in all, for a caller that knows how many come.
  void ReserveInstances(std::size_t theCount) { myInstances.reserve(theCount); }
  //! Appends an empty place and returns its index, for a builder that makes the instance
  //! later (SetInstance), perhaps on another thread; no place may stay empty.
  std::size_t AddInstancePlace()
  {
    myInstances.emplace_back();
    return myInstances.size() - 1;
  }
  //! Puts theInstance at theIndex, a place that AddInstancePlace gave. Different places
  //! may be set from different threads at once.
  void SetInstance(std::size_t theIndex, const opencascade::handle<ModelData_Instance>& theInstance) { myInstances[theIndex] = theInstance; }
  //! Appends an instance (null is ignored).
  void AddInstance(const opencascade::handle<ModelData_Instance>& theInstance);
  //! Places theElement with theTransformation; returns the new instance.
  opencascade::handle<ModelData_Instance> AddInstance(const opencascade::handle<ModelData_SceneGraphElement>& theElement,
                                                      const ModelData_Transformation& theTransformation = ModelData_Transformation(),
                                                      const Base_String& theName = Base_String());
  void RemoveInstances() { myInstances.clear(); }

private:
  InstanceList myInstances;
};

} // namespace tevra

#endif
