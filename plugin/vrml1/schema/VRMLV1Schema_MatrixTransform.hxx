#ifndef VRMLV1Schema_MatrixTransform_HeaderFile
#define VRMLV1Schema_MatrixTransform_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! A transformation as the 16 numbers of a matrix, row by row (translation in the
//! last row); any count is kept as read.
class VRMLV1Schema_MatrixTransform : public VRMLV1Schema_BaseEntity
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override { theVisitor.Visit(*this); }

  X3DBase_MFFloat Matrix;
};

} // namespace internal
} // namespace tevra

#endif
