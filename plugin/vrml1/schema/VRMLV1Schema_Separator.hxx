#ifndef VRMLV1Schema_Separator_HeaderFile
#define VRMLV1Schema_Separator_HeaderFile

#include <vrml1/schema/VRMLV1Schema_Group.hxx>

namespace tevra {
namespace internal {

//! A group that keeps what its children change (properties, transformations) to itself.
//! Visited as a Group; a visitor that must tell it apart looks at its class.
class VRMLV1Schema_Separator : public VRMLV1Schema_Group
{
public:
  VRMLV1RM_Culling RenderCulling = VRMLV1RM_Culling_AUTO;
};

} // namespace internal
} // namespace tevra

#endif
