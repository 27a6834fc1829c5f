#ifndef VRMLV1Schema_PlacedEntity_HeaderFile
#define VRMLV1Schema_PlacedEntity_HeaderFile

#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>

namespace tevra {
namespace internal {

//! An entity whose values the transfer may leave out (a face, line or point set): it
//! keeps where it stands in the file's text, so that the geometry made of it can be told
//! with its place. The entities live only until the conversion.
class VRMLV1Schema_PlacedEntity : public VRMLV1Schema_BaseEntity
{
public:
  const char* Position = nullptr; //!< in the text of the file read; null: unknown
};

} // namespace internal
} // namespace tevra

#endif
