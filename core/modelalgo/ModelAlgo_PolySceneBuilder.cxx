/*
 * Converts a model of assemblies, instances and parts into an X3D scene graph in two phases. A
 * recursive walk first builds the tree of transforms, shapes and empty geometry nodes, queueing in
 * a Walk the geometry to fill and the placements to decompose; Perform then works off both queues
 * in parallel. A large assembly reached once is split into shares with walks of their own, which
 * put off whatever needs the builder's tables; that work is replayed in order on the calling
 * thread. Those tables, keyed by source object and for transforms also by placement, let repeated
 * elements share nodes, and a path of elements being converted stops cycles.
 */
#include "ModelAlgo_PolySceneBuilder.hxx"

#include "Base_DepthScope.hxx"
#include "Base_Logger.hxx"
#include "Base_Threads.hxx"
#include "ModelAlgo_TransformDecomposition.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_FileTextureRepository.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyPointSet.hxx"
#include "ModelData_SceneGraphElementFilter.hxx"
#include "X3DGeometry3D_IndexedFaceSet.hxx"
#include "X3DGrouping_Group.hxx"
#include "X3DGrouping_Transform.hxx"
#include "X3DRendering_LineSet.hxx"
#include "X3DRendering_PointSet.hxx"
#include "X3DShape_Appearance.hxx"
#include "X3DShape_Material.hxx"
#include "X3DShape_Shape.hxx"
#include "X3DTexturing_ImageTexture.hxx"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <utility>

