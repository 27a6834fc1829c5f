#ifndef ModelAlgo_SceneGraphConverter_HeaderFile
#define ModelAlgo_SceneGraphConverter_HeaderFile

#include "Base_Export.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_WriterParametersImpl.hxx"
#include "ModelAlgo_TextTessellator.hxx"
#include "X3DBase_SceneGraph.hxx"

namespace tevra {

class ModelAlgo_GeometryObserver;
class ModelData_FileTextureRepository;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;

//! Turns scene graphs into polygonal model data and back.
class TEVRA_CORE_EXPORT ModelAlgo_SceneGraphConverter
{
public:
  //! Adds the scene to the model as one root element: grouping nodes become assemblies
  //! whose instances carry the transforms (Switch: the chosen child only; LOD: the first
  //! level; a Billboard's text label and non-geometry children are left out, so a Billboard
  //! without other children gives nothing), shapes become parts with
  //! their appearance and at most one poly shape. A node met several times becomes one
  //! element placed several times; a node met again below itself is not followed.
  //! Primitives are tessellated with thePrimitiveSegments segments around, text with its
  //! curves flattened to theTextTolerance of its size. Index values
  //! outside their arrays, and points at infinity or NaN, are left out with what uses them
  //! and added to the model's dropped-index count. theObserver (optional) is told of each
  //! geometry node converted, in the order of the walk. With theIsReleasing the scene is
  //! let go as it is converted (each geometry once its shape is built, the rest once no
  //! later step reads it): theSceneGraph is left without a root, and the memory the scene
  //! held is free before the transfer ends. False only when theSceneGraph is null.
  static bool AddPoly(const opencascade::handle<X3DBase_SceneGraph>& theSceneGraph,
                      ModelData_Model& theModel,
                      int thePrimitiveSegments = 32,
                      float theTextTolerance = ModelAlgo_TextTessellator::DefaultTolerance,
                      ModelAlgo_GeometryObserver* theObserver = nullptr,
                      bool theIsReleasing = false);

  //! The reverse: a polygonal scene of the elements the filter takes. Instances become
  //! transforms, parts shapes with triangle face sets, line sets and point sets, and
  //! appearances appearance nodes. With theKeepSharing an element placed several times
  //! gives one shared node. With a texture repository every texture image is registered
  //! there and referred to by its path in it. Null when the progress status is canceled
  //! or the model is nested deeper than the conversion follows (that is logged).
  static opencascade::handle<X3DBase_SceneGraph> ConvertToPoly(const ModelData_Model& theModel,
                                                               const ModelData_SceneGraphElementFilter& theFilter,
                                                               const Base_ProgressStatus& theProgress,
                                                               bool theKeepSharing,
                                                               Base_RepresentationSelector theRepresentation,
                                                               ModelData_FileTextureRepository* theTextures = nullptr);
};

} // namespace tevra

#endif
