#ifndef VRMLV1Schema_LOD_HeaderFile
#define VRMLV1Schema_LOD_HeaderFile

#include <vrml1/schema/VRMLV1Schema_Group.hxx>

namespace tevra {
namespace internal {

//! Levels of detail; only the first (most detailed) level that exists is visited.
class VRMLV1Schema_LOD : public VRMLV1Schema_Group
{
public:
  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override;

  opencascade::handle<X3DBase_MFFloat> Range;
  float Center[3] = {0.f, 0.f, 0.f};
};

} // namespace internal
} // namespace tevra

#endif
