/*
 * Gives the scene graph's node classes their out-of-line parts: run-time type information,
 * constructors, destructors and the Accept methods that drive X3DBase_NodeVisitor. Classes stand
 * after their bases, from the common root through groups, shapes and appearance parts to geometry
 * and text. Each Accept passes *this to Visit, and overload resolution picks the method for that
 * class. Most constructors leave the fields to the initialisers in the headers; the extrusion and
 * the elevation grid also allocate their arrays here.
 */
#include "X3DBase_Nodes.hxx"

namespace tevra {

// The second argument repeats the base named by DEFINE_STANDARD_RTTIEXT in the class's header.
// Change both, and the class's base list, together when a class moves in the hierarchy.
IMPLEMENT_STANDARD_RTTIEXT(X3DCore_X3DNode, Standard_Transient)
X3DCore_X3DNode::X3DCore_X3DNode() = default;
// The destructor is virtual, so releasing the last handle destroys the whole concrete node even
// when that handle is typed on a base class.
X3DCore_X3DNode::~X3DCore_X3DNode() = default;

// The constructor is protected and Accept is still pure at this level, so this class serves only
// as a base. Deriving from it is what lets a node stand in a children list.
IMPLEMENT_STANDARD_RTTIEXT(X3DCore_X3DChildNode, X3DCore_X3DNode)
X3DCore_X3DChildNode::X3DCore_X3DChildNode() = default;
X3DCore_X3DChildNode::~X3DCore_X3DChildNode() = default;

// Common base of the group, transform, switch, billboard and LOD nodes. The visitor has no
// overload for it, so a visitor that treats all groups alike must override Visit for each of them.
IMPLEMENT_STANDARD_RTTIEXT(X3DGrouping_X3DGroupingNode, X3DCore_X3DChildNode)
X3DGrouping_X3DGroupingNode::X3DGrouping_X3DGroupingNode() = default;
X3DGrouping_X3DGroupingNode::~X3DGrouping_X3DGroupingNode() = default;

IMPLEMENT_STANDARD_RTTIEXT(X3DGrouping_Group, X3DGrouping_X3DGroupingNode)
X3DGrouping_Group::X3DGrouping_Group() = default;
X3DGrouping_Group::~X3DGrouping_Group() = default;
// The body looks the same in every concrete class but cannot move to a base: there *this would
// have the base's type, and no Visit overload takes that. A new node class needs its own Accept, a
// forward declaration and a Visit overload in the visitor.
void X3DGrouping_Group::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// A new transform is the identity: no translation, zero angles and scale 1 1 1. Center, scale and
// scale orientation take no storage until a non-const accessor asks for one of them, so read them
// through a const node.
IMPLEMENT_STANDARD_RTTIEXT(X3DGrouping_Transform, X3DGrouping_X3DGroupingNode)
X3DGrouping_Transform::X3DGrouping_Transform() = default;
X3DGrouping_Transform::~X3DGrouping_Transform() = default;
void X3DGrouping_Transform::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// A new switch shows no child, because its choice starts at -1; adding children does not change
// that, and the index has to be set as well.
IMPLEMENT_STANDARD_RTTIEXT(X3DGrouping_Switch, X3DGrouping_X3DGroupingNode)
X3DGrouping_Switch::X3DGrouping_Switch() = default;
X3DGrouping_Switch::~X3DGrouping_Switch() = default;
void X3DGrouping_Switch::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DGrouping_Billboard, X3DGrouping_X3DGroupingNode)
X3DGrouping_Billboard::X3DGrouping_Billboard() = default;
X3DGrouping_Billboard::~X3DGrouping_Billboard() = default;
void X3DGrouping_Billboard::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// Despite its prefix, this class derives from the grouping node, so code that handles groups
// through that base reaches it too.
IMPLEMENT_STANDARD_RTTIEXT(X3DNavigation_LOD, X3DGrouping_X3DGroupingNode)
X3DNavigation_LOD::X3DNavigation_LOD() = default;
X3DNavigation_LOD::~X3DNavigation_LOD() = default;
void X3DNavigation_LOD::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DShape_X3DShapeNode, X3DCore_X3DChildNode)
X3DShape_X3DShapeNode::X3DShape_X3DShapeNode() = default;
X3DShape_X3DShapeNode::~X3DShape_X3DShapeNode() = default;

IMPLEMENT_STANDARD_RTTIEXT(X3DShape_Shape, X3DShape_X3DShapeNode)
X3DShape_Shape::X3DShape_Shape() = default;
X3DShape_Shape::~X3DShape_Shape() = default;
void X3DShape_Shape::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// A viewpoint may stand among a group's children, yet it is neither a group nor a shape, so a cast
// to either of those bases gives null.
IMPLEMENT_STANDARD_RTTIEXT(X3DNavigation_Viewpoint, X3DCore_X3DChildNode)
X3DNavigation_Viewpoint::X3DNavigation_Viewpoint() = default;
X3DNavigation_Viewpoint::~X3DNavigation_Viewpoint() = default;
void X3DNavigation_Viewpoint::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// From here on come classes that derive from the root node and not from the child node. They
// describe a shape or its geometry and cannot be put in a children list directly.
IMPLEMENT_STANDARD_RTTIEXT(X3DShape_X3DAppearanceNode, X3DCore_X3DNode)
X3DShape_X3DAppearanceNode::X3DShape_X3DAppearanceNode() = default;
X3DShape_X3DAppearanceNode::~X3DShape_X3DAppearanceNode() = default;

