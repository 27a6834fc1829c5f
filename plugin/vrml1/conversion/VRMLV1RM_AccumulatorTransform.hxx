#ifndef VRMLV1RM_AccumulatorTransform_HeaderFile
#define VRMLV1RM_AccumulatorTransform_HeaderFile

#include <ModelData_Transformation.hxx>
#include <vrml1/schema/VRMLV1Schema_Entities.hxx>

namespace tevra {
namespace internal {

//! The transformations of one grouping level as a chain of transform nodes. A
//! transformation met while the chain's tip has no child yet is merged into the tip when
//! the result is exactly the two applied one after the other; otherwise (or once a child
//! was placed under the tip) it starts a new transform nested in the tip. So a run of
//! translations gives one node, and a shape after a second transformation does not move
//! the shapes placed before it. A chain that grows deeper than a few dozen nodes (a row
//! of shapes placed by one translation after the other) starts again beside the old one
//! with the whole transformation so far in its first node, so that the scene does not
//! nest deeper with every shape.
class VRMLV1RM_AccumulatorTransform
{
public:
  void AddTransform(const VRMLV1Schema_Translation& theEntity);
  void AddTransform(const VRMLV1Schema_Rotation& theEntity);
  void AddTransform(const VRMLV1Schema_Scale& theEntity);
  void AddTransform(const VRMLV1Schema_Transform& theEntity);
  //! A matrix of fewer than 16 numbers is left out.
  void AddTransform(const VRMLV1Schema_MatrixTransform& theEntity);

  //! Marks the chain as used by a child (it goes under the tip) and returns the tip.
  opencascade::handle<X3DGrouping_Transform> Current()
  {
    myLast = myTip;
    myIsPending = false;
    return myTip;
  }

  //! The tip was made or changed since a child was last placed under it.
  bool IsPending() const { return myIsPending; }
  const opencascade::handle<X3DGrouping_Transform>& Root() const { return myRoot; }
  const opencascade::handle<X3DGrouping_Transform>& Last() const { return myLast; }

private:
  //! Makes the chain's tip ready for a transformation: the first node of the chain, a new
  //! node nested in the tip (theNest), or the tip itself to merge into.
  X3DGrouping_Transform& PrepareTip(bool theNest);

  //! The tip can take a merge at all: it was not used by a child since it changed.
  bool CanMerge() const { return myIsPending && !myTip.IsNull(); }

  //! A translation merged into the tip: moved through the tip's rotation and scale, so
  //! that it acts where it stands in the file, after them.
  void MergeTranslation(const ModelData_Point& theTranslation);

  //! theTranslation nested or merged, whichever applies.
  void AddTranslation(const ModelData_Point& theTranslation);

  static constexpr int THE_MAX_CHAIN = 32;

  int myChainLength = 0;                 //!< transform nodes from the root to the tip
  ModelData_Transformation myAboveTip;   //!< the chain's nodes above the tip, as one transformation
  bool myIsPending = false;
  opencascade::handle<X3DGrouping_Transform> myLast;
  opencascade::handle<X3DGrouping_Transform> myRoot;
  opencascade::handle<X3DGrouping_Transform> myTip;
};

} // namespace internal
} // namespace tevra

#endif
