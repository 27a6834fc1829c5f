#ifndef VRMLV1Schema_PointSet_HeaderFile
#define VRMLV1Schema_PointSet_HeaderFile

#include <vrml1/schema/VRMLV1Schema_PlacedEntity.hxx>

namespace tevra {
namespace internal {

//! Points of the current coordinates from StartIndex on, NumPoints of them (-1: all).
class VRMLV1Schema_PointSet : public VRMLV1Schema_PlacedEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  int32_t StartIndex = 0;
  int32_t NumPoints = -1;
};

} // namespace internal
} // namespace tevra

#endif
