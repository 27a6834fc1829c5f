/*
 * Pairs an appearance with a geometry and may carry a declared bounding box. The box comes from a
 * private base whose accessors are made public again, so outside code cannot treat a shape as that
 * base. To look at the box without taking the editing path, call the accessors on a const shape.
 */
#ifndef X3DShape_X3DShapeNode_HeaderFile
#define X3DShape_X3DShapeNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DCore_X3DChildNode.hxx"
#include "X3DGrouping_X3DBoundedObject.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"
#include "X3DShape_X3DAppearanceNode.hxx"

namespace tevra {
//! A node joining an appearance and a geometry.
class TEVRA_CORE_EXPORT X3DShape_X3DShapeNode : public X3DCore_X3DChildNode, private X3DGrouping_X3DBoundedObject
{
  DEFINE_STANDARD_RTTIEXT(X3DShape_X3DShapeNode, X3DCore_X3DChildNode)

public:
  ~X3DShape_X3DShapeNode() override;
  using X3DGrouping_X3DBoundedObject::BboxCenter;
  using X3DGrouping_X3DBoundedObject::BboxSize;
  using X3DGrouping_X3DBoundedObject::HasBboxStorage;

  opencascade::handle<X3DShape_X3DAppearanceNode>& Appearance() { return myAppearance; }
  const opencascade::handle<X3DShape_X3DAppearanceNode>& Appearance() const { return myAppearance; }
  opencascade::handle<X3DRendering_X3DGeometryNode>& Geometry() { return myGeometry; }
  const opencascade::handle<X3DRendering_X3DGeometryNode>& Geometry() const { return myGeometry; }

protected:
  X3DShape_X3DShapeNode();

private:
  opencascade::handle<X3DShape_X3DAppearanceNode> myAppearance;
  // Geometry is not a child node, so it cannot stand in a group's child list and needs a shape to
  // hold it.
  opencascade::handle<X3DRendering_X3DGeometryNode> myGeometry;
};

} // namespace tevra

#endif
