#ifndef X3DNavigation_LOD_HeaderFile
#define X3DNavigation_LOD_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFFloat.hxx"
#include "X3DGrouping_X3DGroupingNode.hxx"

namespace tevra {
//! Levels of detail: the levels are the children.
class TEVRA_CORE_EXPORT X3DNavigation_LOD : public X3DGrouping_X3DGroupingNode
{
  DEFINE_STANDARD_RTTIEXT(X3DNavigation_LOD, X3DGrouping_X3DGroupingNode)

public:
  X3DNavigation_LOD();
  ~X3DNavigation_LOD() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  //! switching distances; null until read
  opencascade::handle<X3DBase_MFFloat>& Range() { return myRange; }
  const opencascade::handle<X3DBase_MFFloat>& Range() const { return myRange; }

private:
  opencascade::handle<X3DBase_MFFloat> myRange;
};

} // namespace tevra

#endif
