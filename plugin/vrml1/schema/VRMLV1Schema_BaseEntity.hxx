#ifndef VRMLV1Schema_BaseEntity_HeaderFile
#define VRMLV1Schema_BaseEntity_HeaderFile

#include <Base_HandledObject.hxx>
#include <Base_String.hxx>
#include <vrml1/schema/VRMLV1RM_EntityVisitor.hxx>
#include <vrml1/schema/VRMLV1RM_SFTypes.hxx>

#include <boost/intrusive_ptr.hpp>

namespace tevra {
namespace internal {

//! One node of a VRML 1.0 file with its fields as read. Entities are plain data: the
//! drivers fill them, the converter reads them; they check nothing.
class VRMLV1Schema_BaseEntity : public Base_HandledObject
{
public:
  VRMLV1Schema_BaseEntity() = default;
  VRMLV1Schema_BaseEntity(const VRMLV1Schema_BaseEntity&) = delete;
  VRMLV1Schema_BaseEntity& operator=(const VRMLV1Schema_BaseEntity&) = delete;

  //! Calls the visitor's operation for this entity's class.
  virtual void Accept(VRMLV1RM_EntityVisitor& theVisitor) const { theVisitor.Visit(*this); }

  Base_String Name; //!< the DEF name, or empty
};

typedef boost::intrusive_ptr<VRMLV1Schema_BaseEntity> VRMLV1Schema_EntityHandle;

} // namespace internal
} // namespace tevra

#endif
