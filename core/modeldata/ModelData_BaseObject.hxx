#ifndef ModelData_BaseObject_HeaderFile
#define ModelData_BaseObject_HeaderFile

#include "Base_Allocator.hxx"
#include "Base_Export.hxx"
#include "Base_Sparse.hxx"
#include "Base_String.hxx"
#include "ModelData_Appearance.hxx"

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace tevra {

//! What elements and poly shapes have in common: a reference count, a name and an
//! optional appearance. Not copyable: sharing goes through handles.
class TEVRA_CORE_EXPORT ModelData_BaseObject : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(ModelData_BaseObject, Standard_Transient)
  TEVRA_DEFINE_ALLOCATION

public:
  ModelData_BaseObject(const ModelData_BaseObject&) = delete;
  ModelData_BaseObject& operator=(const ModelData_BaseObject&) = delete;

  //! An object without a name keeps no string (the non-const form makes one, empty).
  Base_String& Name() { return myName.Edit(); }
  const Base_String& Name() const { return myName.Get(); }
  void SetName(const Base_String& theName) { myName.Assign(theName); }
  //! Whether the object keeps a string for its name.
  bool HasNameStorage() const noexcept { return myName.IsSet(); }

  //! The appearance, or null.
  const opencascade::handle<ModelData_Appearance>& Appearance() const { return myAppearance; }
  void SetAppearance(const opencascade::handle<ModelData_Appearance>& theAppearance) { myAppearance = theAppearance; }

protected:
  ModelData_BaseObject() = default;

private:
  Base_Sparse<Base_String> myName;
  opencascade::handle<ModelData_Appearance> myAppearance;
};

} // namespace tevra

#endif
