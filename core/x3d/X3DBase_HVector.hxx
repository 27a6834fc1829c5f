#ifndef X3DBase_HVector_HeaderFile
#define X3DBase_HVector_HeaderFile

#include "Base_Allocator.hxx"
#include "Base_Export.hxx"
#include "X3DBase_Handle.hxx"

#include <cstddef>
#include <vector>

namespace tevra {

template <typename T>
using X3DBase_Vector = std::vector<T, Base_Allocator<T>>;

//! A reference-counted growable array; the value arrays (X3DBase_MF*) are its
//! instances and are shared by handle between nodes.
template <typename T>
class TEVRA_CORE_EXPORT X3DBase_HVector : public Standard_Transient
{
public:
  // The RTTI macros cannot take a template; this is what they would write.
  typedef Standard_Transient base_type;
  static const char* get_type_name() { return "X3DBase_HVector"; }
  static const opencascade::handle<Standard_Type>& get_type_descriptor() { return Standard_Type::Instance<X3DBase_HVector>(); }
  const opencascade::handle<Standard_Type>& DynamicType() const override { return get_type_descriptor(); }

  typedef T value_type;
  typedef X3DBase_Vector<T> container_type;

  X3DBase_HVector() = default;
  explicit X3DBase_HVector(container_type theValues) : myValues(std::move(theValues)) {}

  container_type& Values() noexcept { return myValues; }
  const container_type& Values() const noexcept { return myValues; }

  std::size_t Size() const noexcept { return myValues.size(); }
  bool IsEmpty() const noexcept { return myValues.empty(); }
  const T& operator[](std::size_t i) const { return myValues[i]; }
  T& operator[](std::size_t i) { return myValues[i]; }
  void Append(const T& theValue) { myValues.push_back(theValue); }

private:
  container_type myValues;
};

} // namespace tevra

#endif
