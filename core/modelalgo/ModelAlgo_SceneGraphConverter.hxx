#ifndef ModelAlgo_SceneGraphConverter_HeaderFile
#define ModelAlgo_SceneGraphConverter_HeaderFile

#include "X3DBase_SceneGraph.hxx"

namespace tevra {

class ModelData_Model;

//! Turns scene graphs into polygonal model data and back.
class ModelAlgo_SceneGraphConverter
{
public:
  //! Adds the scene to the model as one root element: grouping nodes become assemblies
  //! whose instances carry the transforms (Switch: the chosen child only; LOD: the first
  //! level; Billboard and non-geometry children are left out), shapes become parts with
  //! their appearance and one poly shape. A node met several times becomes one element
  //! placed several times; a node met again below itself is not followed. Primitives are
  //! tessellated with thePrimitiveSegments segments around. Index values outside their
  //! arrays are left out and added to the model's dropped-index count. False only when
  //! theSceneGraph is null.
  static bool AddPoly(const opencascade::handle<X3DBase_SceneGraph>& theSceneGraph,
                      ModelData_Model& theModel,
                      int thePrimitiveSegments = 32);
};

} // namespace tevra

#endif
