#ifndef Base_Array_HeaderFile
#define Base_Array_HeaderFile

#include "Base_Allocator.hxx"
#include "Base_Export.hxx"

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tevra {

//! A growable list over the core's allocator: the one container of point, attribute and
//! index data, in the scene and in the model alike. It takes and gives std::vector (by
//! copy) for callers that hold one.
template <typename T>
class Base_Vector : public std::vector<T, Base_Allocator<T>>
{
  typedef std::vector<T, Base_Allocator<T>> base_type;

public:
  using base_type::base_type;
  using base_type::operator=;
  Base_Vector() = default;
  Base_Vector(const std::vector<T>& theValues) : base_type(theValues.begin(), theValues.end()) {}
  Base_Vector& operator=(const std::vector<T>& theValues)
  {
    this->assign(theValues.begin(), theValues.end());
    return *this;
  }
  operator std::vector<T>() const { return std::vector<T>(this->begin(), this->end()); }
};

template <typename T>
bool operator==(const Base_Vector<T>& theLeft, const std::vector<T>& theRight)
{
  return std::equal(theLeft.begin(), theLeft.end(), theRight.begin(), theRight.end());
}
template <typename T>
bool operator==(const std::vector<T>& theLeft, const Base_Vector<T>& theRight)
{
  return theRight == theLeft;
}
template <typename T>
bool operator!=(const Base_Vector<T>& theLeft, const std::vector<T>& theRight)
{
  return !(theLeft == theRight);
}
template <typename T>
bool operator!=(const std::vector<T>& theLeft, const Base_Vector<T>& theRight)
{
  return !(theRight == theLeft);
}

//! A reference-counted block holding one list. The scene's value arrays (X3DBase_MF*) are
//! blocks; the model holds the same blocks through Base_Array.
template <typename T>
class TEVRA_CORE_EXPORT Base_ArrayBlock : public Standard_Transient
{
public:
  // The RTTI macros cannot take a template; this is what they would write.
  typedef Standard_Transient base_type;
  static const char* get_type_name() { return "Base_ArrayBlock"; }
  static const opencascade::handle<Standard_Type>& get_type_descriptor() { return Standard_Type::Instance<Base_ArrayBlock>(); }
  const opencascade::handle<Standard_Type>& DynamicType() const override { return get_type_descriptor(); }
  TEVRA_DEFINE_ALLOCATION

  typedef T value_type;
  typedef Base_Vector<T> container_type;

  Base_ArrayBlock() = default;
  explicit Base_ArrayBlock(container_type theValues) : myValues(std::move(theValues)) {}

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

//! A list with value semantics held as one handle to a block, copied on write: it, the
//! scene it was taken from and the copies made of it hold one block until one of them is
//! changed. Reading never copies; Edit() gives the block's values for writing, copying
//! them first into a block of its own when anything else holds the block, so nothing ever
//! writes into a block another holder sees. A list never written holds no block. A
//! reference Edit() gives stays valid until the list is copied or shared again.
template <typename T>
class Base_Array
{
public:
  typedef Base_ArrayBlock<T> block_type;
  typedef Base_Vector<T> container_type;

  Base_Array() = default;

  const container_type& Values() const noexcept { return myBlock.IsNull() ? THE_EMPTY : myBlock->Values(); }
  std::size_t Size() const noexcept { return myBlock.IsNull() ? 0 : myBlock->Size(); }

  //! The list for writing, held by this list alone.
  container_type& Edit()
  {
    if (myBlock.IsNull()) {
      myBlock = new block_type();
    } else if (myBlock->GetRefCount() > 1) {
      myBlock = new block_type(myBlock->Values());
    }
    return myBlock->Values();
  }

  //! Holds theValues, moved in: a block of its own, or none for no values.
  void Assign(container_type theValues)
  {
    if (theValues.empty()) {
      myBlock.Nullify();
    } else if (myBlock.IsNull() || myBlock->GetRefCount() > 1) {
      myBlock = new block_type(std::move(theValues));
    } else {
      myBlock->Values() = std::move(theValues);
    }
  }

  //! Holds theBlock (null: the empty list) instead of the values it had.
  void Share(const opencascade::handle<block_type>& theBlock) { myBlock = theBlock; }
  //! The block held; null for a list never written.
  const opencascade::handle<block_type>& Block() const noexcept { return myBlock; }
  //! Whether another holder (a copy, the scene) holds the same block.
  bool IsShared() const noexcept { return !myBlock.IsNull() && myBlock->GetRefCount() > 1; }

private:
  // What a list without a block reads: zero-filled before any constructor runs, which is
  // already an empty vector, so a read during static initialisation sees it empty too.
  static inline const container_type THE_EMPTY{};

  opencascade::handle<block_type> myBlock;
};

} // namespace tevra

#endif
