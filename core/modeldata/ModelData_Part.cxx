/*
 * Supplies a part's first representation on demand, adding an empty one to the list when none
 * exists.
 */
#include "ModelData_Part.hxx"

namespace tevra {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_Part, ModelData_SceneGraphElement)

const opencascade::handle<ModelData_PolyRepresentation>& ModelData_Part::PolyRepresentation()
{
  if (myRepresentations.empty()) {
    myRepresentations.push_back(new ModelData_PolyRepresentation());
  }
  return myRepresentations.front();
}

} // namespace tevra