IMPLEMENT_STANDARD_RTTIEXT(X3DShape_X3DAppearanceChildNode, X3DCore_X3DNode)
X3DShape_X3DAppearanceChildNode::X3DShape_X3DAppearanceChildNode() = default;
X3DShape_X3DAppearanceChildNode::~X3DShape_X3DAppearanceChildNode() = default;

// Materials and textures share the appearance child base but branch here, so a handle typed on the
// material base accepts the one-sided and the two-sided material, and no texture.
IMPLEMENT_STANDARD_RTTIEXT(X3DShape_X3DMaterialNode, X3DShape_X3DAppearanceChildNode)
X3DShape_X3DMaterialNode::X3DShape_X3DMaterialNode() = default;
X3DShape_X3DMaterialNode::~X3DShape_X3DMaterialNode() = default;

IMPLEMENT_STANDARD_RTTIEXT(X3DTexturing_X3DTextureNode, X3DShape_X3DAppearanceChildNode)
X3DTexturing_X3DTextureNode::X3DTexturing_X3DTextureNode() = default;
X3DTexturing_X3DTextureNode::~X3DTexturing_X3DTextureNode() = default;

IMPLEMENT_STANDARD_RTTIEXT(X3DTexturing_X3DTexture2DNode, X3DTexturing_X3DTextureNode)
X3DTexturing_X3DTexture2DNode::X3DTexturing_X3DTexture2DNode() = default;
X3DTexturing_X3DTexture2DNode::~X3DTexturing_X3DTexture2DNode() = default;

IMPLEMENT_STANDARD_RTTIEXT(X3DTexturing_ImageTexture, X3DTexturing_X3DTexture2DNode)
X3DTexturing_ImageTexture::X3DTexturing_ImageTexture() = default;
X3DTexturing_ImageTexture::~X3DTexturing_ImageTexture() = default;
void X3DTexturing_ImageTexture::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DShape_Appearance, X3DShape_X3DAppearanceNode)
X3DShape_Appearance::X3DShape_Appearance() = default;
X3DShape_Appearance::~X3DShape_Appearance() = default;
void X3DShape_Appearance::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DShape_Material, X3DShape_X3DMaterialNode)
X3DShape_Material::X3DShape_Material() = default;
X3DShape_Material::~X3DShape_Material() = default;
void X3DShape_Material::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DShape_TwoSidedMaterial, X3DShape_X3DMaterialNode)
X3DShape_TwoSidedMaterial::X3DShape_TwoSidedMaterial() = default;
X3DShape_TwoSidedMaterial::~X3DShape_TwoSidedMaterial() = default;
void X3DShape_TwoSidedMaterial::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// Colours, normals and texture coordinates are nodes of their own, outside the geometry branch, so
// they can be named and visited separately from the geometry that uses them.
IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_Color, X3DCore_X3DNode)
X3DRendering_Color::X3DRendering_Color() = default;
X3DRendering_Color::~X3DRendering_Color() = default;
void X3DRendering_Color::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_Normal, X3DCore_X3DNode)
X3DRendering_Normal::X3DRendering_Normal() = default;
X3DRendering_Normal::~X3DRendering_Normal() = default;
void X3DRendering_Normal::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_TextureCoordinate, X3DCore_X3DNode)
X3DRendering_TextureCoordinate::X3DRendering_TextureCoordinate() = default;
X3DRendering_TextureCoordinate::~X3DRendering_TextureCoordinate() = default;
void X3DRendering_TextureCoordinate::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_X3DGeometryNode, X3DCore_X3DNode)
X3DRendering_X3DGeometryNode::X3DRendering_X3DGeometryNode() = default;
X3DRendering_X3DGeometryNode::~X3DRendering_X3DGeometryNode() = default;

// Only the indexed face set and the elevation grid derive from this base; line sets, point sets,
// the solids, the extrusion and text derive from the plain geometry node.
IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_X3DComposedGeometryNode, X3DRendering_X3DGeometryNode)
X3DRendering_X3DComposedGeometryNode::X3DRendering_X3DComposedGeometryNode() = default;
X3DRendering_X3DComposedGeometryNode::~X3DRendering_X3DComposedGeometryNode() = default;

