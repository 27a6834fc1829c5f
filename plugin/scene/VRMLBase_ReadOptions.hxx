#ifndef VRMLBase_ReadOptions_HeaderFile
#define VRMLBase_ReadOptions_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelAlgo_TextTessellator.hxx>

#include <memory>

namespace tevra {
namespace internal {

class VRMLBase_ReferenceCache;

//! What the reader parameters tell one parse beyond units: which files a file read may
//! make the reader open.
struct VRMLBase_ReadOptions
{
  //! Follow texture and inline urls that lead outside the folder of the file read.
  bool FollowOutsidePaths = true;
  //! Read the files that Inline and WWWInline nodes name.
  bool ReadInlines = true;
  //! How far the segments of a glyph's curves may lie from them, as a fraction of the
  //! text's size (the glyphs checked while reading are made at it).
  float TextTolerance = ModelAlgo_TextTessellator::DefaultTolerance;
  //! The file the read started from, when the parse is of a file it inlines: paths are
  //! outside when they leave that file's folder. Empty: the file parsed.
  Base_UTF16String RootFile;
  //! The urls resolved so far by this read and the files it inlines (null: each is
  //! resolved anew).
  std::shared_ptr<VRMLBase_ReferenceCache> References;
};

} // namespace internal
} // namespace tevra

#endif
