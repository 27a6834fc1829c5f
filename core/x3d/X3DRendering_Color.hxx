/*
 * Wraps a colour array in a node of its own, which geometry holds by handle, so several geometries
 * can refer to the same colours.
 */
#ifndef X3DRendering_Color_HeaderFile
#define X3DRendering_Color_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFColor.hxx"
#include "X3DCore_X3DNode.hxx"

namespace tevra {
//! Property node of geometry: colours.
class TEVRA_CORE_EXPORT X3DRendering_Color : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_Color, X3DCore_X3DNode)

public:
  X3DRendering_Color();
  ~X3DRendering_Color() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  opencascade::handle<X3DBase_MFColor>& Color() { return myColor; }
  const opencascade::handle<X3DBase_MFColor>& Color() const { return myColor; }

private:
  // May be null even when the node is attached to a geometry; Colors() then returns null too.
  opencascade::handle<X3DBase_MFColor> myColor;
};

} // namespace tevra

#endif
