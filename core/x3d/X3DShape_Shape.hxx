/*
 * Makes the shape node concrete: appearance, geometry and bounding box come from the base, and
 * this class declares no data of its own.
 */
#ifndef X3DShape_Shape_HeaderFile
#define X3DShape_Shape_HeaderFile

#include "Base_Export.hxx"
#include "X3DShape_X3DShapeNode.hxx"

namespace tevra {
//! A visible object.
class TEVRA_CORE_EXPORT X3DShape_Shape : public X3DShape_X3DShapeNode
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_Shape, X3DShape_X3DShapeNode)

public:
  X3DShape_Shape();
  ~X3DShape_Shape() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;
};

} // namespace tevra

#endif
