#ifndef X3DBase_ChildList_HeaderFile
#define X3DBase_ChildList_HeaderFile

#include "Base_Allocator.hxx"
#include "X3DBase_Handle.hxx"

#include <vector>

namespace tevra {

class X3DCore_X3DChildNode;

//! The children of a grouping node, in order. Entries may be null. The list may grow
//! and reallocate, so code that must fill an entry later keeps the owner and the index,
//! never the entry's address.
typedef std::vector<opencascade::handle<X3DCore_X3DChildNode>, Base_Allocator<opencascade::handle<X3DCore_X3DChildNode>>>
  X3DBase_ChildList;

} // namespace tevra

#endif
