/*
 * Declares a double-dispatch visitor over the scene graph's concrete node classes. A caller hands
 * the visitor to a node's Accept, which calls back the Visit overload for that node's own class,
 * so code working on nodes needs no type tests or casts. The base keeps no state, and its empty
 * bodies do not descend into children or parts: a visitor that walks a scene has to call Accept on
 * them itself.
 */
#ifndef X3DBase_NodeVisitor_HeaderFile
#define X3DBase_NodeVisitor_HeaderFile

#include "Base_Export.hxx"

namespace tevra {

// Names are enough here because Visit takes its nodes by reference. X3DCore_X3DNode.hxx includes
// this header, so including the node headers in turn would make a cycle.
class X3DGrouping_Group;
class X3DGrouping_Transform;
class X3DGrouping_Switch;
class X3DGrouping_Billboard;
class X3DNavigation_LOD;
class X3DShape_Shape;
class X3DNavigation_Viewpoint;
class X3DTexturing_ImageTexture;
class X3DShape_Appearance;
class X3DShape_Material;
class X3DShape_TwoSidedMaterial;
class X3DRendering_Color;
class X3DRendering_Normal;
class X3DRendering_TextureCoordinate;
class X3DGeometry3D_IndexedFaceSet;
class X3DRendering_IndexedLineSet;
class X3DRendering_LineSet;
class X3DRendering_PointSet;
class X3DGeometry3D_Box;
class X3DGeometry3D_Cone;
class X3DGeometry3D_Cylinder;
class X3DGeometry3D_Sphere;
class X3DGeometry3D_Extrusion;
class X3DGeometry3D_ElevationGrid;
class X3DText_FontStyle;
class X3DText_Text;

//! Visitor over the concrete node classes; X3DCore_X3DNode::Accept dispatches to it.
//! Every Visit does nothing unless overridden.
class TEVRA_CORE_EXPORT X3DBase_NodeVisitor
{
public:
  virtual ~X3DBase_NodeVisitor() = default;

  // An override in a derived visitor hides the other overloads for calls made through the derived
  // type. Accept is not affected, since it calls through the base reference.
  virtual void Visit(X3DGrouping_Group&) {}
  virtual void Visit(X3DGrouping_Transform&) {}
  virtual void Visit(X3DGrouping_Switch&) {}
  virtual void Visit(X3DGrouping_Billboard&) {}
  virtual void Visit(X3DNavigation_LOD&) {}
  virtual void Visit(X3DShape_Shape&) {}
  virtual void Visit(X3DNavigation_Viewpoint&) {}
  virtual void Visit(X3DTexturing_ImageTexture&) {}
  virtual void Visit(X3DShape_Appearance&) {}
  virtual void Visit(X3DShape_Material&) {}
  virtual void Visit(X3DShape_TwoSidedMaterial&) {}
  virtual void Visit(X3DRendering_Color&) {}
  virtual void Visit(X3DRendering_Normal&) {}
  virtual void Visit(X3DRendering_TextureCoordinate&) {}
  virtual void Visit(X3DGeometry3D_IndexedFaceSet&) {}
  virtual void Visit(X3DRendering_IndexedLineSet&) {}
  virtual void Visit(X3DRendering_LineSet&) {}
  virtual void Visit(X3DRendering_PointSet&) {}
  virtual void Visit(X3DGeometry3D_Box&) {}
  virtual void Visit(X3DGeometry3D_Cone&) {}
  virtual void Visit(X3DGeometry3D_Cylinder&) {}
  virtual void Visit(X3DGeometry3D_Sphere&) {}
  virtual void Visit(X3DGeometry3D_Extrusion&) {}
  virtual void Visit(X3DGeometry3D_ElevationGrid&) {}
  virtual void Visit(X3DText_FontStyle&) {}
  virtual void Visit(X3DText_Text&) {}
};

} // namespace tevra

#endif
