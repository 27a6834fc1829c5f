#include "ModelAlgo_SceneGraphConverter.hxx"

namespace tevra {

bool ModelAlgo_SceneGraphConverter::AddPoly(const opencascade::handle<X3DBase_SceneGraph>& theSceneGraph,
                                            ModelData_Model&,
                                            int)
{
  return !theSceneGraph.IsNull(); // placeholder until the model lands
}

} // namespace tevra
