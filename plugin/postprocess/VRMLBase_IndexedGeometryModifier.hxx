#ifndef VRMLBase_IndexedGeometryModifier_HeaderFile
#define VRMLBase_IndexedGeometryModifier_HeaderFile

#include <postprocess/VRMLBase_VisitedSet.hxx>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tevra {
namespace internal {

//! Rewrites the indexed geometry under a root into what the transfer to the model
//! expects: every IndexedFaceSet of a shape becomes a new face set marked as a triangle
//! list, counter-clockwise (clockwise sources are turned round), whose normal, colour and
//! texture-coordinate indices run parallel to the triangle corners (texture coordinates
//! without their own index follow coordIndex), and every IndexedLineSet becomes a LineSet
//! of explicit polylines. The source nodes
//! are left as they were; the shapes receive the new nodes. One modifier serves one run.
class VRMLBase_IndexedGeometryModifier
{
public:
  typedef X3DBase_MFInt32::container_type IndexList;

  //! An index list split at its -1 separators.
  struct SplitResult
  {
    IndexList Flat;        //!< the entries other than -1, in order
    IndexList Sizes;       //!< corners per face; two -1 in a row give a face of 0
    bool AllTriangles;     //!< every face has 3 corners (true for no face)
  };

  //! The values of one property (normals, colours), one value index per face corner.
  struct Binding
  {
    IndexList Index;       //!< per corner of the faces, or already per triangle corner
    IndexList Sizes;       //!< the faces of Index when it still needs FanTriangulate
    bool Triangulated;     //!< Index is per triangle corner already
  };

  VRMLBase_IndexedGeometryModifier() = default;

  //! Converts the geometry of every shape below theRoot; a null root does nothing.
  void Apply(const opencascade::handle<X3DGrouping_Transform>& theRoot);

  //! Line-set indices outside their point array met so far; they were skipped.
  std::size_t SkippedLineIndices() const noexcept { return mySkippedLineIndices; }

  //! A geometry node Apply replaced (the source may be gone: its address only names it),
  //! with what its replacement is (null: nothing) and the line-set indices it skipped.
  struct Replaced
  {
    const void* Source;
    const void* Result;
    std::size_t Skipped;
  };
  //! When set before Apply, theList (not owned; null: none) receives every replacement.
  void KeepReplacements(std::vector<Replaced>* theList) noexcept { myReplaced = theList; }

  static SplitResult SplitIndex(const IndexList& theIndex);

  //! Fans every face of theSizes over the corners in theFlat: (c0, cj, cj+1) in face
  //! order. Faces of fewer than 3 corners give nothing; a face that would run past the
  //! end of theFlat ends the list.
  static IndexList FanTriangulate(const IndexList& theFlat, const IndexList& theSizes);

  //! Builds the corner list of one property with N values from its index array (null
  //! or empty when absent), its binding flag, the triangle list T of the coordinates
  //! and the face sizes C of coordIndex. Entries of a per-face index beyond the last
  //! face are ignored. Returns false when a per-face index ends before a face that
  //! gives triangles: that face has no value, and the property is then left off the
  //! face set rather than read past the index.
  static bool BuildBindingIndex(std::size_t theNbValues,
                                const opencascade::handle<X3DBase_MFInt32>& theIndex,
                                bool thePerVertex,
                                const IndexList& theTriangles,
                                const IndexList& theFaceSizes,
                                Binding& theResult);

private:
  static opencascade::handle<X3DRendering_X3DGeometryNode> Apply(const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theSource);
  //! theSkipped counts the indices that name no point.
  static opencascade::handle<X3DRendering_X3DGeometryNode> Apply(const opencascade::handle<X3DRendering_IndexedLineSet>& theSource,
                                                                 std::size_t& theSkipped);


  //! Converts what Replace noted, on the cores given (each geometry on its own, so the
  //! results are those of one thread), and gives the shapes their new geometry.
  void Convert();

  //! The source is held as well, so its address cannot be reused by a new node while
  //! the run lasts.
  struct Replacement
  {
    opencascade::handle<X3DRendering_X3DGeometryNode> Source;
    opencascade::handle<X3DRendering_X3DGeometryNode> Result;
  };

  //! The conversion of theSource, a face set or a line set.
  static opencascade::handle<X3DRendering_X3DGeometryNode> Convert(const opencascade::handle<X3DRendering_X3DGeometryNode>& theSource,
                                                                   bool theIsFaceSet, std::size_t& theSkipped);

  //! A shape whose geometry is its own (no other shape holds it): converted in place.
  struct OwnJob
  {
    X3DShape_Shape* Shape;
    bool IsFaceSet;
    std::size_t Skipped;
    const void* Source; //!< the geometry replaced
  };

  //! A shape whose geometry other shapes hold as well: it gets the one conversion.
  struct SharedUse
  {
    X3DShape_Shape* Shape;
    std::size_t Replacement;
  };

  //! What one thread of the walk met: shapes with a geometry of their own, and shapes
  //! whose geometry is held more than once (face set or not), which may be shared.
  struct Met
  {
    std::vector<OwnJob> OwnJobs;
    std::vector<std::pair<X3DShape_Shape*, bool>> SharedShapes;
  };
  //! Notes the conversion of the shape's geometry in theMet; called by the walk's threads.
  static void Replace(X3DShape_Shape& theShape, Met& theMet);
  //! Notes a shape whose geometry is shared: each shared source is converted once.
  void AddShared(X3DShape_Shape& theShape, bool theIsFaceSet);

  VRMLBase_VisitedSet myVisited;
  //! The sources shared by several shapes, each converted once.
  struct SharedJob
  {
    Replacement Conversion;
    bool IsFaceSet;
    std::size_t Skipped;
  };

  Base_IdentityMap<std::size_t> myReplacements; //!< shared source -> its job
  std::vector<SharedJob> mySharedJobs;
  std::vector<SharedUse> mySharedUses;
  std::vector<OwnJob> myOwnJobs;
  std::size_t mySkippedLineIndices = 0;
  std::vector<Replaced>* myReplaced = nullptr;
};

} // namespace internal
} // namespace tevra

#endif
