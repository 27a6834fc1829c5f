/*
 * Holds hints on how faces are to be understood; vertex order and solidity start out as unknown,
 * while faces are taken as convex.
 */
#ifndef VRMLV1Schema_ShapeHints_HeaderFile
#define VRMLV1Schema_ShapeHints_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 ShapeHints node as read.
class VRMLV1Schema_ShapeHints : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  VRMLV1RM_VertexOrdering VertexOrdering = VRMLV1RM_VertexOrdering_UNKNOWN_ORDERING;
  VRMLV1RM_ShapeType ShapeType = VRMLV1RM_ShapeType_UNKNOWN_SHAPE_TYPE;
  VRMLV1RM_FaceType FaceType = VRMLV1RM_FaceType_CONVEX;
  // In radians, as angles are in VRML; 0.5 is about 28.6 degrees.
  float CreaseAngle = 0.5f;
};

} // namespace internal
} // namespace tevra

#endif
