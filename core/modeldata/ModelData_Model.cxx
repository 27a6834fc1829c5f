/*
 * Keeps null out of the root list, so the visitor walk can dereference each root unchecked.
 */
#include "ModelData_Model.hxx"

namespace tevra {

void ModelData_Model::AddRoot(const opencascade::handle<ModelData_SceneGraphElement>& theElement)
{
  if (!theElement.IsNull()) {
    myRoots.push_back(theElement);
  }
}

void ModelData_Model::Clear()
{
  myRoots.clear();
  myNbDroppedIndices = 0;
}

void ModelData_Model::Accept(ModelData_ElementVisitor& theVisitor) const
{
  // A root added twice is visited twice.
  for (const opencascade::handle<ModelData_SceneGraphElement>& aRoot : myRoots) {
    aRoot->Accept(theVisitor);
  }
}

} // namespace tevra
