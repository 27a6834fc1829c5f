/*
 * Carries the values of one 2D texture transform to a visitor, which Accept calls with the
 * concrete type.
 */
#ifndef VRMLV1Schema_Texture2Transform_HeaderFile
#define VRMLV1Schema_Texture2Transform_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A VRML 1.0 Texture2Transform node as read.
class VRMLV1Schema_Texture2Transform : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  ModelData_Point2d Translation;
  float Rotation = 0.f;
  // Unit factors, as 0 would collapse the coordinates of a node without this field.
  ModelData_Point2d ScaleFactor{1., 1.};
  ModelData_Point2d Center;
};

} // namespace internal
} // namespace tevra

#endif
