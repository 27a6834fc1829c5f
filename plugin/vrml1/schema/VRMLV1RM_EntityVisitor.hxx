/*
 * Declares the interface through which code works on a tree of VRML 1.0 entities without asking
 * for their types. An entity's Accept passes itself to the visitor, and the overload for its
 * static class is chosen at compile time. Groups are bracketed by a begin and an end, so a visitor
 * can keep state for the children in between.
 */
#ifndef VRMLV1RM_EntityVisitor_HeaderFile
#define VRMLV1RM_EntityVisitor_HeaderFile

namespace tevra {
namespace internal {

// Declared, not included: the entity headers include this one and call Visit inline, and
// references need no complete type here.
class VRMLV1Schema_AsciiText;
class VRMLV1Schema_BaseEntity;
class VRMLV1Schema_Cone;
class VRMLV1Schema_Coordinate3;
class VRMLV1Schema_Cube;
class VRMLV1Schema_Cylinder;
class VRMLV1Schema_FontStyle;
class VRMLV1Schema_Group;
class VRMLV1Schema_IndexedFaceSet;
class VRMLV1Schema_IndexedLineSet;
class VRMLV1Schema_LOD;
class VRMLV1Schema_Material;
class VRMLV1Schema_MaterialBinding;
class VRMLV1Schema_MatrixTransform;
class VRMLV1Schema_Normal;
class VRMLV1Schema_NormalBinding;
class VRMLV1Schema_PointSet;
class VRMLV1Schema_Rotation;
class VRMLV1Schema_Scale;
class VRMLV1Schema_ShapeHints;
class VRMLV1Schema_Sphere;
class VRMLV1Schema_Switch;
class VRMLV1Schema_Texture2;
class VRMLV1Schema_Texture2Transform;
class VRMLV1Schema_TextureCoordinate2;
class VRMLV1Schema_Transform;
class VRMLV1Schema_Translation;
class VRMLV1Schema_WWWInline;

//! Walks a tree of VRML 1.0 entities: one Visit per kind of entity without children, a
//! begin / end pair per kind of group (Separator and WWWAnchor arrive as Group). A begin
//! that returns false skips the children; the end is called all the same.
class VRMLV1RM_EntityVisitor
{
public:
  // All operations are pure, so a new overload has to be written in every concrete visitor. A
  // visitor that declares some Visit overloads hides inherited ones from calls made through its
  // own type.
  virtual void Visit(const VRMLV1Schema_WWWInline&) = 0;
  virtual void Visit(const VRMLV1Schema_Translation&) = 0;
  virtual void Visit(const VRMLV1Schema_Transform&) = 0;
  virtual void Visit(const VRMLV1Schema_TextureCoordinate2&) = 0;
  virtual void Visit(const VRMLV1Schema_Texture2Transform&) = 0;
  virtual void Visit(const VRMLV1Schema_Texture2&) = 0;
  virtual void Visit(const VRMLV1Schema_Sphere&) = 0;
  virtual void Visit(const VRMLV1Schema_ShapeHints&) = 0;
  virtual void Visit(const VRMLV1Schema_Scale&) = 0;
  virtual void Visit(const VRMLV1Schema_Rotation&) = 0;
  virtual void Visit(const VRMLV1Schema_PointSet&) = 0;
  virtual void Visit(const VRMLV1Schema_NormalBinding&) = 0;
  virtual void Visit(const VRMLV1Schema_Normal&) = 0;
  virtual void Visit(const VRMLV1Schema_MatrixTransform&) = 0;
  virtual void Visit(const VRMLV1Schema_MaterialBinding&) = 0;
  virtual void Visit(const VRMLV1Schema_Material&) = 0;
  virtual void Visit(const VRMLV1Schema_IndexedLineSet&) = 0;
  virtual void Visit(const VRMLV1Schema_IndexedFaceSet&) = 0;
  virtual void Visit(const VRMLV1Schema_FontStyle&) = 0;
  virtual void Visit(const VRMLV1Schema_Cylinder&) = 0;
  virtual void Visit(const VRMLV1Schema_Cube&) = 0;
  virtual void Visit(const VRMLV1Schema_Coordinate3&) = 0;
  virtual void Visit(const VRMLV1Schema_Cone&) = 0;
  // Taken by an entity whose class does not override Accept.
  virtual void Visit(const VRMLV1Schema_BaseEntity&) = 0;
  virtual void Visit(const VRMLV1Schema_AsciiText&) = 0;

  // The result decides about the children only. What a begin sets up can be undone in the matching
  // end, whichever value was returned.
  virtual bool VisitBegin(const VRMLV1Schema_Group&) = 0;
  virtual bool VisitBegin(const VRMLV1Schema_Switch&) = 0;
  virtual bool VisitBegin(const VRMLV1Schema_LOD&) = 0;

  virtual void VisitEnd(const VRMLV1Schema_Group&) = 0;
  virtual void VisitEnd(const VRMLV1Schema_Switch&) = 0;
  virtual void VisitEnd(const VRMLV1Schema_LOD&) = 0;

  // Virtual, so a visitor may be deleted through a pointer to this class.
  virtual ~VRMLV1RM_EntityVisitor() = default;
};

} // namespace internal
} // namespace tevra

#endif