// The destructor of this class is defined in X3DGeometry3D_IndexedFaceSet.cxx, beside the code
// that converts its index lists.
IMPLEMENT_STANDARD_RTTIEXT(X3DGeometry3D_IndexedFaceSet, X3DRendering_X3DComposedGeometryNode)
X3DGeometry3D_IndexedFaceSet::X3DGeometry3D_IndexedFaceSet() = default;
void X3DGeometry3D_IndexedFaceSet::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_IndexedLineSet, X3DRendering_X3DGeometryNode)
X3DRendering_IndexedLineSet::X3DRendering_IndexedLineSet() = default;
X3DRendering_IndexedLineSet::~X3DRendering_IndexedLineSet() = default;
void X3DRendering_IndexedLineSet::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_LineSet, X3DRendering_X3DGeometryNode)
X3DRendering_LineSet::X3DRendering_LineSet() = default;
X3DRendering_LineSet::~X3DRendering_LineSet() = default;
void X3DRendering_LineSet::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DRendering_PointSet, X3DRendering_X3DGeometryNode)
X3DRendering_PointSet::X3DRendering_PointSet() = default;
X3DRendering_PointSet::~X3DRendering_PointSet() = default;
void X3DRendering_PointSet::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DGeometry3D_Box, X3DRendering_X3DGeometryNode)
X3DGeometry3D_Box::X3DGeometry3D_Box() = default;
X3DGeometry3D_Box::~X3DGeometry3D_Box() = default;
void X3DGeometry3D_Box::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DGeometry3D_Cone, X3DRendering_X3DGeometryNode)
X3DGeometry3D_Cone::X3DGeometry3D_Cone() = default;
X3DGeometry3D_Cone::~X3DGeometry3D_Cone() = default;
void X3DGeometry3D_Cone::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DGeometry3D_Cylinder, X3DRendering_X3DGeometryNode)
X3DGeometry3D_Cylinder::X3DGeometry3D_Cylinder() = default;
X3DGeometry3D_Cylinder::~X3DGeometry3D_Cylinder() = default;
void X3DGeometry3D_Cylinder::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DGeometry3D_Sphere, X3DRendering_X3DGeometryNode)
X3DGeometry3D_Sphere::X3DGeometry3D_Sphere() = default;
X3DGeometry3D_Sphere::~X3DGeometry3D_Sphere() = default;
void X3DGeometry3D_Sphere::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// Each new extrusion allocates its own default arrays, so changing one in place leaves other
// extrusions alone. The cross-section has five points for four sides: the last repeats (1, 1) to
// close the square. The spine runs from y = 0 to y = 1, and the single scale and the single
// rotation each serve both of its points. The default rotation is a zero angle about z.
IMPLEMENT_STANDARD_RTTIEXT(X3DGeometry3D_Extrusion, X3DRendering_X3DGeometryNode)
X3DGeometry3D_Extrusion::X3DGeometry3D_Extrusion()
  : myCrossSection(new X3DBase_MFVec2f({{1., 1.}, {1., -1.}, {-1., -1.}, {-1., 1.}, {1., 1.}})),
    mySpine(new X3DBase_MFVec3d({{0., 0., 0.}, {0., 1., 0.}})),
    myScale(new X3DBase_MFVec2f({{1., 1.}})),
    myOrientation(new X3DBase_MFRotation({X3DBase_SFRotation()}))
{}
X3DGeometry3D_Extrusion::~X3DGeometry3D_Extrusion() = default;
void X3DGeometry3D_Extrusion::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// The height array starts empty but not null, which agrees with the 0 by 0 dimensions. Heights and
// dimensions are set separately and must be kept in step: a 3 by 2 grid needs 6 heights, and point
// (2, 1) reads height[5].
IMPLEMENT_STANDARD_RTTIEXT(X3DGeometry3D_ElevationGrid, X3DRendering_X3DComposedGeometryNode)
X3DGeometry3D_ElevationGrid::X3DGeometry3D_ElevationGrid() : myHeight(new X3DBase_MFFloat())
{
  // The field belongs to a base class, so it cannot stand in this constructor's initialiser list;
  // the body sets it once the base has been built.
  Solid() = true;
}
X3DGeometry3D_ElevationGrid::~X3DGeometry3D_ElevationGrid() = default;
void X3DGeometry3D_ElevationGrid::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

// A font style is a plain node, neither a child node nor geometry, whereas the text class below is
// geometry and fits wherever a geometry node is held.
IMPLEMENT_STANDARD_RTTIEXT(X3DText_FontStyle, X3DCore_X3DNode)
X3DText_FontStyle::X3DText_FontStyle() = default;
X3DText_FontStyle::~X3DText_FontStyle() = default;
void X3DText_FontStyle::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

IMPLEMENT_STANDARD_RTTIEXT(X3DText_Text, X3DRendering_X3DGeometryNode)
X3DText_Text::X3DText_Text() = default;
X3DText_Text::~X3DText_Text() = default;
void X3DText_Text::Accept(X3DBase_NodeVisitor& theVisitor) { theVisitor.Visit(*this); }

} // namespace tevra
