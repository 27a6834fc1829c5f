/*
 * Adds no data to the grouping base, which holds the children and bounding box; being concrete, it
 * gives visitors a class to dispatch on.
 */
#ifndef X3DGrouping_Group_HeaderFile
#define X3DGrouping_Group_HeaderFile

#include "Base_Export.hxx"
#include "X3DGrouping_X3DGroupingNode.hxx"

namespace tevra {
//! Group, Collision and Anchor.
class TEVRA_CORE_EXPORT X3DGrouping_Group : public X3DGrouping_X3DGroupingNode
{
  DEFINE_STANDARD_RTTIEXT(X3DGrouping_Group, X3DGrouping_X3DGroupingNode)

public:
  X3DGrouping_Group();
  ~X3DGrouping_Group() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;
};

} // namespace tevra

#endif
