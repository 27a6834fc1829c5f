#ifndef ModelAlgo_SceneGraphConverter_HeaderFile
#define ModelAlgo_SceneGraphConverter_HeaderFile

#include "X3DBase_SceneGraph.hxx"

namespace tevra {

class ModelData_Model;

//! Turns scene graphs into polygonal model data and back.
class ModelAlgo_SceneGraphConverter
{
public:
  //! Adds the scene to the model as polygonal parts; primitives are tessellated with
  //! thePrimitiveSegments segments around.
  static bool AddPoly(const opencascade::handle<X3DBase_SceneGraph>& theSceneGraph,
                      ModelData_Model& theModel,
                      int thePrimitiveSegments = 32);
};

} // namespace tevra

#endif
