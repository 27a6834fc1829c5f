#ifndef ModelAlgo_PolySceneBuilder_HeaderFile
#define ModelAlgo_PolySceneBuilder_HeaderFile

#include "Base_IdentityMap.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_WriterParametersImpl.hxx"
#include "ModelData_Transformation.hxx"
#include "X3DBase_SceneGraph.hxx"

#include <array>
#include <atomic>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tevra {

class ModelData_Appearance;
class ModelData_Assembly;
class ModelData_FileTextureRepository;
class ModelData_Model;
class ModelData_Part;
class ModelData_PolyShape;
class ModelData_SceneGraphElement;
class ModelData_SceneGraphElementFilter;
class X3DCore_X3DChildNode;
class X3DGrouping_Transform;
class X3DRendering_X3DGeometryNode;
class X3DShape_Appearance;
class X3DShape_Shape;

//! Builds the polygonal scene of a model (the work of ConvertToPoly). The root is a
//! transform: the model's single root assembly itself, or a transform holding the roots.
//! An instance placing an assembly becomes a transform with the assembly's name and the
//! instance's placement, holding the assembly's instances; a part becomes a shape named
//! after it (a group of shapes when its representation has several), inside a transform
//! only when its placement is not the identity. With sharing kept, an element placed
//! twice the same way and a poly shape each give one node; an appearance always does.
class ModelAlgo_PolySceneBuilder
{
public:
  ModelAlgo_PolySceneBuilder(const ModelData_SceneGraphElementFilter& theFilter,
                             const Base_ProgressStatus& theProgress,
                             bool theKeepSharing,
                             Base_RepresentationSelector theRepresentation,
                             ModelData_FileTextureRepository* theTextures);
  ~ModelAlgo_PolySceneBuilder();

  //! Elements (instances and what they place) nested deeper than this below a root make
  //! the conversion fail: its recursion stays far from the end of the stack.
  static constexpr int THE_MAX_DEPTH = 2000;

  //! The scene, or null when the progress status was canceled or the model is nested
  //! more than THE_MAX_DEPTH elements deep (that is logged).
  opencascade::handle<X3DBase_SceneGraph> Perform(const ModelData_Model& theModel);

private:
  typedef std::array<double, 12> PlacementKey;

  //! Work that only the builder's own walk does, in the order of the walk, left by a walk
  //! on a core: an element held twice, converted into the child place kept for it, or the
  //! appearance (and the geometry held twice) of a shape made on the core.
  struct Deferred
  {
    X3DGrouping_Transform* Parent = nullptr; //!< of the kept place; null: a shape's
    std::size_t Place = 0;
    const opencascade::handle<ModelData_SceneGraphElement>* Element = nullptr;
    ModelData_Transformation Placement;
    int Depth = 0;
    X3DShape_Shape* Shape = nullptr;
    const opencascade::handle<ModelData_Appearance>* Appearance = nullptr;
    const opencascade::handle<ModelData_PolyShape>* Geometry = nullptr; //!< held twice: made in order
  };

  //! One walk: the builder's own, or one over a share of the children of a large assembly
  //! reached once, on a core. A walk on a core makes only the nodes of elements reached
  //! once, which nothing else touches, and defers the rest.
  struct Walk
  {
    bool IsOnCore = false;
    int Depth = 0;
    std::vector<std::pair<const ModelData_PolyShape*, X3DRendering_X3DGeometryNode*>> Unfilled; //!< geometry nodes to fill
    std::vector<std::pair<ModelData_Transformation, X3DGrouping_Transform*>> Unplaced; //!< transforms to decompose
    std::vector<Deferred> Deferreds;
  };

  //! theMayRepeat: an element above theElement is held twice, so it may be reached again.
  opencascade::handle<X3DCore_X3DChildNode> ElementNode(const opencascade::handle<ModelData_SceneGraphElement>& theElement,
                                                        const ModelData_Transformation& thePlacement,
                                                        bool theMayRepeat,
                                                        Walk& theWalk);
  //! theMayRepeat: the assembly may be reached again (it or an element above it is held twice).
  opencascade::handle<X3DGrouping_Transform> AssemblyNode(const opencascade::handle<ModelData_Assembly>& theAssembly,
                                                          const ModelData_Transformation& thePlacement,
                                                          bool theMayRepeat,
                                                          Walk& theWalk);
  //! Fills theTransform with the nodes of the instances of a large assembly reached once:
  //! shares of them on the cores, then what those deferred, in order.
  void AddChildrenOnCores(X3DGrouping_Transform& theTransform, const ModelData_Assembly& theAssembly);
  //! theMayRepeat: the part may be reached again; only then is its node looked up and kept.
  opencascade::handle<X3DCore_X3DChildNode> PartNode(const opencascade::handle<ModelData_Part>& thePart, bool theMayRepeat, Walk& theWalk);
  opencascade::handle<X3DShape_Shape> ShapeNode(const opencascade::handle<ModelData_PolyShape>& theShape,
                                                const opencascade::handle<ModelData_Appearance>& theDefaultAppearance,
                                                Walk& theWalk);
  opencascade::handle<X3DRendering_X3DGeometryNode> GeometryNode(const opencascade::handle<ModelData_PolyShape>& theShape, Walk& theWalk);
  opencascade::handle<X3DShape_Appearance> AppearanceNode(const opencascade::handle<ModelData_Appearance>& theAppearance);

  //! A transform placing theElement with thePlacement: with sharing kept, the one made
  //! before for the same element and placement (theIsNew false), else a new, empty one.
  //! An element that is not reached again (theMayRepeat false) is not looked up.
  opencascade::handle<X3DGrouping_Transform> PlacementNode(const ModelData_SceneGraphElement& theElement,
                                                           const ModelData_Transformation& thePlacement,
                                                           bool theMayRepeat,
                                                           bool& theIsNew,
                                                           Walk& theWalk);

  static PlacementKey KeyOf(const ModelData_Transformation& thePlacement);
  //! A new transform for thePlacement; its fields are set once the walk is done.
  static opencascade::handle<X3DGrouping_Transform> PlacedTransform(const ModelData_Transformation& thePlacement, Walk& theWalk);

  const ModelData_SceneGraphElementFilter& myFilter;
  Base_ProgressStatus myProgress;
  bool myKeepSharing;
  Base_RepresentationSelector myRepresentation;
  ModelData_FileTextureRepository* myTextures;
  std::atomic<bool> myIsTooDeep{false};
  Walk myWalk; //!< the builder's own

  Base_IdentitySet myPath; //!< elements held twice being converted
  typedef std::pair<const ModelData_SceneGraphElement*, PlacementKey> PlacedKey;
  //! Equal keys hash alike: -0 is taken as 0.
  struct PlacedKeyHash
  {
    std::size_t operator()(const PlacedKey& theKey) const noexcept;
  };
  std::unordered_map<PlacedKey, opencascade::handle<X3DGrouping_Transform>, PlacedKeyHash> myPlacedNodes;
  Base_IdentityMap<opencascade::handle<X3DCore_X3DChildNode>> myPartNodes;               //!< of parts reached again
  Base_IdentityMap<opencascade::handle<X3DRendering_X3DGeometryNode>> myGeometryNodes;   //!< of shapes held twice
  Base_IdentityMap<opencascade::handle<X3DShape_Appearance>> myAppearanceNodes;
};

} // namespace tevra

#endif
