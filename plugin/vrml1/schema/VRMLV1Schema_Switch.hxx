#ifndef VRMLV1Schema_Switch_HeaderFile
#define VRMLV1Schema_Switch_HeaderFile

#include <vrml1/schema/VRMLV1Schema_Group.hxx>

#include <cstdint>

namespace tevra {
namespace internal {

//! A group of which one child, all (-3) or none (-1, -2, any index past the end) are
//! visited.
class VRMLV1Schema_Switch : public VRMLV1Schema_Group
{
public:
  static constexpr int32_t THE_ALL = -3;

  void Accept(VRMLV1RM_EntityVisitor& theVisitor) const override;

  int32_t WhichChild = -1;
};

} // namespace internal
} // namespace tevra

#endif
