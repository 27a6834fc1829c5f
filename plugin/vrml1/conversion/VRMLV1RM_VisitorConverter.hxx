#ifndef VRMLV1RM_VisitorConverter_HeaderFile
#define VRMLV1RM_VisitorConverter_HeaderFile

#include <vrml1/conversion/VRMLV1RM_AccumulatorData.hxx>

#include <array>
#include <cstddef>
#include <map>
#include <vector>

namespace tevra {
namespace internal {

class VRMLBase_ReadReport;

//! Turns a tree of VRML 1.0 entities into scene-graph nodes. Property nodes change the
//! state that the shapes after them see; a Separator (and a WWWAnchor) keeps the changes
//! of its children to itself, a Group, Switch or LOD passes them on to what follows it.
//! A Group or Switch whose visited children change no state becomes a group node of its
//! own, as a Separator does (its name and sharing stay); one that does change the state
//! is converted in its place, as part of the level around it.
//! Each shape gets its own appearance and geometry from the state; transformations
//! become chains of transform nodes. An inlined file is placed by the current
//! transformation like a shape, but its content was converted on its own: the state
//! before it does not reach into it and its own state does not reach out.
//!
//! A Separator or a shape met again (through USE) with the same state as before gives
//! the same scene node again, so that what the file shares stays shared. The walk is as deep as
//! the tree with its USE entries: deeper than the parser's nesting limit, or visiting
//! many times more entries than the tree holds, ends it with VRMLBase_InvalidFile.
class VRMLV1RM_VisitorConverter : public VRMLV1RM_EntityVisitor
{
public:
  //! theReport (optional) notes where the geometry made of a face, line or point set
  //! stands in the file.
  explicit VRMLV1RM_VisitorConverter(VRMLBase_ReadReport* theReport = nullptr);
  ~VRMLV1RM_VisitorConverter() override;

  opencascade::handle<X3DGrouping_Transform> Convert(const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot);

  void Visit(const VRMLV1Schema_WWWInline& theEntity) override;
  void Visit(const VRMLV1Schema_Translation& theEntity) override;
  void Visit(const VRMLV1Schema_Transform& theEntity) override;
  void Visit(const VRMLV1Schema_TextureCoordinate2& theEntity) override;
  void Visit(const VRMLV1Schema_Texture2Transform& theEntity) override;
  void Visit(const VRMLV1Schema_Texture2& theEntity) override;
  void Visit(const VRMLV1Schema_Sphere& theEntity) override;
  void Visit(const VRMLV1Schema_ShapeHints& theEntity) override;
  void Visit(const VRMLV1Schema_Scale& theEntity) override;
  void Visit(const VRMLV1Schema_Rotation& theEntity) override;
  void Visit(const VRMLV1Schema_PointSet& theEntity) override;
  void Visit(const VRMLV1Schema_NormalBinding& theEntity) override;
  void Visit(const VRMLV1Schema_Normal& theEntity) override;
  void Visit(const VRMLV1Schema_MatrixTransform& theEntity) override;
  void Visit(const VRMLV1Schema_MaterialBinding& theEntity) override;
  void Visit(const VRMLV1Schema_Material& theEntity) override;
  void Visit(const VRMLV1Schema_IndexedLineSet& theEntity) override;
  void Visit(const VRMLV1Schema_IndexedFaceSet& theEntity) override;
  void Visit(const VRMLV1Schema_FontStyle& theEntity) override;
  void Visit(const VRMLV1Schema_Cylinder& theEntity) override;
  void Visit(const VRMLV1Schema_Cube& theEntity) override;
  void Visit(const VRMLV1Schema_Coordinate3& theEntity) override;
  void Visit(const VRMLV1Schema_Cone& theEntity) override;
  void Visit(const VRMLV1Schema_BaseEntity& theEntity) override;
  void Visit(const VRMLV1Schema_AsciiText& theEntity) override;

  bool VisitBegin(const VRMLV1Schema_Group& theEntity) override;
  bool VisitBegin(const VRMLV1Schema_Switch& theEntity) override;
  bool VisitBegin(const VRMLV1Schema_LOD& theEntity) override;

  void VisitEnd(const VRMLV1Schema_Group& theEntity) override;
  void VisitEnd(const VRMLV1Schema_Switch& theEntity) override;
  void VisitEnd(const VRMLV1Schema_LOD& theEntity) override;

private:
  //! A level's scene group and the transform its children currently go under (or null).
  struct ParentFrame
  {
    opencascade::handle<X3DGrouping_X3DGroupingNode> Group;
    opencascade::handle<X3DGrouping_Transform> Attach;
  };

  //! An entity with the state it was met in: what its scene node is made of.
  typedef std::array<const void*, 11> SharingKey;

  //! What a VisitBegin did, for its VisitEnd.
  enum class Opened
  {
    Level,  //!< a new level with its own state
    Shared, //!< the group node of an earlier visit, placed again; children not visited
    InPlace //!< nothing: the children act on the enclosing level
  };

  struct OpenGroup
  {
    Opened Kind;
    SharingKey Key;
  };

  //! Places a scene node in the current level, under the level's transform chain.
  void AddChild(const opencascade::handle<X3DCore_X3DChildNode>& theNode);
  //! Builds the shape of a geometry entity from the state and places it.
  template <typename Entity>
  void AddShape(const Entity& theEntity);
  //! Counts one entity visited against the budget.
  void Step();
  //! Opens a level of its own for theEntity (root, Separator, WWWAnchor).
  void BeginLevel(const VRMLV1Schema_Group& theEntity);
  void EndLevel();
  //! An entry into a group that leaves the state to the enclosing level.
  bool BeginInPlace();
  //! A Separator, or a Group or Switch that changes no state: a level of its own, the
  //! node of an earlier visit in the same state when there is one.
  bool BeginSeparated(const VRMLV1Schema_Group& theEntity);
  //! Whether the children that theEntity's Accept visits change the state seen after it.
  bool ChangesState(const VRMLV1Schema_Group& theEntity, int theDepth = 0);
  void EndGroup();
  VRMLV1RM_AccumulatorData& State() { return myStates.back(); }

  std::vector<VRMLV1RM_AccumulatorData> myStates;
  std::vector<ParentFrame> myParents;
  std::vector<OpenGroup> myOpenGroups;
  //! The key of theEntity in the current state.
  SharingKey KeyOf(const VRMLV1Schema_BaseEntity& theEntity);

  std::map<SharingKey, opencascade::handle<X3DCore_X3DChildNode>> myShared;
  std::map<const VRMLV1Schema_Group*, bool> myChangesState;
  std::size_t mySteps = 0;
  std::size_t myBudget = 0;
  VRMLBase_ReadReport* myReport;
};

} // namespace internal
} // namespace tevra

#endif
