#ifndef Python_Arrays_HeaderFile
#define Python_Arrays_HeaderFile

#include <Base_Array.hxx>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <vector>

namespace tevra {
namespace python {

//! A numpy view (no copy) of a model's list of records, each made of theColumns values of
//! type Value (a point is three doubles, a triangle three int32): rows x theColumns, on the
//! list's own memory, which theOwner keeps alive (it becomes the array's base). The lists
//! of a model never grow or move once it is made, so the view stays valid; writing into
//! it writes into the model. A writable view is to be made on a list of the shape's own
//! (from its non-const accessor), never on one it still shares with the scene.
template <class Value, std::size_t theColumns, class Record>
pybind11::array RecordView(const Base_Vector<Record>& theList, const pybind11::handle& theOwner, bool theIsWritable = true)
{
  static_assert(sizeof(Record) == theColumns * sizeof(Value), "a record is its values, without padding");
  static Value THE_EMPTY[theColumns] = {}; // numpy wants memory even for no rows
  Value* aData = theList.empty() ? THE_EMPTY : reinterpret_cast<Value*>(const_cast<Record*>(theList.data()));
  const std::vector<pybind11::ssize_t> aShape = theColumns == 1 ? std::vector<pybind11::ssize_t>{pybind11::ssize_t(theList.size())}
                                                                : std::vector<pybind11::ssize_t>{pybind11::ssize_t(theList.size()),
                                                                                                 pybind11::ssize_t(theColumns)};
  const std::vector<pybind11::ssize_t> aStrides = theColumns == 1 ? std::vector<pybind11::ssize_t>{sizeof(Record)}
                                                                  : std::vector<pybind11::ssize_t>{sizeof(Record), sizeof(Value)};
  pybind11::array_t<Value> anArray(aShape, aStrides, aData, theOwner);
  if (!theIsWritable || theList.empty()) {
    anArray.attr("setflags")(pybind11::arg("write") = false);
  }
  return std::move(anArray);
}

//! A new C-ordered rows x theColumns array of Value.
template <class Value>
pybind11::array_t<Value> NewArray(std::size_t theRows, std::size_t theColumns)
{
  return theColumns == 1 ? pybind11::array_t<Value>({pybind11::ssize_t(theRows)})
                         : pybind11::array_t<Value>({pybind11::ssize_t(theRows), pybind11::ssize_t(theColumns)});
}

} // namespace python
} // namespace tevra

#endif
