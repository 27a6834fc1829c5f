/*
 * Fills an assembly with instances and takes it apart without recursion, using a work list in
 * place of nested destructors.
 */
#include "ModelData_Assembly.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_Assembly, ModelData_SceneGraphElement)

ModelData_Assembly::~ModelData_Assembly()
{
  // Take over what only this assembly holds, then release it bottom-up from a list:
  // an element is released once its own children have been moved out.
  std::vector<opencascade::handle<ModelData_SceneGraphElement>> aPending(myInstances.begin(), myInstances.end());
  // Drops this assembly's own handles, so that a count of 1 below means that only aPending holds
  // the element.
  myInstances.clear();
  while (!aPending.empty()) {
    opencascade::handle<ModelData_SceneGraphElement> anElement = std::move(aPending.back());
    aPending.pop_back();
    // An element queued twice has a count of 2 at the first turn and is skipped; the second turn
    // finds 1 and takes it apart.
    if (anElement->GetRefCount() != 1) {
      continue; // still held elsewhere
    }
    if (auto anInstance = opencascade::handle<ModelData_Instance>::DownCast(anElement)) {
      if (!anInstance->Reference().IsNull()) {
        aPending.push_back(anInstance->Reference());
        // The instance must let go, or its reference would still count 2 when popped next and be
        // passed over.
        anInstance->SetReference(nullptr);
      }
    } else if (auto anAssembly = opencascade::handle<ModelData_Assembly>::DownCast(anElement)) {
      aPending.insert(aPending.end(), anAssembly->myInstances.begin(), anAssembly->myInstances.end());
      // Cleared for the same reason, before anAssembly dies at the end of this turn.
      anAssembly->myInstances.clear();
    }
  }
}

void ModelData_Assembly::AddInstance(const opencascade::handle<ModelData_Instance>& theInstance)
{
  if (!theInstance.IsNull()) {
    myInstances.push_back(theInstance);
  }
}

opencascade::handle<ModelData_Instance> ModelData_Assembly::AddInstance(const opencascade::handle<ModelData_SceneGraphElement>& theElement,
                                                                        const ModelData_Transformation& theTransformation,
                                                                        const Base_String& theName)
{
  opencascade::handle<ModelData_Instance> anInstance = new ModelData_Instance(theElement, theTransformation);
  anInstance->SetName(theName);
  myInstances.push_back(anInstance);
  return anInstance;
}

} // namespace tevra