namespace tevra {

namespace {

typedef ModelData_IndexedTriangleSet::TriangleList TriangleList;

//! Assemblies reached once with this many instances are converted on the cores.
constexpr std::size_t THE_SPLIT_SIZE = 64;
//! Into this many shares of their instances.
constexpr std::size_t THE_SHARES = 256;
// Marks an instance that put off no element; as the largest size_t it cannot be taken for an index
// into a list of deferred work.
constexpr std::size_t THE_NONE = ~std::size_t(0);

opencascade::handle<X3DBase_MFVec3d> PointsOf(const ModelData_PolyShape& theShape)
{
  opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
  aPoints->Values().assign(theShape.Points().begin(), theShape.Points().end());
  return aPoints;
}

// Flattens the corner triples without a -1 between faces: (0,1,2) and (2,1,3) become 0 1 2 2 1 3.
// Such a list is readable only because FillFaceSet also marks the face set as a triangle list.
opencascade::handle<X3DBase_MFInt32> CornersOf(const TriangleList& theTriangles)
{
  opencascade::handle<X3DBase_MFInt32> anIndices = new X3DBase_MFInt32();
  anIndices->Values().reserve(theTriangles.size() * 3);
  for (const auto& aTriangle : theTriangles) {
    anIndices->Values().insert(anIndices->Values().end(), aTriangle.begin(), aTriangle.end());
  }
  return anIndices;
}

opencascade::handle<X3DRendering_Color> ColorNodeOf(const Base_Vector<ModelData_Color>& theColors)
{
  opencascade::handle<X3DRendering_Color> aNode = new X3DRendering_Color();
  aNode->Color() = new X3DBase_MFColor();
  aNode->Color()->Values().assign(theColors.begin(), theColors.end());
  return aNode;
}

// Positions, normals, colours and texture coordinates each keep an index list of their own, so
// corner k of one list belongs to corner k of the others. Optional attributes the triangle set
// lacks are not set on the node at all.
void FillFaceSet(X3DGeometry3D_IndexedFaceSet* theFaceSet, const ModelData_IndexedTriangleSet& theTriangles)
{
  theFaceSet->Coord() = PointsOf(theTriangles);
  theFaceSet->CoordIndex() = CornersOf(theTriangles.Triangles());
  // Must go with the index written above: without the mark a reader looks for -1 as the end of a
  // face, and there is none here.
  theFaceSet->IsTriangleList() = true;
  theFaceSet->Solid() = theTriangles.IsSolid();
  theFaceSet->CreaseAngle() = theTriangles.CreaseAngle();
  if (theTriangles.HasNormals()) {
    theFaceSet->Normal() = new X3DRendering_Normal();
    opencascade::handle<X3DBase_MFVec3f> aVectors = new X3DBase_MFVec3f();
    aVectors->Values().reserve(theTriangles.Normals().size());
    for (const ModelData_Point& aNormal : theTriangles.Normals()) {
      aVectors->Append(X3DBase_Vec3f(float(aNormal.x), float(aNormal.y), float(aNormal.z)));
    }
    theFaceSet->GetNormals() = aVectors;
    theFaceSet->NormalIndex() = CornersOf(theTriangles.NormalIndices());
  }
  if (theTriangles.HasColors()) {
    theFaceSet->Color() = ColorNodeOf(theTriangles.Colors());
    theFaceSet->ColorIndex() = CornersOf(theTriangles.ColorIndices());
  }
  if (theTriangles.HasTexCoords()) {
    theFaceSet->TexCoord() = new X3DRendering_TextureCoordinate();
    theFaceSet->GetTexCoords() = new X3DBase_MFVec2f();
    theFaceSet->GetTexCoords()->Values().assign(theTriangles.TexCoords().begin(), theTriangles.TexCoords().end());
    theFaceSet->TexCoordIndex() = CornersOf(theTriangles.TexCoordIndices());
  }
}

// Polylines are told apart by their vertex counts, not by an index: counts 3 and 2 take points 0
// to 2 and then 3 to 4. Points and counts must therefore stay in the same order.
void FillLineSet(X3DRendering_LineSet* theLineSet, const ModelData_PolyLineSet& theLines)
{
  theLineSet->Coord() = PointsOf(theLines);
  theLineSet->VertexCount() = new X3DBase_MFInt32();
  theLineSet->VertexCount()->Values().assign(theLines.VertexCounts().begin(), theLines.VertexCounts().end());
  if (theLines.HasColors()) {
    theLineSet->Color() = ColorNodeOf(theLines.Colors());
  }
}

void FillPointSet(X3DRendering_PointSet* thePointSet, const ModelData_PolyPointSet& thePoints)
{
  thePointSet->Coord() = PointsOf(thePoints);
  if (thePoints.HasColors()) {
    thePointSet->Color() = ColorNodeOf(thePoints.Colors());
  }
}

//! The scene's ambient intensity is a fraction of the diffuse colour; take it from the
//! strongest diffuse component (a black diffuse colour gives the ambient value itself).
float AmbientIntensityOf(const ModelData_Material& theMaterial)
{
  const ModelData_Color& aDiffuse = theMaterial.DiffuseColor;
  const ModelData_Color& anAmbient = theMaterial.AmbientColor;
  // The comparisons below are strict, so of equal components the first in the order red, green,
  // blue decides which ambient component is used.
  float aStrongest = aDiffuse.r;
  float anOfStrongest = anAmbient.r;
  if (aDiffuse.g > aStrongest) {
    aStrongest = aDiffuse.g;
    anOfStrongest = anAmbient.g;
  }
  if (aDiffuse.b > aStrongest) {
    aStrongest = aDiffuse.b;
    anOfStrongest = anAmbient.b;
  }
  // Diffuse (0.2, 0.8, 0.4) with ambient (0.1, 0.2, 0.1) takes green and gives 0.2 / 0.8 = 0.25.
  // The test against zero avoids a division by zero, and the clamp brings an ambient component
  // stronger than its diffuse one down to 1.
  const float anIntensity = aStrongest > 0.f ? anOfStrongest / aStrongest : anOfStrongest;
  return std::clamp(anIntensity, 0.f, 1.f);
}

//! The representation to write: the one with the most (finest) or fewest (coarsest)
//! triangles, segments and points; the first of equals.
opencascade::handle<ModelData_PolyRepresentation> ChosenRepresentation(const ModelData_Part& thePart,
                                                                       Base_RepresentationSelector theSelector)
{
  // Stays null when the part has no representation; PartNode then treats the part as having no
  // shapes.
  opencascade::handle<ModelData_PolyRepresentation> aChosen;
  std::size_t aChosenSize = 0;
  for (const auto& aRepresentation : thePart.Representations()) {
    std::size_t aSize = 0;
    for (const auto& aShape : aRepresentation->Shapes()) {
      if (const auto* aTriangles = dynamic_cast<const ModelData_IndexedTriangleSet*>(aShape.get())) {
        aSize += aTriangles->NbTriangles();
      } else if (const auto* aLines = dynamic_cast<const ModelData_PolyLineSet*>(aShape.get())) {
        aSize += aLines->NbSegments();
      } else {
        aSize += aShape->PointArray().Size();
      }
    }
    // Strict comparisons keep the first of equals. The null test below lets the first
    // representation in whatever its size, since under Coarsest nothing is smaller than the
    // initial 0. Selector values other than Coarsest choose the finest.
    const bool isBetter = theSelector == Base_Representation_Coarsest ? aSize < aChosenSize : aSize > aChosenSize;
    if (aChosen.IsNull() || isBetter) {
      aChosen = aRepresentation;
      aChosenSize = aSize;
    }
  }
  return aChosen;
}

//! Writes the scale and scale orientation only when they differ (bit for bit) from what
//! the transform holds: one that only moves and turns keeps no block for them.
void SetScaling(X3DGrouping_Transform& theTransform, const ModelAlgo_TransformDecomposition& theFields)
{
  // Read through a const reference so that the comparison uses the const accessors; the non-const
  // ones are called only once something has to be written. Being bitwise, the comparison also
  // takes 0 and -0 as different, which merely causes a write.
  const X3DGrouping_Transform& aHeld = theTransform;
  if (std::memcmp(&theFields.Scale, &aHeld.Scale(), sizeof(ModelData_Point)) != 0
      || std::memcmp(&theFields.ScaleOrientation, &aHeld.ScaleOrientation(), sizeof(X3DBase_SFRotation)) != 0) {
    theTransform.Scale() = theFields.Scale;
    theTransform.ScaleOrientation() = theFields.ScaleOrientation;
  }
}

} // namespace

// theTextures may be null: texture paths are then written to the scene just as the appearances
// hold them.
ModelAlgo_PolySceneBuilder::ModelAlgo_PolySceneBuilder(const ModelData_SceneGraphElementFilter& theFilter,
                                                       const Base_ProgressStatus& theProgress,
                                                       bool theKeepSharing,
                                                       Base_RepresentationSelector theRepresentation,
                                                       ModelData_FileTextureRepository* theTextures)
  : myFilter(theFilter),
    myProgress(theProgress),
    myKeepSharing(theKeepSharing),
    myRepresentation(theRepresentation),
    myTextures(theTextures)
{}

ModelAlgo_PolySceneBuilder::~ModelAlgo_PolySceneBuilder() = default;

// Returns null when the model is nested too deep or the progress is canceled. The walk has to end
// before the queues are worked off, because it is the walk that creates the nodes they point to.
opencascade::handle<X3DBase_SceneGraph> ModelAlgo_PolySceneBuilder::Perform(const ModelData_Model& theModel)
{
  Base_ProgressScope aScope(myProgress);
  // At least 1, so that the range is not empty for a model without roots.
  aScope.SetRange(0., double(std::max<std::size_t>(theModel.Roots().size(), 1)));
  opencascade::handle<X3DGrouping_Transform> aRoot;
  const ModelData_Model::ElementList& aRoots = theModel.Roots();
  // (asked before the handle below is taken, which would count as a second holder)
  const bool isRootShared = aRoots.size() == 1 && !aRoots.front().IsNull() && aRoots.front()->GetRefCount() > 1;
  const auto aRootAssembly = aRoots.size() == 1 ? opencascade::handle<ModelData_Assembly>::DownCast(aRoots.front())
                                                : opencascade::handle<ModelData_Assembly>();
  // A single assembly becomes the root transform itself instead of being wrapped in another one.
  // This way round skips ElementNode, so the filter is asked here.
  if (!aRootAssembly.IsNull() && myFilter.Accept(aRootAssembly)) {
    aRoot = AssemblyNode(aRootAssembly, ModelData_Transformation(), isRootShared, myWalk);
  } else {
    aRoot = new X3DGrouping_Transform();
    for (const auto& anElement : aRoots) {
      aRoot->AddChildren(ElementNode(anElement, ModelData_Transformation(), false, myWalk));
      aScope.Increment();
    }
  }
  // Once the flag is set ElementNode returns null for whatever is left, so the tree is incomplete
  // and is dropped rather than returned.
  if (myIsTooDeep) {
    Base_Logger::GlobalInstance().Log(Base_LogLevel_Error,
                                      Base_UTF16String("The model is nested more than " + std::to_string(THE_MAX_DEPTH) + " elements deep"),
                                      Base_LogLocation{__func__, __FILE__, __LINE__});
    return nullptr;
  }
  if (myProgress.WasCanceled()) {
    return nullptr;
  }
  // Each geometry node is filled from its own shape alone: in any order.
  Base_ForRanges(myWalk.Unfilled.size(), 16, [this](std::size_t theFirst, std::size_t theLast) {
    for (std::size_t i = theFirst; i < theLast; ++i) {
      // The queue holds plain pointers: the model keeps the shape alive and the tree under aRoot
      // keeps the node. A shared node is queued only when it is first made, so no two ranges write
      // to the same node.
      const ModelData_PolyShape* aShape = myWalk.Unfilled[i].first;
      X3DRendering_X3DGeometryNode* aNode = myWalk.Unfilled[i].second;
      if (const auto* aTriangles = dynamic_cast<const ModelData_IndexedTriangleSet*>(aShape)) {
        // The casts to node types hold because GeometryNode chose the node by the same tests on
        // the shape; a new kind of shape has to be added in both places.
        FillFaceSet(static_cast<X3DGeometry3D_IndexedFaceSet*>(aNode), *aTriangles);
      } else if (const auto* aLines = dynamic_cast<const ModelData_PolyLineSet*>(aShape)) {
        FillLineSet(static_cast<X3DRendering_LineSet*>(aNode), *aLines);
      } else if (const auto* aPoints = dynamic_cast<const ModelData_PolyPointSet*>(aShape)) {
        FillPointSet(static_cast<X3DRendering_PointSet*>(aNode), *aPoints);
      }
    }
  });
  myWalk.Unfilled.clear();
  Base_ForRanges(myWalk.Unplaced.size(), 256, [this](std::size_t theFirst, std::size_t theLast) {
    for (std::size_t i = theFirst; i < theLast; ++i) {
      // Until this point the transform has its default fields. Each one was queued once, when
      // PlacedTransform made it, so the ranges write to separate nodes.
      X3DGrouping_Transform& aTransform = *myWalk.Unplaced[i].second;
      const ModelAlgo_TransformDecomposition aFields = ModelAlgo_TransformDecomposition::Decompose(myWalk.Unplaced[i].first);
      aTransform.Translation() = aFields.Translation;
      aTransform.Rotation() = aFields.Rotation;
      SetScaling(aTransform, aFields);
    }
  });
  myWalk.Unplaced.clear();
  return new X3DBase_SceneGraph(aRoot);
}

// Gives the node of an element, or null when it is left out or, on a core, put off. Instances
// leave no node: their transformations are multiplied into thePlacement until an assembly or a
// part is reached, which receives the product. theMayRepeat tells that something above is held
// more than once, so this element may be reached again.
opencascade::handle<X3DCore_X3DChildNode> ModelAlgo_PolySceneBuilder::ElementNode(const opencascade::handle<ModelData_SceneGraphElement>& theElement,
                                                                                  const ModelData_Transformation& thePlacement,
                                                                                  bool theMayRepeat,
                                                                                  Walk& theWalk)
{
  // A canceled status stays canceled: once it is, nothing more is converted.
  if (theElement.IsNull() || myIsTooDeep || myProgress.WasCanceled() || !myFilter.Accept(theElement)) {
    return nullptr; // left out
  }
  // An element held by one handle has one way to it. A cycle is entered through an element
  // held twice (from outside it and from within), so only those are kept on the path; and
  // an element is reached again only when it, or one above it, is held twice.
  const bool isShared = theElement->GetRefCount() > 1;
  // The path and the node tables are used by the builder's own walk only. As shared elements stop
  // here and the walks on cores start with theMayRepeat false, mayRepeat stays false on a core and
  // those tables are not touched there.
  if (isShared && theWalk.IsOnCore) {
    Deferred aDeferred;
    // The address of the handle is kept, not a copy: a copy would count as one more holder and
    // could make an element look shared. Parent and Place are filled in by the caller that
    // receives the null.
    aDeferred.Element = &theElement;
    aDeferred.Placement = thePlacement;
    aDeferred.Depth = theWalk.Depth;
    theWalk.Deferreds.push_back(aDeferred);
    return nullptr; // converted in order, into the place the caller keeps for it
  }
  const bool mayRepeat = theMayRepeat || isShared;
  if (isShared && myPath.Contains(theElement.get())) {
    return nullptr; // a cycle back to an element being converted
  }
  // The depth counts instances as well as assemblies and parts. It is checked before the scope
  // below, so an element put off with its depth meets the same limit when it is replayed.
  if (theWalk.Depth >= THE_MAX_DEPTH) {
    myIsTooDeep = true;
    return nullptr;
  }
  const Base_DepthScope aScope(theWalk.Depth);
  if (theElement->IsKind(STANDARD_TYPE(ModelData_Instance))) {
    const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&>(*theElement);
    if (isShared) {
      myPath.Insert(theElement.get());
    }
    // The outer placement stands on the left. An instance A of an instance B of a part thus gives
    // the part the placement A * B, under a single transform.
    const opencascade::handle<X3DCore_X3DChildNode> aNode =
      ElementNode(anInstance.Reference(), thePlacement * anInstance.Transformation(), mayRepeat, theWalk);
    if (isShared) {
      myPath.Erase(theElement.get());
    }
    return aNode;
  }
  if (const auto anAssembly = opencascade::handle<ModelData_Assembly>::DownCast(theElement)) {
    return AssemblyNode(anAssembly, thePlacement, mayRepeat, theWalk);
  }
  const auto aPart = opencascade::handle<ModelData_Part>::DownCast(theElement);
  if (aPart.IsNull()) {
    return nullptr;
  }
  // The tolerance is zero: only an exact identity saves the transform, and a part so placed stands
  // directly under its parent.
  if (thePlacement.IsIdentity(0.)) {
    return PartNode(aPart, mayRepeat, theWalk);
  }
  bool isNew = false;
  opencascade::handle<X3DGrouping_Transform> aTransform = PlacementNode(*aPart, thePlacement, mayRepeat, isNew, theWalk);
  // A transform found in the table already holds the part; adding it again would draw it twice.
  if (isNew) {
    aTransform->AddChildren(PartNode(aPart, mayRepeat, theWalk));
  }
  return aTransform;
}

// Unlike a part, an assembly gets a transform even at the identity, as something has to hold its
// children and its name. The placement goes on that transform, so the children start again from
// the identity.
opencascade::handle<X3DGrouping_Transform> ModelAlgo_PolySceneBuilder::AssemblyNode(const opencascade::handle<ModelData_Assembly>& theAssembly,
                                                                                    const ModelData_Transformation& thePlacement,
                                                                                    bool theMayRepeat,
                                                                                    Walk& theWalk)
{
  bool isNew = false;
  const opencascade::handle<X3DGrouping_Transform> aTransform = PlacementNode(*theAssembly, thePlacement, theMayRepeat, isNew, theWalk);
  if (!isNew) {
    return aTransform;
  }
  aTransform->SetName(std::as_const(*theAssembly).Name());
  aTransform->Children().reserve(theAssembly->NbInstances());
  // A filter of the application's own may not expect calls from several threads.
  const bool isFilterShared = typeid(myFilter) == typeid(ModelData_SceneGraphElementFilter);
  // Only an assembly that cannot repeat is split, since its children are converted with
  // theMayRepeat false. A walk already on a core does not split again, so theWalk is myWalk here,
  // which AddChildrenOnCores relies on.
  if (!theMayRepeat && !theWalk.IsOnCore && isFilterShared && theAssembly->NbInstances() >= THE_SPLIT_SIZE
      && Base_MaxThreads() > 1) {
    AddChildrenOnCores(*aTransform, *theAssembly);
    return aTransform;
  }
  // On the path while it is filled, so the assembly is not met again below itself and its
  // transform, already registered, never holds itself.
  if (theMayRepeat) {
    myPath.Insert(theAssembly.get());
  }
  for (const auto& anInstance : theAssembly->Instances()) {
    // Taken before the child is converted: a null child alone does not tell an element left out
    // from one put off, but a list that has grown does. Entries made by ShapeNode have no Element,
    // and those of nested assemblies already have their Parent.
    const std::size_t aNbDeferred = theWalk.Deferreds.size();
    const opencascade::handle<X3DCore_X3DChildNode> aChild = ElementNode(anInstance, ModelData_Transformation(), theMayRepeat, theWalk);
    if (!aChild.IsNull()) {
      aTransform->AddChildren(aChild);
    } else if (theWalk.Deferreds.size() > aNbDeferred && theWalk.Deferreds.back().Element != nullptr
               && theWalk.Deferreds.back().Parent == nullptr) {
      // the child comes once the walk on the core is done: its place is kept
      theWalk.Deferreds.back().Parent = aTransform.get();
      theWalk.Deferreds.back().Place = aTransform->Children().size();
      aTransform->AddChildren(nullptr);
    }
  }
  if (theMayRepeat) {
    myPath.Erase(theAssembly.get());
  }
  return aTransform;
}

// Works in three steps: the cores convert the shares into aChildren, this thread then adds the
// children in the order of the instances, and last it replays what was put off. The tables are
// changed only in the last step, on one thread.
void ModelAlgo_PolySceneBuilder::AddChildrenOnCores(X3DGrouping_Transform& theTransform, const ModelData_Assembly& theAssembly)
{
  // Shares of the instances in a number that does not depend on the threads: the nodes
  // and the deferred work come out the same whatever runs where.
  const ModelData_Assembly::InstanceList& anInstances = theAssembly.Instances();
  const std::size_t aNbShares = std::min<std::size_t>(anInstances.size(), THE_SHARES);
  std::vector<Walk> aWalks(aNbShares);
  // Sized beforehand so that each share writes only the slots of its own instances and needs no
  // lock.
  std::vector<opencascade::handle<X3DCore_X3DChildNode>> aChildren(anInstances.size());
  std::vector<std::size_t> aDeferredOf(anInstances.size(), THE_NONE);
  Base_ForRanges(aNbShares, 1, [&](std::size_t theFirst, std::size_t theLast) {
    for (std::size_t aShare = theFirst; aShare < theLast; ++aShare) {
      Walk& aWalk = aWalks[aShare];
      aWalk.IsOnCore = true;
      // The shares start at the depth of the assembly, so the nesting limit is the same as in a
      // walk on one thread.
      aWalk.Depth = myWalk.Depth;
      // The end of one share is the start of the next, so no instance is missed or taken twice.
      // With 1000 instances and 256 shares, share 0 takes 0 to 2 (1000 / 256 gives 3) and share 1
      // takes 3 to 6 (2000 / 256 gives 7).
      for (std::size_t i = anInstances.size() * aShare / aNbShares; i < anInstances.size() * (aShare + 1) / aNbShares; ++i) {
        const std::size_t aNbDeferred = aWalk.Deferreds.size();
        aChildren[i] = ElementNode(anInstances[i], ModelData_Transformation(), false, aWalk);
        if (aChildren[i].IsNull() && aWalk.Deferreds.size() > aNbDeferred && aWalk.Deferreds.back().Element != nullptr
            && aWalk.Deferreds.back().Parent == nullptr) {
          // An index rather than a pointer, because the list may move in memory as later instances
          // add to it.
          aDeferredOf[i] = aWalk.Deferreds.size() - 1;
        }
      }
    }
  });
  for (std::size_t aShare = 0, i = 0; aShare < aNbShares; ++aShare) {
    // The same bounds as on the cores: aDeferredOf[i] counts within the list of the share that
    // converted instance i, so i and aShare have to advance together.
    for (; i < anInstances.size() * (aShare + 1) / aNbShares; ++i) {
      if (!aChildren[i].IsNull()) {
        theTransform.AddChildren(aChildren[i]);
      } else if (aDeferredOf[i] != THE_NONE) {
        aWalks[aShare].Deferreds[aDeferredOf[i]].Parent = &theTransform;
        // Read before the null is added, so it is the position that null takes.
        aWalks[aShare].Deferreds[aDeferredOf[i]].Place = theTransform.Children().size();
        theTransform.AddChildren(nullptr);
      }
    }
  }
  // What the walks deferred, in the order of the walk: what is shared is met in the order
  // a walk on one thread meets it.
  std::vector<X3DGrouping_Transform*> aKept;
  // Replaying sets the depth to the one each element was met at; the assembly's own depth is put
  // back after each walk.
  const int aDepth = myWalk.Depth;
  for (Walk& aWalk : aWalks) {
    for (const Deferred& aDeferred : aWalk.Deferreds) {
      if (aDeferred.Element != nullptr) {
        myWalk.Depth = aDeferred.Depth;
        aDeferred.Parent->Children()[aDeferred.Place] = ElementNode(*aDeferred.Element, aDeferred.Placement, false, myWalk);
        // Skips only repeats in a row. A parent can still be listed twice when nested ones come
        // between, which does no harm: the second pass finds no null to remove.
        if (aKept.empty() || aKept.back() != aDeferred.Parent) {
          aKept.push_back(aDeferred.Parent);
        }
        continue;
      }
      aDeferred.Shape->Appearance() = AppearanceNode(*aDeferred.Appearance);
      // Null when the core made the geometry node itself, which it does for shapes it need not
      // share.
      if (aDeferred.Geometry != nullptr) {
        aDeferred.Shape->Geometry() = GeometryNode(*aDeferred.Geometry, myWalk);
      }
    }
    myWalk.Depth = aDepth;
    // Perform reads the queues of myWalk alone, so work left in the share's walk would stay
    // undone.
    myWalk.Unfilled.insert(myWalk.Unfilled.end(), aWalk.Unfilled.begin(), aWalk.Unfilled.end());
    myWalk.Unplaced.insert(myWalk.Unplaced.end(), aWalk.Unplaced.begin(), aWalk.Unplaced.end());
    // Gives back the lists of this share before the next one is replayed.
    aWalk = Walk();
  }
  // A kept place whose element gave nothing is closed up.
  for (X3DGrouping_Transform* aParent : aKept) {
    // Done only after all replays: removing a null sooner would shift the places still waiting to
    // be filled.
    X3DBase_ChildList& aList = aParent->Children();
    aList.erase(std::remove(aList.begin(), aList.end(), opencascade::handle<X3DCore_X3DChildNode>()), aList.end());
  }
}

opencascade::handle<X3DCore_X3DChildNode> ModelAlgo_PolySceneBuilder::PartNode(const opencascade::handle<ModelData_Part>& thePart,
                                                                               bool theMayRepeat,
                                                                               Walk& theWalk)
{
  // The node carries no placement, so one part under several transforms shares it. A part that
  // cannot be reached again skips the table.
  if (myKeepSharing && theMayRepeat) {
    if (const opencascade::handle<X3DCore_X3DChildNode>* aFound = myPartNodes.Find(thePart.get())) {
      return *aFound;
    }
  }
  // A named handle, so that the choice below yields a reference and not a temporary. ShapeNode may
  // keep the address of the handle it is given, and a temporary copy would raise the count that
  // decides whether a shape is shared.
  static const opencascade::handle<ModelData_PolyShape> THE_NO_SHAPE;
  opencascade::handle<X3DCore_X3DChildNode> aNode;
  const opencascade::handle<ModelData_PolyRepresentation> aRepresentation = ChosenRepresentation(*thePart, myRepresentation);
  const std::size_t aNbShapes = aRepresentation.IsNull() ? 0 : aRepresentation->Shapes().size();
  // A part with nothing to draw still gets a shape node, with its name and appearance but no
  // geometry. With several shapes the group takes the part's name and each shape keeps its own.
  if (aNbShapes <= 1) {
    opencascade::handle<X3DShape_Shape> aShape =
      ShapeNode(aNbShapes == 0 ? THE_NO_SHAPE : aRepresentation->Shapes().front(), thePart->Appearance(), theWalk);
    aShape->SetName(std::as_const(*thePart).Name());
    aNode = aShape;
  } else {
    opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    aGroup->SetName(std::as_const(*thePart).Name());
    for (const auto& aPolyShape : aRepresentation->Shapes()) {
      opencascade::handle<X3DShape_Shape> aShape = ShapeNode(aPolyShape, thePart->Appearance(), theWalk);
      aShape->SetName(std::as_const(*aPolyShape).Name());
      aGroup->AddChildren(aShape);
    }
    aNode = aGroup;
  }
  if (myKeepSharing && theMayRepeat) {
    *myPartNodes.Emplace(thePart.get()).first = aNode;
  }
  return aNode;
}

opencascade::handle<X3DShape_Shape> ModelAlgo_PolySceneBuilder::ShapeNode(const opencascade::handle<ModelData_PolyShape>& theShape,
                                                                          const opencascade::handle<ModelData_Appearance>& theDefaultAppearance,
                                                                          Walk& theWalk)
{
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  // The shape's own appearance goes before that of the part.
  const opencascade::handle<ModelData_Appearance>& anAppearance =
    !theShape.IsNull() && !theShape->Appearance().IsNull() ? theShape->Appearance() : theDefaultAppearance;
  if (!theWalk.IsOnCore) {
    aShape->Appearance() = AppearanceNode(anAppearance);
    aShape->Geometry() = GeometryNode(theShape, theWalk);
    return aShape;
  }
  // Appearances are shared whatever holds them, and so is a shape held twice: both are
  // made in order by the builder's walk.
  Deferred aDeferred;
  aDeferred.Shape = aShape.get();
  aDeferred.Appearance = &anAppearance;
  // The same test as in GeometryNode. A shape that passes it is put off, so a call to GeometryNode
  // from a core finds it not shared and stays out of the geometry table.
  if (!theShape.IsNull() && myKeepSharing && theShape->GetRefCount() > 1) {
    aDeferred.Geometry = &theShape;
  } else {
    aShape->Geometry() = GeometryNode(theShape, theWalk);
  }
  theWalk.Deferreds.push_back(aDeferred);
  return aShape;
}

opencascade::handle<X3DRendering_X3DGeometryNode> ModelAlgo_PolySceneBuilder::GeometryNode(const opencascade::handle<ModelData_PolyShape>& theShape,
                                                                                           Walk& theWalk)
{
  if (theShape.IsNull()) {
    return nullptr;
  }
  // A shape held by one representation is met once: its part is converted once.
  const bool isShared = myKeepSharing && theShape->GetRefCount() > 1;
  if (isShared) {
    if (const opencascade::handle<X3DRendering_X3DGeometryNode>* aFound = myGeometryNodes.Find(theShape.get())) {
      return *aFound;
    }
  }
  // The node is made here and filled once the walk is done, on the cores given.
  opencascade::handle<X3DRendering_X3DGeometryNode> aNode;
  // A shape of another kind leaves the node null: it is neither queued nor kept in the table, and
  // its shape node has no geometry.
  if (dynamic_cast<const ModelData_IndexedTriangleSet*>(theShape.get()) != nullptr) {
    aNode = new X3DGeometry3D_IndexedFaceSet();
  } else if (dynamic_cast<const ModelData_PolyLineSet*>(theShape.get()) != nullptr) {
    aNode = new X3DRendering_LineSet();
  } else if (dynamic_cast<const ModelData_PolyPointSet*>(theShape.get()) != nullptr) {
    aNode = new X3DRendering_PointSet();
  }
  if (!aNode.IsNull()) {
    theWalk.Unfilled.emplace_back(theShape.get(), aNode.get());
  }
  if (isShared && !aNode.IsNull()) {
    *myGeometryNodes.Emplace(theShape.get()).first = aNode;
  }
  return aNode;
}

// Called only from the builder's own walk or its replay, never on a core, so the table needs no
// lock and textures are registered in the order of the walk.
opencascade::handle<X3DShape_Appearance> ModelAlgo_PolySceneBuilder::AppearanceNode(const opencascade::handle<ModelData_Appearance>& theAppearance)
{
  if (theAppearance.IsNull()) {
    return nullptr;
  }
  // Shared in the scene whatever the sharing flag: an appearance is not an element.
  opencascade::handle<X3DShape_Appearance>& aSlot = *myAppearanceNodes.Emplace(theAppearance.get()).first;
  if (!aSlot.IsNull()) {
    return aSlot;
  }
  // Filled through the reference into the table; nothing else is put in the table meanwhile, so
  // the reference stays good.
  aSlot = new X3DShape_Appearance();
  aSlot->SetName(std::as_const(*theAppearance).Name());
  if (theAppearance->HasMaterial()) {
    const ModelData_Material& aSource = theAppearance->Material();
    opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
    aMaterial->AmbientIntensity() = AmbientIntensityOf(aSource);
    aMaterial->DiffuseColor() = aSource.DiffuseColor;
    aMaterial->EmissiveColor() = aSource.EmissiveColor;
    aMaterial->Shininess() = aSource.Shininess;
    aMaterial->SpecularColor() = aSource.SpecularColor;
    aMaterial->Transparency() = aSource.Transparency;
    aSlot->Material() = aMaterial;
  }
  if (theAppearance->HasTexture()) {
    opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
    aTexture->Url() = myTextures ? myTextures->Register(theAppearance->TexturePath()) : theAppearance->TexturePath();
    aSlot->Texture() = aTexture;
  }
  return aSlot;
}

std::size_t ModelAlgo_PolySceneBuilder::PlacedKeyHash::operator()(const PlacedKey& theKey) const noexcept
{
  std::size_t aHash = std::hash<const void*>()(theKey.first);
  // 0 and -0 compare equal, so keys that differ only in that sign are equal and must hash alike;
  // both are hashed as 0.
  for (const double aValue : theKey.second) {
    aHash = aHash * 1000003u ^ std::hash<double>()(aValue == 0. ? 0. : aValue);
  }
  return aHash;
}

// Takes the upper three rows of four values, row by row: row 1, column 3 goes to position 7. Keys
// are compared exactly, so placements that differ in the last bit get transforms of their own.
ModelAlgo_PolySceneBuilder::PlacementKey ModelAlgo_PolySceneBuilder::KeyOf(const ModelData_Transformation& thePlacement)
{
  PlacementKey aKey;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      aKey[i * 4 + j] = thePlacement.Value(i, j);
    }
  }
  return aKey;
}

