#ifndef VRMLV1Schema_WWWAnchor_HeaderFile
#define VRMLV1Schema_WWWAnchor_HeaderFile

#include <vrml1/schema/VRMLV1Schema_Group.hxx>

#include <string>

namespace tevra {
namespace internal {

//! A link around its children; it separates state as a Separator does. Url is the
//! anchor's `name` field, not its DEF name.
class VRMLV1Schema_WWWAnchor : public VRMLV1Schema_Group
{
public:
  std::string Url;
  std::string Description;
  VRMLV1RM_Map Map = VRMLV1RM_Map_NONE;
};

} // namespace internal
} // namespace tevra

#endif
