#ifndef X3DBase_HVector_HeaderFile
#define X3DBase_HVector_HeaderFile

#include "Base_Array.hxx"
#include "X3DBase_Handle.hxx"

namespace tevra {

template <typename T>
using X3DBase_Vector = Base_Vector<T>;

//! The value arrays (X3DBase_MF*) are blocks of the core's shared arrays: shared by handle
//! between nodes, and by the model (Base_Array) after the transfer.
template <typename T>
using X3DBase_HVector = Base_ArrayBlock<T>;

} // namespace tevra

#endif