// theIsNew tells the caller whether it has to fill the transform. One found in the table is
// already filled or, for an assembly, being filled, and gets no children from the caller.
opencascade::handle<X3DGrouping_Transform> ModelAlgo_PolySceneBuilder::PlacementNode(const ModelData_SceneGraphElement& theElement,
                                                                                     const ModelData_Transformation& thePlacement,
                                                                                     bool theMayRepeat,
                                                                                     bool& theIsNew,
                                                                                     Walk& theWalk)
{
  theIsNew = true;
  if (!myKeepSharing || !theMayRepeat) {
    return PlacedTransform(thePlacement, theWalk);
  }
  opencascade::handle<X3DGrouping_Transform>& aSlot = myPlacedNodes[std::make_pair(&theElement, KeyOf(thePlacement))];
  if (!aSlot.IsNull()) {
    theIsNew = false;
    return aSlot;
  }
  // Registered before the caller adds any children. PlacedTransform does not touch this table, so
  // aSlot still refers to its entry.
  aSlot = PlacedTransform(thePlacement, theWalk);
  return aSlot;
}

// Only queues the placement: splitting it into translation, rotation and scale is left to the
// parallel pass in Perform. The queue does not own the transform, so the caller must put it in the
// tree.
opencascade::handle<X3DGrouping_Transform> ModelAlgo_PolySceneBuilder::PlacedTransform(const ModelData_Transformation& thePlacement, Walk& theWalk)
{
  opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
  theWalk.Unplaced.emplace_back(thePlacement, aTransform.get());
  return aTransform;
}

} // namespace tevra
